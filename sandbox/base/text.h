#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sandbox {

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::optional<int64_t> ParseInteger(std::string_view text);
// Without ASCII blanks at either end.
std::string Trim(std::string_view text);
size_t CountCharacters(std::string_view utf8);
std::string DigitsOf(std::string_view text);
std::string EscapeXml(std::string text);
// Another member's login as the rankings show it: three characters of the name, then "***" and the domain.
std::string MaskedLogin(std::string_view login);
// 12500 gives "12,500".
std::string WithCommas(int64_t number);
// At most four decimals, without trailing zeros.
std::string Decimal(double number);

}  // namespace sandbox
