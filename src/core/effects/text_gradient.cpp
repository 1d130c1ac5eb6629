#include "core/effects/text_gradient.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Opaque colours are written without their alpha.
std::string Hex(Color color) {
  const auto byte = [](float channel) { return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f); };
  const std::string rgb = Format("#{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
  return byte(color.a) == 255 ? rgb : rgb + Format("{0:X2}", byte(color.a));
}

// Enough that a band of a title is a few units tall.
constexpr size_t kBands = 32;

// Where the middle of each character, or band, lies between the ends of its text, as a share of the way.
float Share(size_t index, size_t count) {
  return count == 0 ? 0 : (static_cast<float>(index) + 0.5f) / static_cast<float>(count);
}

}  // namespace

void UITextGradient::Awake() {
  const SceneObject& object = *Object();
  if (object.Get("gradientType").AsString() == "Vertical") _gradientType = Type::Vertical;
  const std::string blend = object.Get("blendMode").AsString();
  if (blend == "Override") _blendMode = Blend::Override;
  if (blend == "Add") _blendMode = Blend::Add;
  _offset = object.Get("offset").AsFloat(_offset);
  if (const Json& keys = object.Get("gradient"); !keys.IsNull()) _effectGradient = ColorGradient::FromJson(keys);
}

void UITextGradient::Start() {
  if (_text.empty()) SetText(Object()->Require<Text>()->Value());
}

void UITextGradient::SetText(std::string text) {
  _text = std::move(text);
  Rebuild();
}

Color UITextGradient::ColorAt(float share, Color own) const {
  const Color g = _effectGradient.Evaluate(share - _offset);
  switch (_blendMode) {
    case Blend::Override:
      return g;
    case Blend::Add:
      return own + g;
    case Blend::Multiply:
      break;
  }
  return Times(own, g);
}

// A text is drawn from rich-text runs, with no vertices of its own to colour. Across, each character takes the colour
// of its middle's place in the widest line. Down, the text's template draws its letters again in bands, each in the
// colour of its middle's place between the bottom of the last line and the top of the first.
void UITextGradient::Rebuild() {
  const Ref<Text> text = Object()->Require<Text>();
  Object()->Set("gradientBands", Json::Array());  // the letters take their own colour back, to be read here
  const Color own = text->GetColor();
  if (_gradientType == Type::Vertical) {
    text->SetText(_text);
    Json bands = Json::Array();
    for (size_t band = 0; band < kBands; ++band) {
      bands.Push(ColorAt(Share(kBands - 1 - band, kBands), own).ToArgb());  // shares count from the bottom up
    }
    return Object()->Set("gradientBands", bands);
  }
  std::vector<std::u32string> lines;
  for (const std::string& line : Split(_text, '\n')) lines.push_back(DecodeUtf8(line));
  size_t widest = 0;
  for (const auto& line : lines) widest = std::max(widest, line.size());

  std::string shown;
  for (size_t row = 0; row < lines.size(); ++row) {
    if (row > 0) shown += '\n';
    for (size_t column = 0; column < lines[row].size(); ++column) {
      shown += Format("<color={0}>{1}</color>", Hex(ColorAt(Share(column, widest), own)),
                      EncodeUtf8(std::u32string_view(&lines[row][column], 1)));
    }
  }
  text->SetText(shown);
}

}  // namespace Trovi
