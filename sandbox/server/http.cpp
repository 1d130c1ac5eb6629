#include "server/http.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace sandbox {
namespace {

std::string PercentDecode(std::string_view text) {
  std::string decoded;
  for (size_t at = 0; at < text.size(); ++at) {
    const std::string_view digits = text.substr(at + 1, 2);
    unsigned char byte = 0;
    if (text[at] == '%' && digits.size() == 2 &&
        std::from_chars(digits.begin(), digits.end(), byte, 16).ptr == digits.end()) {
      decoded += static_cast<char>(byte);
      at += 2;
    } else {
      decoded += text[at] == '+' ? ' ' : text[at];
    }
  }
  return decoded;
}

}  // namespace

const Field* Request::Find(std::string_view key) const {
  const auto field = std::ranges::find(fields.rbegin(), fields.rend(), key, &Field::key);
  return field == fields.rend() ? nullptr : &*field;
}

std::string Request::Value(std::string_view key) const {
  const Field* field = Find(key);
  return field ? field->value : "";
}

std::string Request::Header(std::string_view name) const {
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [key, value] : headers) {
    if (std::ranges::equal(key, name, {}, lower, lower)) return value;
  }
  return "";
}

std::vector<Field> ParseForm(std::string_view encoded) {
  std::vector<Field> fields;
  while (!encoded.empty()) {
    const std::string_view pair = encoded.substr(0, encoded.find('&'));
    const std::string_view key = pair.substr(0, pair.find('='));
    fields.push_back({PercentDecode(key), PercentDecode(pair.substr(std::min(key.size() + 1, pair.size())))});
    encoded.remove_prefix(std::min(pair.size() + 1, encoded.size()));
  }
  return fields;
}

Response NotFound() { return {404, "text/plain", "not found\n"}; }

}  // namespace sandbox
