/*
 * Handles UTF-8 text by code point and ASCII letter case, splitting and URL escaping by byte.
 * TakeCharacter is the base for the former: it removes one character from the front of a view, and
 * decoding, counting, skipping and trimming repeat it until the view is empty. Broken input thus
 * counts the same way in each of them. Working by byte is sound for the rest because the bytes of
 * a multi-byte character are all 0x80 or above and cannot be mistaken for ASCII. The functions
 * keep no state between calls.
 */
#include "engine/base/text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include <unicode/uchar.h>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Removes the first character from `text`. A broken sequence ends before the first byte that cannot continue it.
char32_t TakeCharacter(std::string_view& text) {
  // The text must not be empty; the callers test that before they call.
  const uint8_t lead = text.front();
  text.remove_prefix(1);
  if (lead < 0x80) return lead;
  // 80 to BF can only continue a character, C0 and C1 could only begin overlong forms, and F5
  // upward would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return kReplacement;

  const int following = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The second byte's range rules out overlong forms, surrogates and anything past U+10FFFF.
  uint8_t low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  uint8_t high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  // Keeps the lead's payload bits: five, four or three for one, two or three following bytes. For
  // EA B0 80 that is A, then A << 6 | 30, then << 6 | 0, which gives U+AC00.
  char32_t character = lead & (0x3F >> following);
  // The narrowed range holds for the second byte alone, so it widens to 80..BF after the first
  // round.
  for (int i = 0; i < following; ++i, low = 0x80, high = 0xBF) {
    // At the end of the text 0 stands in; it is below the range and ends the sequence as broken.
    const uint8_t next = text.empty() ? 0 : text.front();
    // The offending byte stays in the text and starts the next character, so E2 82 'z' gives
    // U+FFFD and then z.
    if (next < low || next > high) return kReplacement;
    character = character << 6 | (next & 0x3F);
    text.remove_prefix(1);
  }
  return character;
}

std::string_view Skip(std::string_view text, int characters) {
  for (; characters > 0 && !text.empty(); --characters) TakeCharacter(text);
  return text;
}

bool IsSpace(char32_t c) {
  return (c >= '\t' && c <= '\r') || c == ' ' || c == 0x85 || c == 0xA0 || (c >= 0x2000 && c <= 0x200A) ||
         c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F || c == 0x3000;
}

char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c; }
char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - ('a' - 'A')) : c; }

bool IsUnreserved(char c) {
  return (Lower(c) >= 'a' && Lower(c) <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string Padding(std::string_view text, int length, char fill) {
  // Text already longer than the length gets no padding and is not cut.
  return std::string(std::max(0, length - Length(text)), fill);
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  static constexpr uint8_t kLeads[] = {0, 0xC0, 0xE0, 0xF0};
  std::string text;
  for (char32_t c : characters) {
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    int following = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    // The shift binds tighter than the |. U+AC00 has two following bytes: E0 | A gives EA, then
    // the lower six-bit groups give B0 and 80.
    text += static_cast<char>(kLeads[following] | c >> 6 * following);
    while (following-- > 0) text += static_cast<char>(0x80 | (c >> 6 * following & 0x3F));
  }
  return text;
}

int Length(std::string_view text) {
  int length = 0;
  for (; !text.empty(); ++length) TakeCharacter(text);
  return length;
}

std::string Substring(std::string_view text, int start, int count) {
  // A negative start skips nothing, and one past the end leaves the text empty.
  text = Skip(text, start);
  // The inner Skip returns what lies after the wanted characters, and its size in bytes is what
  // has to go.
  if (count >= 0) text.remove_suffix(Skip(text, count).size());
  return std::string(text);
}

std::string PadLeft(std::string_view text, int length, char fill) { return Padding(text, length, fill).append(text); }
std::string PadRight(std::string_view text, int length, char fill) {
  return std::string(text) + Padding(text, length, fill);
}

std::string TrimStart(std::string_view text) {
  // The character is taken from a copy, and text moves up to it only if that was a space, so the
  // first other character stays.
  for (std::string_view rest = text; !rest.empty() && IsSpace(TakeCharacter(rest));) text = rest;
  return std::string(text);
}

std::string TrimEnd(std::string_view text) {
  // The byte offset just past the last character that is not a space. Scanning runs forward since
  // characters are decoded from their lead byte; with nothing but spaces it stays 0.
  size_t end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    if (!IsSpace(TakeCharacter(rest))) end = text.size() - rest.size();
  }
  return std::string(text.substr(0, end));
}

std::string Trim(std::string_view text) { return TrimEnd(TrimStart(text)); }
bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

bool IsWordCharacter(char32_t c) {
  constexpr uint32_t kWord = U_GC_L_MASK | U_GC_MN_MASK | U_GC_ND_MASK | U_GC_PC_MASK;
  // The range is tested first, as a larger value has no category to look up.
  return c <= 0x10FFFF && (U_GET_GC_MASK(static_cast<UChar32>(c)) & kWord) != 0;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 again and again without shortening the text, so it is
  // ruled out and the whole text is one piece.
  for (size_t at; !separator.empty() && (at = text.find(separator)) != text.npos;) {
    pieces.emplace_back(text.substr(0, at));
    text.remove_prefix(at + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < pieces.size(); ++i) text.append(i ? separator : "").append(pieces[i]);
  return text;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` leaves the text as it was. "aXXbXX" splits into a, b and an empty piece, so
  // the last match is replaced too.
  return Join(Split(text, from), to);
}

std::string ToLower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), Lower);
  return lower;
}

std::string ToUpper(std::string_view text) {
  std::string upper(text);
  std::ranges::transform(upper, upper.begin(), Upper);
  return upper;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

std::string PercentEscape(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Where char is signed the shift copies the sign bit, and & 15 removes those copies: EA
      // gives E and A.
      escaped += {'%', kHex[c >> 4 & 15], kHex[c & 15]};
    }
  }
  return escaped;
}

std::string PercentUnescape(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    uint8_t byte = 0;
    // Both digits must be consumed: "%4z" stops after one, so its % is copied and the rest is read
    // as plain text.
    const bool isEscape = text.size() >= 3 && text[0] == '%' &&
                          std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
    plain += isEscape ? static_cast<char>(byte) : text[0];
    text.remove_prefix(isEscape ? 3 : 1);
  }
  return plain;
}

// The order matters: "a+%2B" becomes "a %2B" and then "a +". Unescaping first would turn the
// escaped plus into a space as well.
std::string FormUnescape(std::string_view text) { return PercentUnescape(Replace(text, "+", " ")); }

}  // namespace engine
