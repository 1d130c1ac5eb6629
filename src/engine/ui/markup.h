#pragma once

#include <string>
#include <string_view>

namespace engine {

// Text with <color=#RRGGBB>…</color> and <size=40>…</size> tags, values bare or in double or single quotes, made
// safe to draw. Any other tag, a tag with a bad value and a closing tag that closes nothing are ordinary text. A tag
// left open runs to the end.
struct Markup {
  std::string plain;  // without the tags
  std::string html;   // everything but the tags escaped; empty when there are none
  bool hasSizes = false;
};

Markup ParseMarkup(std::string_view text);

}  // namespace engine
