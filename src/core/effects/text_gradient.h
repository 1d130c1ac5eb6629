#pragma once

#include <string>

#include "core/motion/animation_curve.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Colours a text along a gradient, left to right or bottom to top, mixed with the text's own colour: across, each
// character takes the colour at its middle; down, the colour runs within each line too, where the template draws its
// letters in bands. The accessors change only the settings; the text takes them when it is next set. Template: a
// `GradientLabel`, `property var gradient: [[0, Theme.brand], [1, Theme.points]]`, `gradientType` ("Vertical"),
// `blendMode`
// ("Override", "Add") and `offset`.
class UITextGradient final : public Component {
 public:
  enum class Type { Horizontal, Vertical };
  enum class Blend { Override, Add, Multiply };

  Type GradientType() const { return _gradientType; }
  void SetGradientType(Type type) { _gradientType = type; }
  Blend BlendMode() const { return _blendMode; }
  void SetBlendMode(Blend mode) { _blendMode = mode; }
  float Offset() const { return _offset; }
  void SetOffset(float offset) { _offset = offset; }
  const ColorGradient& EffectGradient() const { return _effectGradient; }
  void SetEffectGradient(ColorGradient gradient) { _effectGradient = std::move(gradient); }

  // Shows the text in the gradient's colours: what rebuilds the text here, as setting a text does.
  void SetText(std::string text);

 private:
  // The colour that a character gets at that share of the way along the gradient's axis.
  Color ColorAt(float share, Color own) const;
  void Awake() override;
  void Start() override;
  void Rebuild();

  Type _gradientType = Type::Horizontal;
  Blend _blendMode = Blend::Multiply;
  float _offset = 0;
  ColorGradient _effectGradient;
  std::string _text;
};

}  // namespace Trovi
