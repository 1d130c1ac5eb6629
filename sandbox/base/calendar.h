#pragma once

#include <cstdint>
#include <string>

namespace sandbox {

// Moments are Unix seconds. The server's days begin at midnight in Seoul.
inline constexpr int64_t kDay = 86400;
inline constexpr int64_t kSeoulOffset = 9 * 3600;

inline int64_t DayNumber(int64_t moment) { return (moment + kSeoulOffset) / kDay; }
inline int64_t SecondsToMidnight(int64_t moment) { return kDay - (moment + kSeoulOffset) % kDay; }

// Seoul time, in a pattern of strftime.
std::string FormatTime(int64_t moment, const char* pattern = "%Y-%m-%d %H:%M:%S");
inline std::string FormatDate(int64_t moment) { return FormatTime(moment, "%Y-%m-%d"); }

// The text with every "{day+N}" or "{day-N}" replaced by the day N days from the moment, in Seoul, as "%Y-%m-%d" or
// as the pattern after a bar: "{day+30|%Y.%m.%d} 까지". Fixed content is dated this way so that it never runs stale.
std::string FillDays(const std::string& text, int64_t moment);

}  // namespace sandbox
