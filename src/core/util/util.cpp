/*
 * Turns counts and seconds into short labels, reads colours from comma-separated bytes, and
 * collects files down a folder tree. A malformed colour comes back black and a FileError is
 * logged, so neither reaches the caller as an exception.
 */
#include "core/util/util.h"

#include <fnmatch.h>

#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "platform/files.h"

namespace Trovi::Util {
namespace {

Color ColorOfBytes(std::string_view text, size_t channels) {
  const auto parts = Split(text, ',');
  if (parts.size() != channels) return Color::Black();
  // Alpha starts at 1, so a colour of three channels is opaque.
  float values[] = {0, 0, 0, 1};
  for (size_t i = 0; i < channels; ++i) {
    const auto byte = ParseInt<uint8_t>(parts[i]);
    if (!byte) return Color::Black();
    values[i] = *byte / 255.f;
  }
  return {values[0], values[1], values[2], values[3]};
}

}  // namespace

std::string NumberSymbol(uint64_t num) {
  const std::string digits = ToString(num);
  // 1234567 has 7 digits, so 2 groups and 1 leading digit: "1.2M". The largest uint64_t has 20
  // digits, so 6 groups, the last letter.
  const size_t groups = (digits.size() - 1) / 3;
  if (groups == 0) return digits;
  const size_t leading = digits.size() - 3 * groups;
  return (leading == 1 ? Format("{0}.{1}", digits[0], digits[1]) : digits.substr(0, leading)) + "KMGTPE"[groups - 1];
}

std::string GetMoneyString(uint64_t moneyCount) { return Format("{0:#,0}", moneyCount); }
std::string GetMinuteSecond(int second) { return Format("{0:00}:{1:00}", second / 60 % 60, second % 60); }
std::string TimeToString(float secondTime) { return StringUtil::ConvertVideoPlayTimeFormatSimple(secondTime); }

Color StringToColorRGBA(std::string_view colorValue) { return ColorOfBytes(colorValue, 4); }
Color StringToColorRGB(std::string_view colorValue) { return ColorOfBytes(colorValue, 3); }

void DirSearch(const std::string& sDir, std::vector<std::string>& fileNameList, const std::string& option) {
  // Each folder has its own try, so a sub-folder that fails is logged and its parent's loop goes
  // on.
  try {
    for (const Files::Entry& entry : Files::List(sDir)) {
      if (entry.isFolder) {
        DirSearch(entry.path, fileNameList, option);
      } else if (fnmatch(option.c_str(), entry.name.c_str(), 0) == 0) {
        fileNameList.push_back(entry.path);
      }
    }
  } catch (const FileError& error) {
    Log::Error(error.what());
  }
}

}  // namespace Trovi::Util
