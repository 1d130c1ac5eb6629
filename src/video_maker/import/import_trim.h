#pragma once

#include <optional>
#include <string>

#include "engine/base/geometry.h"
#include "platform/prelude.h"

namespace Trovi::ImportTrim {

// The arithmetic of the import popup and its trim bar, apart from any screen so that it can be checked alone.

// The longest clip the maker makes, in seconds.
inline constexpr float kRecordLimit = 30;
// The shortest video that can be imported, in seconds.
inline constexpr float kShortestVideo = 0.5f;

// What the frame strip shows: its rows, how many fit across, and its cue point (0 at the start, -k after k rows).
struct Strip {
  int rows = 0;
  int itemsPerLine = 0;
  float cuePoint = 0;
  // The scrolled fraction of the strip, 0 at its start.
  float firstItemRatio = 0;
};

struct Window {
  float start = 0;
  float end = 0;
};

// The seconds kept of a video of `duration` seconds, from the trim bar's handle ratios (0 to 1 across the bar). The
// bar spans the whole of a short video, and 30 seconds of a long one, shifted by the rows scrolled past.
Window TrimWindow(float duration, float leftRatio, float rightRatio, const Strip& strip,
                  float recordLimit = kRecordLimit);

// The moment, in ms, that the play header at `headerRatio` of the bar stands for, kept within [minMs, maxMs]; 0
// without rows.
float HeaderSeekMs(float duration, float headerRatio, const Strip& strip, float minMs, float maxMs);
// Where on the bar (0 to 1) the moment `seconds` falls; 0 without rows.
float HeaderRatio(float duration, float seconds, const Strip& strip);

// The strip's frame size: the video's size fitted inside 100 x 150, enlarged when smaller, in whole pixels.
Vector2 FrameSize(int videoWidth, int videoHeight);

// Where a picked file is copied when its name holds more than letters, digits, "_" and "-"; none when the name is
// clean already.
std::optional<std::string> CleanCopyPath(const std::string& picked, const std::string& tempFolder);

// "00:12 / 01:15  R:0.16  [00:10]-[00:40]", the trim bar's time label.
std::string TimeLabel(float seconds, float duration, const Window& window);

}  // namespace Trovi::ImportTrim
