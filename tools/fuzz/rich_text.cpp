// Text with colour and size tags, from a nickname, a notice or a table. Only the markup's own tags may reach Qt's rich
// text: every other "<" must come out escaped, so that no `<img>` or link slips through.

#include <cstdlib>
#include <string_view>

#include "engine/ui/markup.h"

namespace {

bool IsOwnTag(std::string_view at) {
  for (const std::string_view own : {"<font color=\"", "</font>", "<span style=\"font-size:", "</span>", "<br>"}) {
    if (at.starts_with(own)) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const engine::Markup markup = engine::ParseMarkup(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::string_view html = markup.html;
  for (size_t at = html.find('<'); at != std::string_view::npos; at = html.find('<', at + 1)) {
    if (!IsOwnTag(html.substr(at))) std::abort();
  }
  return 0;
}
