#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "core/overlay/message_box.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "net/data_module/data_module.h"
#include "platform/files.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_notice.h"

namespace Trovi {
namespace {

namespace Lines = FFmpegCommandLines;

struct QueueSlot {
  Ref<FFmpegCommandWrapper> queue;
};

constexpr std::string_view kNoSource = "인코딩할 파일이 없습니다 !";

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

// After a success, the record's temporary result takes the place of its final file, both read as the job ends.
template <class Record>
std::function<bool(bool, std::string&)> MovesInPlace(const Record* record) {
  return [record](bool success, std::string&) {
    if (success) PutInPlace(record->s_tempOutputPath, record->s_outputPath);
    return success;
  };
}

}  // namespace

Ref<FFmpegCommandWrapper> FFmpegCommandWrapper::Instance() { return PerRun<QueueSlot>().queue; }

void FFmpegCommandWrapper::Awake() { PerRun<QueueSlot>().queue = Ref<FFmpegCommandWrapper>(this); }

void FFmpegCommandWrapper::OnDestroy() { Cancel(); }

std::string FFmpegCommandWrapper::DATA_APPEND_VIDEO::GetInputFilePath() const {
  return StringUtil::GetInputsFile(a_inputFilePaths);
}

std::string FFmpegCommandWrapper::GetEncodeTempVideoFilePath(const std::string& workingVideo,
                                                             const std::string& s_postFix) {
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

void FFmpegCommandWrapper::EncodeVideo(DATA_ENCODE_INFO encodeInfo, Bytes music, Completion completion) {
  encodeVideoInfo = std::move(encodeInfo);
  s_mergeFailure.clear();
  if (!music.empty()) {
    Queue({.s_processTitle = "오디오 인코딩...",
           .toDoFunc =
               [this, music = std::move(music)] {
                 WriteMusic(music);
                 return Lines::MergeMusic(encodeVideoInfo.s_targetPath, encodeVideoInfo.s_audioFilePath,
                                          encodeVideoInfo.s_tempOutputPath);
               },
           .ownCompletion =
               [this](bool success, std::string&) {
                 if (!success) return success;
                 const std::string mixed =
                     Files::Combine(Files::FolderOf(encodeVideoInfo.s_tempOutputPath), "makeVideo_imsiTemp.mp4");
                 if (PutInPlace(encodeVideoInfo.s_tempOutputPath, mixed)) encodeVideoInfo.s_targetPath = mixed;
                 return success;
               },
           .cb_complete = {{this, [this](bool success, const std::string& message) {
                              if (!success)
                                s_mergeFailure =
                                    message.empty() ? "The music could not be laid under the clip" : message;
                            }}}});
  }
  Queue({.s_processTitle = "영상 인코딩 중...",
         .toDoFunc =
             [this] {
               // A clip without the chosen music must not go out under that music's name.
               if (!s_mergeFailure.empty()) throw std::runtime_error(s_mergeFailure);
               if (!IsExists({encodeVideoInfo.s_targetPath})) {
                 ShowMakerNotice(std::string(kNoSource));
                 throw std::runtime_error(std::string(kNoSource));
               }
               return Lines::EncodeForUpload(encodeVideoInfo.s_targetPath, encodeVideoInfo.f_trimLeftTime,
                                             encodeVideoInfo.f_trimRightTime, encodeVideoInfo.i_sizeW,
                                             encodeVideoInfo.i_sizeH, encodeVideoInfo.s_tempOutputPath);
             },
         .ownCompletion = MovesInPlace(&encodeVideoInfo),
         .cb_complete = {std::move(completion)}});
}

// The record panel writes the chosen sound where the maker keeps it, and logs a failure; without one, as for a caller
// outside a maker, the bytes handed over go to the record's own path.
void FFmpegCommandWrapper::WriteMusic(const Bytes& music) {
  const auto recorder = UIMakeVideo_recordVideo::instance();
  if (!recorder) return Files::Write(encodeVideoInfo.s_audioFilePath, music);
  bool written = false;
  recorder->MakeBGAudioFile({this, [this, &written](bool success, std::string path) {
                               written = success && !path.empty();
                               if (written) encodeVideoInfo.s_audioFilePath = std::move(path);
                             }});
  if (!written) throw std::runtime_error("");
}

void FFmpegCommandWrapper::MergeDuetAudio(DATA_MERGE_DUET_AUDIO info, bool partnerHasAudio, Completion completion) {
  if (!partnerHasAudio) {
    if (completion) completion(true, {});
    return;
  }
  encodeDuetAudioInfo = std::move(info);
  Queue({.s_processTitle = "영상을 준비 중입니다...",
         .toDoFunc =
             [this] {
               const DATA_MERGE_DUET_AUDIO& duet = encodeDuetAudioInfo;
               if (!IsExists({duet.s_duetMoviePath})) throw std::runtime_error("듀엣 영상 다운로드 실패했습니다 !");
               return Lines::DuetAudio(duet.s_targetPath, duet.s_duetMoviePath, duet.s_tempOutputPath);
             },
         .ownCompletion = MovesInPlace(&encodeDuetAudioInfo),
         .cb_complete = {std::move(completion)}});
}

void FFmpegCommandWrapper::StartExtractMyalbum(DATA_EXTRACT_ALBUM_IMG encodeInfo, Completion completion, Action start) {
  Queue({.s_processTitle = "이미지 추출 중...",
         .toDoFunc =
             [encodeInfo] {
               try {
                 // Frames of an earlier video would pass for this one's.
                 for (const std::string& old : AlbumFrames(encodeInfo.s_extractImgFolderPath)) Files::Remove(old);
                 Files::CreateFolder(encodeInfo.s_extractImgFolderPath);
                 return Lines::AlbumFrames(encodeInfo.s_targetPath, encodeInfo.s_extractImgFolderPath,
                                           encodeInfo.i_thumbW, encodeInfo.i_thumbH);
               } catch (const std::exception& error) {
                 ShowMessageBox(error.what());
                 throw;
               }
             },
         .cb_start = std::move(start),
         .ownCompletion =
             [](bool success, std::string& message) {
               Log::Debug(Format("CompleteExtractImg success:{0} , err:{1}", success, message));
               return success;
             },
         .cb_complete = {std::move(completion)}});
}

void FFmpegCommandWrapper::StartExtractMainThumbnail(DATA_EXTRACT_SNAPSHOT encodeInfo, Completion completion) {
  Queue({.s_processTitle = "썸네일 생성",
         .toDoFunc =
             [encodeInfo] {
               if (encodeInfo.s_targetPath.empty()) throw std::runtime_error("make thumbnail movie target is null !");
               return Lines::Thumbnail(encodeInfo.s_targetPath, encodeInfo.s_snapshotPath);
             },
         .ownCompletion =
             [encodeInfo](bool success, std::string& message) {
               // An image FFmpeg did not write must not be reported as made.
               if (success && !Files::Exists(encodeInfo.s_snapshotPath)) {
                 success = false;
                 message = "FFmpeg wrote no thumbnail";
               }
               Log::Debug(Format("<color=green> ::CompleteStartExtractThumbnail  b_success:{0}</color>", success));
               return success;
             },
         .cb_complete = {std::move(completion)},
         .b_showProgress = false});
}

void FFmpegCommandWrapper::MergeChallengeMark(DATA_MERGE_CHALLENGE encodeInfo, Completion completion) {
  encodeChallengeMergeInfo = std::move(encodeInfo);
  Queue({.s_processTitle = "영상 챌린지 정보 인코딩 중...",
         .toDoFunc =
             [this] {
               const DATA_MERGE_CHALLENGE& mark = encodeChallengeMergeInfo;
               return Lines::ChallengeOverlay(mark.s_gifPath, mark.s_targetPath, mark.f_scaleRatio, mark.f_xRatio,
                                              mark.s_tempOutputPath);
             },
         .ownCompletion = MovesInPlace(&encodeChallengeMergeInfo),
         .cb_complete = {std::move(completion)}});
}

void FFmpegCommandWrapper::AppendVideo(DATA_APPEND_VIDEO info, Completion completion) {
  Queue({.s_processTitle = "영상 합치기",
         .toDoFunc =
             [info] {
               // The concat demuxer ends with success when a later input is missing, leaving a cut clip.
               if (!IsExists(info.a_inputFilePaths)) throw std::runtime_error("A segment to join is missing");
               return Lines::AppendFast(info.GetInputFilePath(), info.s_outputPath);
             },
         .ownCompletion =
             [info](bool success, std::string& message) {
               // The same cut clip, when the list itself was read short.
               if (success && !Files::Exists(info.s_outputPath)) {
                 success = false;
                 message = "FFmpeg wrote no joined file";
               }
               return success;
             },
         .cb_complete = {std::move(completion)}});
}

void FFmpegCommandWrapper::DirectCommand(const std::string& commandText, Completion completion) {
  b_visibleProgressLoadingBar = true;
  // Left as it was, the indicator would show the title of whichever job ran last.
  s_handlerTitle = "FFmpeg";
  cb_start = nullptr;
  cb_complete = std::move(completion);
  Run(Lines::FromText(commandText));
}

void FFmpegCommandWrapper::ExtractImageParam::Run(FFmpegHandlerWrapper& receiver) const {
  receiver.Run(Lines::AlbumFrameAt(encodeInfo.s_targetPath, encodeInfo.s_extractImgFolderPath, encodeInfo.i_thumbW,
                                   encodeInfo.i_thumbH, i_index));
}

void FFmpegCommandWrapper::ImsiExstractTest(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count, Completion completion,
                                            Action start, float interval) {
  b_visibleProgressLoadingBar = true;
  s_handlerTitle = "썸네일 추출";
  cb_start = std::move(start);
  cb_progress = nullptr;
  cb_complete = std::move(completion);
  StartRoutine(TestF(std::move(encodeInfo), count, interval));
}

// Each frame waits for the one before to end as well: the runner tells one command at a time.
Routine FFmpegCommandWrapper::TestF(DATA_EXTRACT_ALBUM_IMG encodeInfo, int count, float interval) {
  for (int i = 0; i < count; ++i) {
    if (i > 0) {
      co_await Seconds(interval);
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
  job.f_startTime = Time::Now();
  Log::Debug(Format("<color=green> ::[[Start ffmpeg]] -{0}</color>", job.s_processTitle));
  s_command.clear();
  std::vector<std::string> arguments;
  try {
    arguments = job.toDoFunc();
  } catch (const std::exception& error) {
    CompleteStartProcessList(false, error.what());
    return;
  }
  Run(std::move(arguments));
}

void FFmpegCommandWrapper::CompleteStartProcessList(bool b_success, std::string s_errMsg) {
  // A finish that reaches an idle queue, a cancelled command's, completes no job that is still waiting.
  if (!b_proceedingEncoding || a_processList.empty()) return;
  b_proceedingEncoding = false;
  cb_complete = nullptr;
  PROCESS_LIST_INFO job = std::move(a_processList.front());
  a_processList.pop_front();
  Log::Debug(Format("<color=green> ::[[__Complete ffmpeg__]] -title:{0} workTime:{1}</color>", job.s_processTitle,
                    Time::Now() - job.f_startTime));
  if (job.ownCompletion) b_success = job.ownCompletion(b_success, s_errMsg);
  for (const Completion& completion : std::vector(job.cb_complete)) {
    if (completion) completion(b_success, s_errMsg);
  }
  if (!b_success) {
    DataModule::GetInstance()->WriteVideoLog(job.s_processTitle, "command:" + s_command, s_errMsg);
  }
  StartProcessList();
}

}  // namespace Trovi
