/*
 * Shows one heart through its image, with the charge in the fill amount and the blink in the
 * colour's alpha. The base class throws from each of its four calls, and UIMainHeartObj overrides
 * them all.
 */
#include "main/older/hearts/ui_main_heart_obj.h"

#include <stdexcept>

#include "core/motion/elastic_motion.h"
#include "engine/base/color.h"
#include "engine/ui/image.h"

namespace Trovi {

namespace {
[[noreturn]] void NotImplemented() { throw std::logic_error("Be implement it"); }
}  // namespace

void UIMainHeartBaseObj::Reset() { NotImplemented(); }
void UIMainHeartBaseObj::UpdateHeartState(bool) { NotImplemented(); }
void UIMainHeartBaseObj::UpdateHeartPercentNPulse(float) { NotImplemented(); }
void UIMainHeartBaseObj::DisplayCharginEffect(float) { NotImplemented(); }

void UIMainHeartObj::Awake() {
  img_activeHeart = Child<Image>("img_activeHeart");
  elasticScale = GetComponent<QuarnoElasticScaleUGUI>();
}

void UIMainHeartObj::StopTweens() {
  _blink.Stop();
  Tween::StopAll(this);
}

void UIMainHeartObj::Reset() {
  // The blink has to stop before the colour is set, or its next step would make the heart part
  // transparent again. The fill stays as it was.
  StopTweens();
  img_activeHeart->SetColor(Color::White());
}

void UIMainHeartObj::UpdateHeartState(bool b_active) { img_activeHeart->SetFillAmount(b_active ? 1.f : 0.f); }

void UIMainHeartObj::UpdateHeartPercentNPulse(float f_chargePercent) {
  img_activeHeart->SetFillAmount(f_chargePercent);
  elasticScale->StopButtonAni();
  elasticScale->PlayButtonAni(-1, -1, -1, 1);
}

void UIMainHeartObj::DisplayCharginEffect(float f_tweenTime) {
  StopTweens();
  // This loop has no end of its own: it runs until Reset or another call here stops it.
  _blink = Tween::Value(this, 0.f, 1.f, f_tweenTime,
                        [image = img_activeHeart](float alpha) { image->SetColor(Color::White().WithAlpha(alpha)); })
               .SetEase(Ease::OutSine)
               .SetLoops(Tween::kForever, Tween::Loop::PingPong);
}

}  // namespace Trovi
