#pragma once

#include <string>

namespace Trovi {

// One recorded segment, in recording order.
struct RecordProp {
  bool b_reEncoding = false;
  std::string s_filePath;          // the combine replaces it with the speed-converted copy once that copy is made
  float f_speed = 1;               // chosen when the segment started: 0.3, 0.5, 1, 2 or 3
  bool b_selectedTrackBG = false;  // a background sound was chosen when the segment started
  float f_endSegmentTime = 0;      // the real recorded total when the file arrived, in seconds
  bool b_speedApplied = false;     // s_filePath is already at its speed, so a second combine leaves it as it is

  std::string GetPTSInfo() const;
  // The speed as the audio tempo, held within FFmpeg's 0.5 to 2.
  std::string GetAtempo() const;
  std::string ToString() const;
};

}  // namespace Trovi
