/*
 * Drives an object's opacity from 0 to 1 with one tween, started by enabling the component.
 */
#include "main/older/rolling/ui_alpha_fade_in.h"

namespace Trovi {

void UIAlphaFadeIn::Awake() {
  _seconds = Object()->Get("fadeSeconds").AsDouble(0.5);
  // Hidden until the first fade.
  Object()->SetOpacity(0);
  SetEnabled(false);
}

void UIAlphaFadeIn::OnEnable() { Restart(); }

void UIAlphaFadeIn::OnDisable() { _fade.Stop(); }

void UIAlphaFadeIn::Restart() {
  // A fade still running is stopped first, or both would set the opacity.
  _fade.Stop();
  Object()->SetOpacity(0);
  _fade = Tween::Run(this, _seconds, {this, [this](float value) { Object()->SetOpacity(value); }})
              .IgnoreTimeScale()
              .OnComplete({this, [this] { SetEnabled(false); }});
}

}  // namespace Trovi
