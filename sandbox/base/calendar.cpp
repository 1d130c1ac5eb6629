#include "base/calendar.h"

#include <array>
#include <ctime>

namespace sandbox {

std::string FormatTime(int64_t moment, const char* pattern) {
  const std::time_t local = moment + kSeoulOffset;
  std::tm parts{};
  gmtime_r(&local, &parts);
  std::array<char, 96> text;
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

}  // namespace sandbox
