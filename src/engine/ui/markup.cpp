/*
 * Turns text with color and size tags into plain text and HTML in a single pass. Parse takes
 * either a tag or a run of text from the front: Apply changes the stacks of open colors and sizes,
 * and Write emits the run wrapped in the top of each stack. What Apply turns down is written as
 * ordinary text. A Parser serves for one Parse, since its result is moved out at the end.
 */
#include "engine/ui/markup.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

#include "engine/base/color.h"

namespace engine {
namespace {

constexpr size_t kLongestTag = 32;
constexpr int kLargestSize = 400;

// What follows "name=" in a tag, without its double or single quotes.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view prefix) {
  if (!tag.starts_with(prefix)) return std::nullopt;
  tag.remove_prefix(prefix.size());
  // The length check keeps a lone quote from counting as both the opening and the closing one.
  const bool quoted = tag.size() >= 2 && (tag.front() == '"' || tag.front() == '\'') && tag.back() == tag.front();
  return quoted ? tag.substr(1, tag.size() - 2) : tag;
}

std::optional<int> ParseSize(std::string_view text) {
  int size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  // The whole text must be a positive number, so "40px", "0" and "-5" are refused, as is a number
  // too big for an int. One that fits but is too large, such as 900, is lowered to 400.
  if (error != std::errc() || end != text.data() + text.size() || size <= 0) return std::nullopt;
  return std::min(size, kLargestSize);
}

// Styles every run of text on its own, so the result is well formed however the tags overlap.
class Parser {
 public:
  Markup Parse(std::string_view text) {
    while (!text.empty()) {
      // The closing bracket must lie within the first 32 bytes, counted from the opening one;
      // otherwise the bracket is text.
      const size_t end = text.front() == '<' ? text.substr(0, kLongestTag).find('>') : std::string_view::npos;
      if (end != std::string_view::npos && Apply(text.substr(1, end - 1))) {
        text.remove_prefix(end + 1);
        _hasTags = true;
      } else {
        // The search starts at 1 so that a "<" that opened no tag is written with its run. Each
        // pass thus takes at least one byte and the loop ends.
        const std::string_view run = text.substr(0, text.find('<', 1));
        Write(run);
        text.remove_prefix(run.size());
      }
    }
    if (!_hasTags) _result.html.clear();
    return std::move(_result);
  }

 private:
  template <class T>
  static bool Push(std::vector<T>& stack, std::optional<T> value) {
    // A value that failed to parse pushes nothing and returns false, which leaves the tag in the
    // text.
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  template <class T>
  static bool Pop(std::vector<T>& stack) {
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
  }

  bool Apply(std::string_view tag) {
    if (tag == "/color") return Pop(_colors);
    if (tag == "/size") return Pop(_sizes);
    if (const auto color = ValueOf(tag, "color=")) return Push(_colors, Color::Parse(*color));
    if (const auto size = ValueOf(tag, "size=")) return Push(_sizes, ParseSize(*size));
    return false;
  }

  // Wrappers open and close within the run. If a color opens, then a size, and the color closes
  // first, the text after it gets only the size and the HTML still nests.
  void Write(std::string_view run) {
    std::string& html = _result.html;
    if (!_colors.empty()) html += "<font color=\"" + _colors.back().ToArgb() + "\">";
    if (!_sizes.empty()) html += "<span style=\"font-size:" + std::to_string(_sizes.back()) + "px\">";
    for (const char each : run) WriteEscaped(each);
    if (!_sizes.empty()) html += "</span>";
    if (!_colors.empty()) html += "</font>";
    _result.hasSizes |= !_sizes.empty();
  }

  void WriteEscaped(char each) {
    // Read before the new character is appended. The start of the text counts as a line start, so
    // a leading space is kept, and plain carries over from run to run, so a double space split by
    // a tag is kept too.
    const char previous = _result.plain.empty() ? '\n' : _result.plain.back();
    _result.plain += each;
    if (each == '<') {
      _result.html += "&lt;";
    } else if (each == '>') {
      _result.html += "&gt;";
    } else if (each == '&') {
      _result.html += "&amp;";
    } else if (each == '\n') {
      _result.html += "<br>";
    } else if (each == ' ' && (previous == ' ' || previous == '\n')) {
      _result.html += "&nbsp;";  // would otherwise be dropped
    } else {
      _result.html += each;
    }
  }

  Markup _result;
  std::vector<Color> _colors;
  std::vector<int> _sizes;
  bool _hasTags = false;
};

}  // namespace

Markup ParseMarkup(std::string_view text) { return Parser().Parse(text); }

}  // namespace engine
