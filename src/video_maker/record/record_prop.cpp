/*
 * Formats a segment's speed, and its other values, as one-decimal strings and a log line.
 */
#include "video_maker/record/record_prop.h"

#include <algorithm>

#include "engine/base/format.h"
#include "platform/prelude.h"

namespace Trovi {

// Slower speeds stretch the picture's timing: 0.5 gives 2.0, and 2 gives 0.5.
std::string RecordProp::GetPTSInfo() const { return Format("{0:0.0}", 1 / f_speed); }

std::string RecordProp::GetAtempo() const { return Format("{0:0.0}", std::clamp(f_speed, 0.5f, 2.0f)); }

std::string RecordProp::ToString() const {
  return Format("s_filePath:{0}  f_speed:{1} f_endSegmentTime:{2} selectedTrackBG:{3}", s_filePath, f_speed,
                f_endSegmentTime, b_selectedTrackBG);
}

}  // namespace Trovi
