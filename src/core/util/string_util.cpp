/*
 * Compares versions, checks and filters text, formats durations and JSON, and encrypts messages.
 * Most character filters decode UTF-8 to code points and encode what is left, so a letter of
 * several bytes is kept or dropped whole. Malformed versions and tick counts throw, while cipher
 * errors are logged and give an empty text. No function here keeps state between calls.
 */
#include "core/util/string_util.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "platform/ciphers.h"

namespace Trovi::StringUtil {
namespace {

constexpr std::string_view INDENT_STRING = "    ";

std::vector<int> VersionParts(std::string_view version, std::string_view separator) {
  std::vector<int> parts;
  for (const std::string& part : Split(version, separator)) {
    // Empty parts are skipped, so "1..2" and "1.2." both read as 1 and 2, and an empty version has
    // no parts.
    if (part.empty()) continue;
    const auto number = ParseInt(part);
    if (!number) throw std::invalid_argument("A part of a version is not a number");
    parts.push_back(*number);
  }
  return parts;
}

bool IsDigit(char32_t c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLetterOrDigit(char32_t c) { return IsDigit(c) || IsAsciiLetter(c) || IsKorean(c); }

// Letters, digits, and the characters of `also`.
std::string KeepWords(std::string_view text, std::u32string_view also) {
  std::u32string kept = DecodeUtf8(text);
  std::erase_if(kept, [&](char32_t c) { return !IsLetterOrDigit(c) && also.find(c) == also.npos; });
  return EncodeUtf8(kept);
}

// Word characters of any script, as \w takes them, and the characters of `also`.
bool IsWord(std::string_view text, std::u32string_view also) {
  const std::u32string characters = DecodeUtf8(text);
  // The check for empty text is needed because all_of is true of an empty range.
  return !characters.empty() &&
         std::ranges::all_of(characters, [&](char32_t c) { return IsWordCharacter(c) || also.find(c) != also.npos; });
}

std::string WithoutSpaces(std::string_view text) {
  std::u32string kept = DecodeUtf8(text);
  // IsBlank takes UTF-8 text, so each code point is encoded again to be asked about.
  std::erase_if(kept, [](char32_t c) { return IsBlank(EncodeUtf8({&c, 1})); });
  return EncodeUtf8(kept);
}

// A negative length, which no clip has, shows as no time; a length beyond an int would be undefined to cast.
int WholeSeconds(float duration) { return duration > 0 ? static_cast<int>(std::min(duration, 2e9f)) : 0; }

// The length of the JSON string that `json` starts with, its quotes included.
size_t QuotedLength(std::string_view json) {
  // Starts past the opening quote. A backslash skips the character after it, so an escaped quote
  // does not end the string: "a\"b" with its quotes is 6 bytes long.
  size_t end = 1;
  while (end < json.size() && json[end] != '"') end += json[end] == '\\' ? 2 : 1;
  // Without a closing quote, end can pass the size; the cap then takes the rest of the text.
  return std::min(end + 1, json.size());
}

}  // namespace

int ConvertVerToInt(std::string_view s_verNum, std::string_view s_separate) {
  int64_t number = 0;
  for (const int part : VersionParts(s_verNum, s_separate)) {
    // The check below keeps the number within an int after each part, so this step cannot overflow
    // 64 bits. "1.10.0" goes 1, 20, 200.
    number = number * 10 + part;
    // A long version would otherwise wrap round to a small or negative number and compare as older.
    if (!std::in_range<int>(number)) throw std::invalid_argument("A version is too large");
  }
  return static_cast<int>(number);
}

std::string ConvertIntToVer(int i_version, std::string_view s_separate) {
  std::vector<std::string> digits;
  // Each digit becomes a part of its own, so a part of 10 or more does not come back: "1.10.0" is
  // 200, which gives "2.0.0".
  for (const char digit : ToString(i_version)) digits.emplace_back(1, digit);
  return Join(digits, s_separate);
}

int CompareVersions(std::string_view a, std::string_view b) {
  std::vector<int> left = VersionParts(a, ".");
  std::vector<int> right = VersionParts(b, ".");
  // Vectors of different lengths would rank "1.2" below "1.2.0"; the zeros added here make them
  // equal.
  left.resize(std::max(left.size(), right.size()));
  right.resize(left.size());
  return left < right ? -1 : left > right;
}

bool IsNeedUpdate(std::string_view s_localVer, std::string_view s_remoteVer) {
  return CompareVersions(s_localVer, s_remoteVer) < 0;
}

// The ranges are the Hangul syllables and the compatibility jamo. Conjoining jamo, from U+1100,
// lie outside both, so decomposed Hangul does not count.
bool IsKorean(char32_t ch) { return (ch >= 0xAC00 && ch <= 0xD7A3) || (ch >= 0x3131 && ch <= 0x318E); }

int GetLenString(std::string_view s_msg) {
  // Hangul is counted once by Length and once more by count_if: "가a" is 2 + 1 = 3.
  return Length(s_msg) + static_cast<int>(std::ranges::count_if(DecodeUtf8(s_msg), IsKorean));
}

int GetASCIICodeFromChar(char32_t c_str) { return c_str < 0x80 ? static_cast<int>(c_str) : '?'; }

// ^([\w\.\-]+)@([\w\-]+)((\.(\w){2,3})+)$, and no line break at the end, which a "$" may let by: it is no part of an
// address.
bool IsValidEmail(std::string_view s_email) {
  const auto halves = Split(s_email, '@');
  if (halves.size() != 2 || !IsWord(halves[0], U"_.-")) return false;
  const auto labels = Split(halves[1], '.');
  const auto isEnding = [](const std::string& label) {
    return IsWord(label, U"_") && Length(label) >= 2 && Length(label) <= 3;
  };
  return labels.size() >= 2 && IsWord(labels[0], U"_-") && std::all_of(labels.begin() + 1, labels.end(), isEnding);
}

bool IncludeWhitespaceName(std::string_view s_name) { return Length(WithoutSpaces(s_name)) != Length(s_name); }

std::string GetExtractDigit(std::string_view s_target) {
  std::string digits(s_target);
  // Single bytes will do here, since no byte of a longer UTF-8 character falls in the ASCII range.
  std::erase_if(digits, [](char c) { return !IsDigit(c); });
  return digits;
}

std::string RemoveSpecialStr(std::string_view s_chkStr) { return KeepWords(s_chkStr, U""); }
std::string RemoveSpecialFileStr(std::string_view s_chkStr) {
  std::u32string kept = DecodeUtf8(s_chkStr);
  std::erase_if(kept, [](char32_t c) { return !IsDigit(c) && !IsAsciiLetter(c) && c != '_' && c != '-'; });
  return EncodeUtf8(kept);
}

std::string RemoveWhiteSpaceFileName(std::string_view s_filePath) {
  // Without a slash rfind gives npos, and npos + 1 wraps to 0, so the whole path is kept.
  return WithoutSpaces(s_filePath.substr(s_filePath.rfind('/') + 1));
}

uint32_t TextToUint(std::string_view s_msg) {
  const auto bytesOf = [](uint32_t unit) { return (unit >> 8) + (unit & 255); };
  uint32_t sum = 0;
  for (const char32_t c : DecodeUtf8(s_msg)) {
    // A character past U+FFFF counts as its surrogate pair: U+1F600 is D83D DE00, so it adds 216 +
    // 61 + 222 + 0 = 499.
    sum += c < 0x10000 ? bytesOf(c) : bytesOf(0xD800 + ((c - 0x10000) >> 10)) + bytesOf(0xDC00 + (c & 0x3FF));
  }
  return sum;
}

std::string UTF16ToTUF8(std::string_view s_utf16Str) {
  const Bytes bytes = ToBytes(s_utf16Str);
  // Each byte becomes the code point of the same value, so a byte from 0x80 up takes two bytes in
  // the result.
  return EncodeUtf8(std::u32string(bytes.begin(), bytes.end()));
}

std::string RepeatStr(std::string_view s_repeatDivide, int i_repeatCnt) {
  std::string text;
  for (int i = 0; i < i_repeatCnt; ++i) text += s_repeatDivide;
  return text;
}

std::string ToStringFromList(const std::vector<std::string>& list) { return Join(list, ","); }
std::string ConvertNewlineContent(std::string_view s_msg) { return Replace(s_msg, "\\n", "\n"); }

std::string ConvertVideoPlayTimeFormat(float f_duration) {
  const int seconds = WholeSeconds(f_duration);
  return Format("{0:00}:{1:00}:{2:00}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

std::string ConvertVideoPlayTimeFormatSimple(float f_duration) {
  const int seconds = WholeSeconds(f_duration);
  return Format("{0:00}:{1:00}", seconds / 60, seconds % 60);
}

std::string FormatJson(std::string_view json) {
  std::string out;
  int level = 0;
  const auto breakLine = [&](int change) {
    level += change;
    // The level has changed by now, so a closing bracket lines up with the line that opened it. A
    // stray one can make the level negative, which RepeatStr treats as no indent.
    out += '\n' + RepeatStr(INDENT_STRING, level);
  };
  while (!json.empty()) {
    // A string is taken whole, so brackets and commas inside it never reach the tests below.
    const std::string_view piece = json.substr(0, json[0] == '"' ? QuotedLength(json) : 1);
    json.remove_prefix(piece.size());
    if (piece == "}" || piece == "]") breakLine(-1);
    out += piece;
    if (piece == "{" || piece == "[") breakLine(+1);
    if (piece == ",") breakLine(0);
  }
  return out;
}

DateTime GetUTCTickTime(std::string_view s_includeCommaTicktime) {
  static constexpr uint64_t kTicksPerMillisecond = 10'000;
  // "10,000,000" is 1000 ms, one second past the start. Even the largest 64-bit count gives about
  // 1.8e15 ms, below 2^53, so the double further down holds it exactly.
  const auto ticks = ParseInt<uint64_t>(Replace(s_includeCommaTicktime, ",", ""));
  if (!ticks) throw std::invalid_argument("A tick count is not a number");
  // DateTime counts whole milliseconds, so the last four digits of the ticks have nowhere to go.
  return DateTime().AddMilliseconds(static_cast<double>(*ticks / kTicksPerMillisecond));
}

std::string ToEncrypt(std::string_view s_msg, ByteView byte_key, ByteView byte_iv) {
  if (byte_key.size() != 8) throw std::invalid_argument("StringUtil>ToEncrypt Exception: Key length must be 8 byte");
  try {
    return ToBase64(Encrypt(Cipher::DesCbc, ToBytes(s_msg), byte_key, byte_iv));
  } catch (const CipherError& error) {
    Log::Error(Format("StringUtil>ToEncrypt Exception :{0}", error.what()));
    return {};
  }
}

std::string ToDecrypt(std::string_view s_msg, ByteView byte_key, ByteView byte_iv) {
  try {
    // The steps of ToEncrypt in reverse, so it takes the same key and vector. Only a CipherError
    // ends in the empty text; other exceptions reach the caller.
    return ToText(Decrypt(Cipher::DesCbc, FromBase64(s_msg), byte_key, byte_iv));
  } catch (const CipherError& error) {
    Log::Error(Format("StringUtil>ToDecrypt Exception :{0}", error.what()));
    return {};
  }
}

}  // namespace Trovi::StringUtil
