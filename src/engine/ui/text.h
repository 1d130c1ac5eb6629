#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/scene/component.h"

namespace engine {

// The kit's Label and whatever is built on it.
class Text : public Component {
 public:
  // As it was set, tags included.
  std::string Value() const;
  // Understands <color> and <size>, and shows anything else as it stands.
  void SetText(std::string_view text);
  // Understands no tags: for what other people wrote.
  void SetPlainText(std::string_view text);

  Color GetColor() const;
  void SetColor(Color color);
  int FontSize() const;
  void SetFontSize(int size);

  // The width on one line, and the height when wrapped to the present width.
  Vector2 PreferredSize() const;
  float PreferredWidth() const { return PreferredSize().x; }
  float PreferredHeight() const { return PreferredSize().y; }
  int LineCount() const;

 private:
  enum class Drawing;
  void Show(std::string_view text, Drawing drawing);
};

}  // namespace engine
