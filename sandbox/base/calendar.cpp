/*
 * Formats Unix seconds as Seoul time and fills the day placeholders in stored text through the
 * same formatter.
 */
#include "base/calendar.h"

#include <array>
#include <ctime>
#include <regex>

namespace sandbox {

std::string FormatTime(int64_t moment, const char* pattern) {
  const std::time_t local = moment + kSeoulOffset;
  // Adding the nine hours first lets gmtime_r give Seoul's fields whatever the machine's own time
  // zone is: moment 0 prints as 1970-01-01 09:00:00.
  std::tm parts{};
  gmtime_r(&local, &parts);
  std::array<char, 96> text;
  return {text.data(), std::strftime(text.data(), text.size(), pattern, &parts)};
}

std::string FillDays(const std::string& text, int64_t moment) {
  static const std::regex day(R"(\{day([+-][0-9]+)(?:\|([^}]*))?\})");
  std::string filled;
  auto rest = text.cbegin();
  for (std::sregex_iterator match(text.begin(), text.end(), day), end; match != end; ++match) {
    filled.append(rest, (*match)[0].first);
    const std::string pattern = (*match)[2].matched ? (*match)[2].str() : "%Y-%m-%d";
    filled += FormatTime(moment + std::stoll((*match)[1].str()) * kDay, pattern.c_str());
    rest = (*match)[0].second;
  }
  filled.append(rest, text.cend());
  return filled;
}

}  // namespace sandbox
