#include "engine/ui/text.h"

#include "engine/ui/markup.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// The values of the item's textFormat. Styled is cheaper than Rich and can elide, but knows no sizes.
enum class Text::Drawing { Plain = 0, Rich = 1, Styled = 4 };

std::string Text::Value() const {
  const std::string markup = Object()->Get("markup").AsString();
  return markup.empty() ? Object()->Get("text").AsString() : markup;
}

void Text::SetText(std::string_view text) {
  if (text.find('<') == std::string_view::npos) return SetPlainText(text);
  const Markup markup = ParseMarkup(text);
  if (markup.html.empty()) {
    Show(markup.plain, Drawing::Plain);
  } else {
    Show(markup.html, markup.hasSizes ? Drawing::Rich : Drawing::Styled);
  }
  Object()->Set("markup", text);
}

void Text::SetPlainText(std::string_view text) {
  Show(text, Drawing::Plain);
  if (!Object()->Get("markup").AsString().empty()) Object()->Set("markup", "");
}

void Text::Show(std::string_view text, Drawing drawing) {
  const int format = static_cast<int>(drawing);
  if (Object()->Get("textFormat").AsInt() != format) {
    Object()->Set("text", "");  // the old text must never be read in the new format
    Object()->Set("textFormat", format);
  }
  Object()->Set("text", text);
}

Color Text::GetColor() const { return Color::FromArgb(Object()->Get("color").AsString()); }
void Text::SetColor(Color color) { Object()->Set("color", color.ToArgb()); }
int Text::FontSize() const { return Object()->Get("size").AsInt(); }
void Text::SetFontSize(int size) { Object()->Set("size", size); }

Vector2 Text::PreferredSize() const { return Object()->Require<RectTransform>()->PreferredSize(); }

int Text::LineCount() const {
  PreferredSize();  // brings the layout up to date
  return Object()->Get("lineCount").AsInt();
}

}  // namespace engine
