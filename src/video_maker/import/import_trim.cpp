#include "video_maker/import/import_trim.h"

#include <algorithm>
#include <cmath>

#include "core/util/image_util.h"
#include "core/util/string_util.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "platform/files.h"

namespace Trovi::ImportTrim {

Window TrimWindow(float duration, float leftRatio, float rightRatio, const Strip& strip, float recordLimit) {
  const float shown = std::min(duration, recordLimit);
  Window window;
  if (strip.rows <= 0) {
    window = {0, shown};
  } else if (duration < recordLimit) {
    window = {duration * leftRatio, shown * rightRatio};
  } else {
    const float scrolledRows = std::max(0.0f, -strip.cuePoint);
    window.start = duration / strip.rows * scrolledRows + recordLimit * leftRatio;
    window.end = std::min(duration, window.start + recordLimit * (rightRatio - leftRatio));
  }
  window.start = std::max(0.0f, window.start);
  return window;
}

namespace {

// The part of the video, as fractions of its length, that the bar covers: the frames shown, or all of them when
// they do not fill the strip.
std::pair<float, float> BarSpan(const Strip& strip) {
  const float first = std::max(0.0f, strip.firstItemRatio);
  const int shown = std::min(strip.itemsPerLine, strip.rows);
  return {first, first + static_cast<float>(shown) / static_cast<float>(strip.rows)};
}

}  // namespace

float HeaderSeekMs(float duration, float headerRatio, const Strip& strip, float minMs, float maxMs) {
  if (strip.rows <= 0) return 0;
  const auto [first, last] = BarSpan(strip);
  const float ms = (first + (last - first) * headerRatio) * duration * 1000;
  return std::max(minMs, std::min(maxMs, ms));
}

float HeaderRatio(float duration, float seconds, const Strip& strip) {
  // A video of no known length has no place on the bar: the division would give no number.
  if (strip.rows <= 0 || duration <= 0) return 0;
  const auto [first, last] = BarSpan(strip);
  return std::clamp(Utils::ReturenEquation(first, 0, last, 1, seconds / duration), 0.0f, 1.0f);
}

Vector2 FrameSize(int videoWidth, int videoHeight) {
  const Vector2 fitted =
      ImageUtil::AdjustImgSize(100, 150, Vector2(videoWidth, videoHeight), ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
  return {std::floor(fitted.x), std::floor(fitted.y)};
}

std::optional<std::string> CleanCopyPath(const std::string& picked, const std::string& tempFolder) {
  const std::string stem = platform::Files::StemOf(picked);
  const std::string clean = StringUtil::RemoveSpecialFileStr(stem);
  if (clean == stem) return std::nullopt;
  return platform::Files::Combine(tempFolder, clean + platform::Files::ExtensionOf(picked));
}

std::string TimeLabel(float seconds, float duration, const Window& window) {
  // A video of no known length would read "R:nan".
  const float played = duration > 0 ? std::floor(seconds / duration * 100) / 100 : 0;
  using StringUtil::ConvertVideoPlayTimeFormatSimple;
  return Format("{0} / {1}  R:{2}  [{3}]-[{4}]", ConvertVideoPlayTimeFormatSimple(seconds),
                ConvertVideoPlayTimeFormatSimple(duration), Format("{0:0.00}", played),
                ConvertVideoPlayTimeFormatSimple(window.start), ConvertVideoPlayTimeFormatSimple(window.end));
}

}  // namespace Trovi::ImportTrim
