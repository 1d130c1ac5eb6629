/*
 * Makes one clip out of recorded segments in up to two FFmpeg jobs, the second started from the
 * first one's completion. StartCombine goes to ConvertSpeeds while a segment still needs its speed
 * applied, and CompleteSpeedChange then writes the copies' paths into the caller's list and calls
 * Join; otherwise Join comes at once. Join copies a lone segment and has several joined. Apart
 * from an empty list, the outcome is reported through Finish. The segments are held by pointer, so
 * the caller's list must stay alive, with its order and size unchanged, until that report.
 */
#include "video_maker/combine/record_combine.h"

#include <algorithm>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "platform/files.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/shell/maker_notice.h"

namespace Trovi {
namespace {

namespace Lines = FFmpegCommands;

// "SegmentVideo/clip_resize.mp4" beside "SegmentVideo/clip.mp4".
std::string ResizedPath(const std::string& path) {
  return StringUtil::GetValidFilePath(
      Files::Combine(Files::FolderOf(path), Files::StemOf(path) + "_resize" + Files::ExtensionOf(path)));
}

constexpr std::string_view kAppendFailure = "Append file exception:{0}";

// A segment converted by an earlier combine keeps its f_speed but already points at its copy, and
// a second conversion would apply the speed twice: 2X would play at 4X.
bool NeedsSpeed(const RecordProp& segment) { return segment.f_speed != 1 && !segment.b_speedApplied; }

}  // namespace

void UIMakeVideo_recordCombineRecordFile::StartCombine(std::vector<RecordProp>& segments,
                                                       std::string combineRecordFilePath, bool hasAudio,
                                                       Completion cb_completeRecordFile) {
  // Answered before any field changes, so an empty list leaves the state of an earlier combine
  // alone.
  if (segments.empty()) {
    if (cb_completeRecordFile) cb_completeRecordFile(false, kEmptyList);
    return;
  }
  a_recordSegmentFileInfo = &segments;
  s_combineRecordFilePath = std::move(combineRecordFilePath);
  cb_bindComplete = std::move(cb_completeRecordFile);
  b_hasAudio = hasAudio;
  b_needConvertVideoSpeed = false;
  // Looks at f_speed alone, unlike NeedsSpeed: when a combine is repeated and nothing is left to
  // convert, this is still true and Join still takes AppendFull, not AppendFast.
  for (const RecordProp& segment : segments) b_needConvertVideoSpeed |= segment.f_speed != 1;
  if (std::ranges::any_of(segments, NeedsSpeed)) return ConvertSpeeds();
  Join();
}

void UIMakeVideo_recordCombineRecordFile::RunJob(std::vector<std::string> arguments, std::string title, Completion then,
                                                 std::string_view startFailure) {
  s_handlerTitle = std::move(title);
  b_visibleProgressLoadingBar = true;
  cb_start = nullptr;
  cb_progress = nullptr;
  cb_complete = std::move(then);
  try {
    Run(std::move(arguments));
  } catch (const std::exception& error) {
    Log::Info(Format(startFailure, error.what()));
    // Told nothing, the record panel would keep its capture controls switched off for good.
    Finish(false, error.what());
  }
}

void UIMakeVideo_recordCombineRecordFile::ConvertSpeeds() {
  std::vector<Lines::SpeedSegment> speedSegments;
  _converting.clear();
  for (size_t i = 0; i < a_recordSegmentFileInfo->size(); ++i) {
    const RecordProp& segment = (*a_recordSegmentFileInfo)[i];
    if (!NeedsSpeed(segment)) continue;
    // FFmpeg would stop at the missing input and leave the others unconverted, to be joined as a cut clip.
    if (!Files::Exists(segment.s_filePath)) return Finish(false, "A segment to convert is missing");
    const std::string output = ResizedPath(segment.s_filePath);
    speedSegments.push_back({segment.s_filePath, segment.f_speed, output});
    // The index is kept because segments that need no conversion are skipped: with speeds 1, 2 and
    // 0.5 the entries carry indexes 1 and 2, not 0 and 1.
    _converting.emplace_back(i, output);
  }
  RunJob(Lines::SpeedChange(speedSegments, b_hasAudio), "영상 속도 변환 중 ...",
         {this, &UIMakeVideo_recordCombineRecordFile::CompleteSpeedChange}, "영상 속도 조정 실패:{0}");
}

void UIMakeVideo_recordCombineRecordFile::CompleteSpeedChange(bool success, std::string message) {
  Log::Debug(Format("CompleteStartEncodeAdjustPlaySpeed  b_success:{0} s_errMsg:{1}", success, message));
  // A reported success is not enough: a single copy absent from the disk fails the whole
  // conversion.
  const bool allWritten = std::ranges::all_of(_converting, [](const auto& each) { return Files::Exists(each.second); });
  if (!success || !allWritten) {
    // Joined anyway, the clip would be made of copies that were never written. The recorded files stay as they were,
    // so a second try starts from them again.
    for (const auto& [index, path] : _converting) Files::Remove(path);
    _converting.clear();
    return Finish(false, success ? "FFmpeg wrote no converted segment" : message);
  }
  // The caller's list changes only once all the copies are there, and path and flag change
  // together, since NeedsSpeed relies on the flag to tell a copy from a recording.
  for (const auto& [index, path] : _converting) {
    RecordProp& segment = (*a_recordSegmentFileInfo)[index];
    segment.s_filePath = path;
    segment.b_speedApplied = true;
  }
  _converting.clear();
  Join();
}

void UIMakeVideo_recordCombineRecordFile::Join() {
  Log::Debug("StartAppend");
  std::vector<std::string> inputs;
  for (const RecordProp& segment : *a_recordSegmentFileInfo) inputs.push_back(segment.s_filePath);
  // After a conversion this path is already the converted copy, so a lone 2X segment is copied at
  // its new speed with no second FFmpeg job.
  if (inputs.size() == 1) return CopySegment(inputs.front());
  // FFmpeg's list join ends well when a later input is missing, which would pass on a cut clip.
  if (!FFmpegCommandWrapper::IsExists(inputs)) return Finish(false, "A segment to join is missing");
  // An earlier maker's clip left in place would pass for this join's output.
  Files::Remove(s_combineRecordFilePath);
  b_success = false;
  if (b_needConvertVideoSpeed) {
    return RunJob(Lines::AppendFull({inputs, s_combineRecordFilePath}, b_hasAudio), "영상을 준비 중 입니다.",
                  {this, &UIMakeVideo_recordCombineRecordFile::CompleteJoin}, kAppendFailure);
  }
  std::vector<std::string> arguments;
  // The arguments are built before RunJob is entered, so its own try does not cover an exception
  // from here, and the caller would get no answer.
  try {
    arguments = Lines::AppendFast({inputs, s_combineRecordFilePath});
  } catch (const std::exception& error) {
    Log::Info(Format(kAppendFailure, error.what()));
    return Finish(false, error.what());
  }
  RunJob(std::move(arguments), "영상을 준비 중 입니다.", {this, &UIMakeVideo_recordCombineRecordFile::CompleteJoin},
         kAppendFailure);
}

// Works without an FFmpeg job, so for a lone segment that needs no conversion the caller's
// completion runs before StartCombine returns.
void UIMakeVideo_recordCombineRecordFile::CopySegment(const std::string& segment) {
  try {
    Files::Copy(segment, s_combineRecordFilePath);
  } catch (const std::exception& error) {
    ShowMakerNotice(kCopyFailed);
    Log::Info(std::string("::Exception StartAppend ") + error.what());
    return Finish(false, "");
  }
  Finish(true, "");
}

void UIMakeVideo_recordCombineRecordFile::CompleteJoin(bool success, std::string message) {
  // The check holds only because Join removed any earlier file at this path before the command
  // ran.
  if (success && !Files::Exists(s_combineRecordFilePath)) {
    success = false;
    message = "FFmpeg wrote no joined file";
  }
  // No half-written clip is passed on to the preview.
  if (!success) Files::Remove(s_combineRecordFilePath);
  Finish(success, std::move(message));
}

void UIMakeVideo_recordCombineRecordFile::Finish(bool success, std::string message) {
  // Emptied before the call, so that a second Finish reports nothing, and a completion that starts
  // another combine can bind a new callback without losing it when this one returns.
  const Completion done = std::exchange(cb_bindComplete, nullptr);
  if (done) done(success, std::move(message));
}

}  // namespace Trovi
