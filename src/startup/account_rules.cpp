#include "startup/account_rules.h"

#include <algorithm>

#include "engine/base/text.h"
#include "platform/prelude.h"

namespace Trovi {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetterOrDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigits(std::string_view text, size_t least, size_t most) {
  return text.size() >= least && text.size() <= most && std::ranges::all_of(text, IsDigit);
}

// A quoted name, or a run of word characters of any script and the signs below, between two ASCII letters or digits,
// with no two dots in a row.
bool IsMailbox(std::string_view name) {
  if (name.starts_with('"')) {
    return name.size() > 2 && name.ends_with('"') && !name.ends_with("\\\"") && !Contains(name, "\n");
  }
  constexpr std::string_view kSigns = ".-!#$%&'*+/=?^`{}|~";
  const auto isAllowed = [&](char32_t c) {
    return IsWordCharacter(c) || (c < 0x80 && kSigns.find(static_cast<char>(c)) != kSigns.npos);
  };
  return !name.empty() && IsLetterOrDigit(name.front()) && IsLetterOrDigit(name.back()) && !Contains(name, "..") &&
         std::ranges::all_of(DecodeUtf8(name), isAllowed);
}

bool IsLabel(std::string_view label) {
  return !label.empty() && IsLetterOrDigit(label.front()) &&
         std::ranges::all_of(label, [](char c) { return IsLetterOrDigit(c) || c == '-'; });
}

bool IsHost(std::string_view host) {
  if (host.starts_with('[') && host.ends_with(']')) {
    const std::vector<std::string> groups = Split(host.substr(1, host.size() - 2), '.');
    return groups.size() == 4 && std::ranges::all_of(groups, [](auto& group) { return IsDigits(group, 1, 3); });
  }
  const std::vector<std::string> labels = Split(host, '.');
  const std::string& last = labels.back();
  return labels.size() > 1 && std::ranges::all_of(labels, IsLabel) && last.size() >= 2 && last.size() <= 24 &&
         IsLetterOrDigit(last.back());
}

}  // namespace

bool IsValidEmail(std::string_view text) {
  const size_t at = text.rfind('@');
  return at != text.npos && IsMailbox(text.substr(0, at)) && IsHost(text.substr(at + 1));
}

bool IsYYMMDD(std::string_view text) {
  if (!IsDigits(text, 6, 6)) return false;
  const std::string_view month = text.substr(2, 2);
  const std::string_view day = text.substr(4);
  return month >= "01" && month <= "12" && day >= "01" && day <= "31";
}

bool IsValidCellPhoneNumber(std::string_view text) {
  for (size_t at = text.find("01"); at != text.npos; at = text.find("01", at + 1)) {
    const std::string_view number = text.substr(at, 10);
    if (IsDigits(number, 10, 10) && Contains("016789", number.substr(2, 1))) return true;
  }
  return false;
}

}  // namespace Trovi
