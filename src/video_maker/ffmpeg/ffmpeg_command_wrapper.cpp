#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "core/overlay/message_box.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "net/data_module/data_module.h"
#include "platform/files.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/maker_notice.h"

namespace Trovi {
namespace {

namespace Lines = FFmpegCommands;

struct QueueSlot {
  Ref<FFmpegCommandWrapper> queue;
};

constexpr std::string_view kNoSource = "인코딩할 파일이 없습니다 !";
constexpr std::string_view kDuetDownloadFailed = "듀엣 영상 다운로드 실패했습니다 !";

MakerDuetPartner* DuetPartner() {
  const auto recorder = UIMakeVideo_recordVideo::instance();
  return recorder ? recorder->DuetPartner() : nullptr;
}

// The import popup's, shown or kept hidden; with none made, the interval a new one starts with, since the extraction
// can be asked for before any popup exists and there would be no interval to read.
float ExtractInterval() {
  const auto popups = SceneObject::Root().GetComponentsInChildren<UIMakeVideo_popupImportMedia>();
  return popups.empty() ? UIMakeVideo_popupImportMedia::kFFmpegExtractInterval
                        : popups.front()->f_ffmpegExtractInterval;
}

// Puts a finished temporary file in place with one rename, so that the old file stays whole until the new one is
// there. A move that fails is told in a notice; the files stay as they were, and the job keeps FFmpeg's result.
bool PutInPlace(const std::string& temporary, const std::string& final) {
  try {
    Files::Move(temporary, final);
    return true;
  } catch (const FileError& error) {
    ShowMakerNotice(error.what());
    return false;
  }
}

// After a success, the record's temporary result takes the place of its final file.
template <class Record>
bool MoveResult(const Record& record, bool success) {
  if (success) PutInPlace(record.s_tempOutputPath, record.s_outputPath);
  return success;
}

}  // namespace

Ref<FFmpegCommandWrapper> FFmpegCommandWrapper::instance() { return PerRun<QueueSlot>().queue; }

void FFmpegCommandWrapper::Awake() { PerRun<QueueSlot>().queue = Ref<FFmpegCommandWrapper>(this); }

// A command left running would go on writing the maker's files after the maker is gone, under the next one's feet.
void FFmpegCommandWrapper::OnDestroy() { Cancel(); }

std::string FFmpegCommandWrapper::DATA_APPEND_VIDEO::GetInputFilePath() const {
  return StringUtil::GetInputsFile(a_inputFilePaths);
}

std::string FFmpegCommandWrapper::GetEncodeTempVideoFilePath(const std::string& s_postFix) {
  const std::string workingVideo = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
  return StringUtil::GetValidFilePath(Files::Combine(
      Files::FolderOf(workingVideo), Files::StemOf(workingVideo) + "_" + s_postFix + Files::ExtensionOf(workingVideo)));
}

bool FFmpegCommandWrapper::IsExists(const std::vector<std::string>& paths) {
  return !paths.empty() && std::all_of(paths.begin(), paths.end(),
                                       [](const std::string& path) { return !path.empty() && Files::Exists(path); });
}

std::vector<std::string> FFmpegCommandWrapper::AlbumFrames(const std::string& folder) {
  std::vector<std::pair<long, std::string>> numbered;
  if (!Files::FolderExists(folder)) return {};
  for (const Files::Entry& entry : Files::List(folder)) {
    const std::string& name = entry.name;
    if (entry.isFolder || !name.starts_with("image") || !name.ends_with(".jpg")) continue;
    const std::string digits = name.substr(5, name.size() - 9);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      continue;
    }
    numbered.emplace_back(std::strtol(digits.c_str(), nullptr, 10), entry.path);
  }
  std::sort(numbered.begin(), numbered.end());
  std::vector<std::string> paths;
  for (auto& [number, path] : numbered) paths.push_back(std::move(path));
  return paths;
}

void FFmpegCommandWrapper::EncodeVideo(DATA_ENCODE_INFO encodeInfo, Completion completion) {
  encodeVideoInfo = std::move(encodeInfo);
  s_mergeFailure.clear();
  const auto recorder = UIMakeVideo_recordVideo::instance();
  if (recorder && recorder->IsBackgroundChosen()) {
    Queue(
        {.s_processTitle = "오디오 인코딩...",
         .toDoFunc = [this] { Run(StartMergeAudio()); },
         .ownCompletion = [this](bool success, std::string& message) { return CompleteMergeAudio(success, message); }});
  }
  Queue({.s_processTitle = "영상 인코딩 중...",
         .toDoFunc = [this] { Run(StartEncodeVideo()); },
         .ownCompletion = [this](bool success, std::string&) { return CompleteEncodeVideo(success); },
         .cb_complete = {std::move(completion)}});
}

// The record panel writes the chosen sound where the maker keeps it, and logs a failure.
std::vector<std::string> FFmpegCommandWrapper::StartMergeAudio() {
  bool written = false;
  if (const auto recorder = UIMakeVideo_recordVideo::instance()) {
    recorder->MakeBGAudioFile({this, [this, &written](bool success, std::string path) {
                                 written = success && !path.empty();
                                 if (written) encodeVideoInfo.s_audioFilePath = std::move(path);
                               }});
  }
  if (!written) throw std::runtime_error("");
  return Lines::MergeMusic(encodeVideoInfo.s_targetPath, encodeVideoInfo.s_audioFilePath,
                           encodeVideoInfo.s_tempOutputPath);
}

bool FFmpegCommandWrapper::CompleteMergeAudio(bool b_success, const std::string& s_errMsg) {
  if (!b_success) {
    s_mergeFailure = s_errMsg.empty() ? "The music could not be laid under the clip" : s_errMsg;
    return b_success;
  }
  const std::string mixed = GetEncodeTempVideoFilePath("imsiTemp");
  encodeVideoInfo.s_targetPath = mixed;
  // Fails the encode as a failed merge does: it would take an older mix left there, or go out without the music.
  if (!PutInPlace(encodeVideoInfo.s_tempOutputPath, mixed)) s_mergeFailure = "The music's mix could not take its place";
  return b_success;
}

std::vector<std::string> FFmpegCommandWrapper::StartEncodeVideo() {
  // A clip without the chosen music must not go out under that music's name.
  if (!s_mergeFailure.empty()) throw std::runtime_error(s_mergeFailure);
  if (!IsExists({encodeVideoInfo.s_targetPath})) {
    ShowMakerNotice(std::string(kNoSource));
    throw std::runtime_error(std::string(kNoSource));
  }
  return Lines::EncodeForUpload(encodeVideoInfo.s_targetPath, encodeVideoInfo.f_trimLeftTime,
                                encodeVideoInfo.f_trimRightTime, encodeVideoInfo.i_sizeW, encodeVideoInfo.i_sizeH,
                                encodeVideoInfo.s_tempOutputPath);
}

bool FFmpegCommandWrapper::CompleteEncodeVideo(bool b_success) { return MoveResult(encodeVideoInfo, b_success); }

void FFmpegCommandWrapper::MergeDuetAudio(Completion completion) {
  const MakerDuetPartner* partner = DuetPartner();
  if (!partner || !partner->PartnerHasSound()) {
    if (completion) completion(true, {});
    return;
  }
  Queue({.s_processTitle = "영상을 준비 중입니다...",
         .toDoFunc = [this] { StartMergeDuetAudio(); },
         .ownCompletion = [this](bool success, std::string&) { return CompleteStartMergeDuetAudio(success); },
         .cb_complete = {std::move(completion)}});
}

// makeVideo_duetRecord.mp4: not makeVideo_duet.mp4, the partner's copy itself, which FFmpeg would then write over while
// reading it. The job holds the queue until the partner's copy is in, which may be at once.
void FFmpegCommandWrapper::StartMergeDuetAudio() {
  MakerDuetPartner* partner = DuetPartner();
  if (!partner) throw std::runtime_error(std::string(kDuetDownloadFailed));
  const std::string own = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
  encodeDuetAudioInfo = {.s_targetPath = own,
                         .s_duetMoviePath = partner->PartnerVideoFile(),
                         .s_tempOutputPath = GetEncodeTempVideoFilePath("duetRecord"),
                         .s_outputPath = own};
  b_waitingDuetDownload = true;
  partner->ChkRemoveDownloadVideo({this, &FFmpegCommandWrapper::PartnerDownloaded});
}

void FFmpegCommandWrapper::PartnerDownloaded(bool downloaded, std::string partnerFile) {
  if (!std::exchange(b_waitingDuetDownload, false)) return;
  if (!downloaded) return CompleteStartProcessList(false, std::string(kDuetDownloadFailed));
  DATA_MERGE_DUET_AUDIO& duet = encodeDuetAudioInfo;
  duet.s_duetMoviePath = std::move(partnerFile);
  try {
    Run(Lines::DuetAudio(duet.s_targetPath, duet.s_duetMoviePath, duet.s_tempOutputPath));
  } catch (const std::exception& error) {
    CompleteStartProcessList(false, error.what());
  }
}

bool FFmpegCommandWrapper::CompleteStartMergeDuetAudio(bool b_success) {
  return MoveResult(encodeDuetAudioInfo, b_success);
}

void FFmpegCommandWrapper::StartExtractMyalbum(DATA_EXTRACT_ALBUM_IMG encodeInfo, Completion completion, Action start) {
  Queue({.s_processTitle = "이미지 추출 중...",
         .toDoFunc = [this, encodeInfo] { Run(StartExtractMyalbum(encodeInfo)); },
         .cb_start = std::move(start),
         .ownCompletion = [](bool success, std::string& message) { return CompleteExtractMyalbum(success, message); },
         .cb_complete = {std::move(completion)}});
}

std::vector<std::string> FFmpegCommandWrapper::StartExtractMyalbum(const DATA_EXTRACT_ALBUM_IMG& encodeInfo) {
  try {
    // Frames of an earlier video would pass for this one's.
    for (const std::string& old : AlbumFrames(encodeInfo.s_extractImgFolderPath)) Files::Remove(old);
    // The import popup empties the frame folder by deleting it, and FFmpeg makes no folder to write its frames in.
    Files::CreateFolder(encodeInfo.s_extractImgFolderPath);
    return Lines::AlbumFrames(encodeInfo.s_targetPath, encodeInfo.s_extractImgFolderPath, encodeInfo.i_thumbW,
                              encodeInfo.i_thumbH);
  } catch (const std::exception& error) {
    ShowMessageBox(error.what());
    throw;
  }
}

bool FFmpegCommandWrapper::CompleteExtractMyalbum(bool b_success, const std::string& s_errMsg) {
  Log::Debug(Format("CompleteExtractImg success:{0} , err:{1}", b_success, s_errMsg));
  return b_success;
}

void FFmpegCommandWrapper::StartExtractMainThumbnail(DATA_EXTRACT_SNAPSHOT encodeInfo, Completion completion) {
  Queue({.s_processTitle = "썸네일 생성",
         .toDoFunc = [this, encodeInfo] { Run(StartExtractThumbnail(encodeInfo)); },
         .ownCompletion =
             [encodeInfo](bool success, std::string& message) {
               return CompleteStartExtractThumbnail(encodeInfo, success, message);
             },
         .cb_complete = {std::move(completion)},
         .b_showProgress = false});
}

std::vector<std::string> FFmpegCommandWrapper::StartExtractThumbnail(const DATA_EXTRACT_SNAPSHOT& encodeInfo) {
  if (encodeInfo.s_targetPath.empty()) throw std::runtime_error("make thumbnail movie target is null !");
  return Lines::Thumbnail(encodeInfo.s_targetPath, encodeInfo.s_snapshotPath);
}

bool FFmpegCommandWrapper::CompleteStartExtractThumbnail(const DATA_EXTRACT_SNAPSHOT& encodeInfo, bool b_success,
                                                         std::string& s_errMsg) {
  // An image FFmpeg did not write must not be reported as made.
  if (b_success && !Files::Exists(encodeInfo.s_snapshotPath)) {
    b_success = false;
    s_errMsg = "FFmpeg wrote no thumbnail";
  }
  Log::Debug(Format("<color=green> ::CompleteStartExtractThumbnail  b_success:{0}</color>", b_success));
  return b_success;
}

void FFmpegCommandWrapper::MergeChallengeMark(DATA_MERGE_CHALLENGE encodeInfo, Completion completion) {
  encodeChallengeMergeInfo = std::move(encodeInfo);
  Queue({.s_processTitle = "영상 챌린지 정보 인코딩 중...",
         .toDoFunc = [this] { Run(StartMergeChallengeMark()); },
         .ownCompletion = [this](bool success, std::string&) { return CompleteMergeChallengeMark(success); },
         .cb_complete = {std::move(completion)}});
}

std::vector<std::string> FFmpegCommandWrapper::StartMergeChallengeMark() { return MergeMark(encodeChallengeMergeInfo); }

std::vector<std::string> FFmpegCommandWrapper::MergeMark(const DATA_MERGE_CHALLENGE& config) {
  return Lines::ChallengeOverlay(config.s_gifPath, config.s_targetPath, config.f_scaleRatio, config.f_xRatio,
                                 config.s_tempOutputPath);
}

bool FFmpegCommandWrapper::CompleteMergeChallengeMark(bool b_success) {
  return MoveResult(encodeChallengeMergeInfo, b_success);
}

// No screen queues a join, so it has no title to show. This is the join step's one door: without it the step could
// never run, nor be checked.
void FFmpegCommandWrapper::AppendVideo(DATA_APPEND_VIDEO info, Completion completion) {
  Queue({.toDoFunc = [this, info] { Run(StartAppendVideo(info)); },
         .ownCompletion = [info](bool success,
                                 std::string& message) { return CompleteAppendVideo(info, success, message); },
         .cb_complete = {std::move(completion)}});
}

std::vector<std::string> FFmpegCommandWrapper::StartAppendVideo(const DATA_APPEND_VIDEO& info) {
  // The concat demuxer ends with success when a later input is missing, leaving a cut clip.
  if (!IsExists(info.a_inputFilePaths)) throw std::runtime_error("A segment to join is missing");
  return Lines::JoinListed(info.GetInputFilePath(), info.s_outputPath);
}

bool FFmpegCommandWrapper::CompleteAppendVideo(const DATA_APPEND_VIDEO& info, bool b_success, std::string& s_errMsg) {
  // The same cut clip, when the list itself was read short.
  if (b_success && !Files::Exists(info.s_outputPath)) {
    b_success = false;
    s_errMsg = "FFmpeg wrote no joined file";
  }
  return b_success;
}

// Left as they were, the indicator would show the title of whichever job ran last and stay hidden after a thumbnail,
// and the last caller's start and progress hooks would hear these commands.
void FFmpegCommandWrapper::TakeOverHooks(std::string title, Action start, Completion completion) {
  b_visibleProgressLoadingBar = true;
  s_handlerTitle = std::move(title);
  cb_start = std::move(start);
  cb_progress = nullptr;
  cb_complete = std::move(completion);
}

void FFmpegCommandWrapper::DirectCommand(const std::string& commandText, Completion completion) {
  TakeOverHooks({}, nullptr, std::move(completion));
  Run(Lines::DirectInput(commandText));
}

void FFmpegCommandWrapper::ExtractImageParam::Run(FFmpegHandlerWrapper& receiver) const {
  receiver.Run(Lines::AlbumFrameAt(encodeInfo.s_targetPath, encodeInfo.s_extractImgFolderPath, encodeInfo.i_thumbW,
                                   encodeInfo.i_thumbH, i_index));
}

void FFmpegCommandWrapper::ImsiExstractTest(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count, Completion completion,
                                            Action start) {
  TakeOverHooks("썸네일 추출", std::move(start), std::move(completion));
  StartRoutine(TestF(std::move(encodeInfo), count));
}

// Each frame waits for the one before to end as well: the runner tells one command at a time.
Routine FFmpegCommandWrapper::TestF(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      co_await Seconds(ExtractInterval());
      co_await Until([this] { return !IsRunning(); });
    }
    Test(encodeInfo, i);
  }
}

void FFmpegCommandWrapper::Test(const DATA_EXTRACT_ALBUM_IMG& encodeInfo, int index) {
  ExtractImageParam{encodeInfo, index}.Run(*this);
  Log::Debug(Format("{0}: {1}", index, s_command));
}

void FFmpegCommandWrapper::Queue(PROCESS_LIST_INFO job) {
  a_processList.push_back(std::move(job));
  StartProcessList();
}

void FFmpegCommandWrapper::PROCESS_LIST_INFO::Start() {
  f_startTime = Time::Now();
  Log::Debug(Format("<color=green> ::[[Start ffmpeg]] -{0}</color>", s_processTitle));
  // The work step may complete the job at once, which takes this record out of the list: it runs from a copy.
  const std::function<void()> work = toDoFunc;
  work();
}

bool FFmpegCommandWrapper::PROCESS_LIST_INFO::Complete(bool b_success, std::string& s_errMsg) const {
  Log::Debug(Format("<color=green> ::[[__Complete ffmpeg__]] -title:{0} workTime:{1}</color>", s_processTitle,
                    Time::Now() - f_startTime));
  if (ownCompletion) b_success = ownCompletion(b_success, s_errMsg);
  for (const Completion& completion : std::vector(cb_complete)) {
    if (completion) completion(b_success, s_errMsg);
  }
  return b_success;
}

void FFmpegCommandWrapper::StartProcessList() {
  if (b_proceedingEncoding) {
    Log::Debug("<color=red>Exception !!! StartProcessingList already proceeding encoding.");
    return;
  }
  if (a_processList.empty()) return;
  b_proceedingEncoding = true;
  PROCESS_LIST_INFO& job = a_processList.front();
  b_visibleProgressLoadingBar = job.b_showProgress;
  s_handlerTitle = job.s_processTitle;
  cb_start = job.cb_start;
  cb_progress = nullptr;
  cb_complete = {this, &FFmpegCommandWrapper::CompleteStartProcessList};
  s_command.clear();
  try {
    job.Start();
  } catch (const std::exception& error) {
    CompleteStartProcessList(false, error.what());
  }
}

void FFmpegCommandWrapper::CompleteStartProcessList(bool b_success, std::string s_errMsg) {
  // A finish that reaches an idle queue, a cancelled command's, completes no job that is still waiting.
  if (!b_proceedingEncoding || a_processList.empty()) return;
  b_proceedingEncoding = false;
  b_waitingDuetDownload = false;
  cb_complete = nullptr;
  const PROCESS_LIST_INFO job = std::move(a_processList.front());
  a_processList.pop_front();
  // Kept before the callers hear the end: one that queues its next job starts it at once, over this job's command.
  const std::string command = s_command;
  if (!job.Complete(b_success, s_errMsg)) {
    DataModule::GetInstance()->WriteVideoLog(job.s_processTitle, "command:" + command, s_errMsg);
  }
  StartProcessList();
}

}  // namespace Trovi
