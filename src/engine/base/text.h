#pragma once

#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8. Positions and counts here are in characters (code points), never in bytes.
namespace engine {

// Each broken sequence reads as one U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int Length(std::string_view text);
// Whatever lies outside the text is left out. Without a count it runs to the end.
std::string Substring(std::string_view text, int start, int count = -1);
std::string PadLeft(std::string_view text, int length, char fill = ' ');
std::string PadRight(std::string_view text, int length, char fill = ' ');

// White space includes the no-break and the ideographic space.
std::string Trim(std::string_view text);
std::string TrimStart(std::string_view text);
std::string TrimEnd(std::string_view text);
// Empty, or white space only.
bool IsBlank(std::string_view text);
// A letter, a decimal digit, a mark that joins the one before it, or a joining punctuation such as "_", of any script.
bool IsWordCharacter(char32_t c);

// Empty pieces are kept, so there is always at least one.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
inline std::vector<std::string> Split(std::string_view text, char separator) { return Split(text, {&separator, 1}); }
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
// Every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != text.npos; }

// Only ASCII letters have a case.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Everything but letters, digits and -._~ becomes %XX.
std::string PercentEscape(std::string_view text);
// A % without two hex digits stays as it is, and so does a +.
std::string PercentUnescape(std::string_view text);
// As forms are written: a + is a space.
std::string FormUnescape(std::string_view text);

}  // namespace engine
