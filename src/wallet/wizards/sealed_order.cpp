#include "wallet/wizards/sealed_order.h"

#include <cstdio>

#include "net/request_cipher.h"

namespace Trovi {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// The next code point of `text` from `at`, which it moves past; a malformed sequence gives the replacement character.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at++);
  if (lead < 0x80) return lead;
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : -1;
  if (extra < 0 || lead >= 0xF8 || at + extra > text.size()) return kReplacement;
  char32_t point = lead & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    if ((byte(at) & 0xC0) != 0x80) return kReplacement;
    point = (point << 6) | (byte(at++) & 0x3F);
  }
  return point;
}

// One UTF-16 unit, so four digits.
void AppendUnit(std::string& json, char32_t unit) {
  char escape[8];
  std::snprintf(escape, sizeof escape, "\\u%04X", static_cast<unsigned>(unit) & 0xFFFFu);
  json += escape;
}

void AppendString(std::string& json, std::string_view text) {
  json += '"';
  for (size_t at = 0; at < text.size();) {
    const char32_t point = NextCodePoint(text, at);
    switch (point) {
      case '"':
        json += "\\\"";
        break;
      case '\\':
        json += "\\\\";
        break;
      case '\b':
        json += "\\b";
        break;
      case '\t':
        json += "\\t";
        break;
      case '\n':
        json += "\\n";
        break;
      case '\f':
        json += "\\f";
        break;
      case '\r':
        json += "\\r";
        break;
      default:
        if (point >= 32 && point <= 126) {
          json += static_cast<char>(point);
        } else if (point > 0xFFFF) {  // as two UTF-16 halves
          AppendUnit(json, 0xD800 + ((point - 0x10000) >> 10));
          AppendUnit(json, 0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
          AppendUnit(json, point);
        }
    }
  }
  json += '"';
}

}  // namespace

std::string WriteOrderJson(const OrderMembers& members) {
  std::string json = "{";
  for (const auto& [name, value] : members) {
    if (json.size() > 1) json += ',';
    AppendString(json, name);
    json += ':';
    AppendString(json, value);
  }
  return json + "}";
}

Escaped SealOrderJson(std::string_view json) { return Escaped::OfBase64(RequestCipher::EncryptedString(json)); }

}  // namespace Trovi
