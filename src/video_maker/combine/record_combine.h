#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "video_maker/ffmpeg/ffmpeg_handler_wrapper.h"
#include "video_maker/record/record_prop.h"

namespace Trovi {

// Turns the record panel's segments into the one clip that the preview plays: segments not at 1X are first made over
// at their speed by one FFmpeg command, then one segment is copied and several are joined. It tells its caller once.
class UIMakeVideo_recordCombineRecordFile final : public FFmpegHandlerWrapper {
 public:
  using Completion = Callback<void(bool, std::string)>;

  static constexpr const char* kEmptyList = "a_recordSegmentFileInfo length is zero !";
  static constexpr const char* kCopyFailed = "영상 컴바인 실패했습니다. 다시 시도해주세요";

  // `segments` is the record panel's own list: a segment's path becomes its converted copy once that copy is made.
  void StartCombine(std::vector<RecordProp>& segments, std::string s_combineRecordFilePath, bool b_hasAudio,
                    Completion cb_completeRecordFile);

 private:
  void ConvertSpeeds();
  void CompleteSpeedChange(bool success, std::string message);
  void Join();
  // A lone segment is the clip as it stands.
  void CopySegment(const std::string& segment);
  void CompleteJoin(bool success, std::string message);
  void Finish(bool success, std::string message);
  // `startFailure` is the log line, with {0} for the reason, when the command cannot even start.
  void RunJob(std::vector<std::string> arguments, std::string title, Completion then, std::string_view startFailure);

  std::vector<RecordProp>* a_recordSegmentFileInfo = nullptr;
  // The converted copies waiting for their command to succeed: segment index and path.
  std::vector<std::pair<size_t, std::string>> _converting;
  std::string s_combineRecordFilePath;
  bool b_hasAudio = true;
  bool b_needConvertVideoSpeed = false;
  Completion cb_bindComplete;
};

}  // namespace Trovi
