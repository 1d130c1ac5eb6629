#pragma once

#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace engine {
class Image;
}

namespace Trovi {

class QuarnoElasticScaleUGUI;

// What a gauge asks of one heart.
class IUIMainHeartObj {
 public:
  virtual ~IUIMainHeartObj() = default;
  virtual void Reset() = 0;
  virtual void UpdateHeartState(bool b_active) = 0;
  virtual void UpdateHeartPercentNPulse(float f_chargePercent) = 0;
  virtual void DisplayCharginEffect(float f_tweenTime) = 0;
};

// A heart that has not said how it looks: every call fails.
class UIMainHeartBaseObj : public Component, public IUIMainHeartObj {
 public:
  void Reset() override;
  void UpdateHeartState(bool b_active) override;
  void UpdateHeartPercentNPulse(float f_chargePercent) override;
  void DisplayCharginEffect(float f_tweenTime) override;
};

// One heart of the gauge: full or empty, filled part way with a bounce, or blinking while it charges.
class UIMainHeartObj final : public UIMainHeartBaseObj {
 public:
  void Reset() override;
  void UpdateHeartState(bool b_active) override;
  void UpdateHeartPercentNPulse(float f_chargePercent) override;
  void DisplayCharginEffect(float f_tweenTime) override;

  Ref<Image> ActiveHeart() const { return img_activeHeart; }

 private:
  void Awake() override;
  void StopTweens();

  Ref<Image> img_activeHeart;
  Ref<QuarnoElasticScaleUGUI> elasticScale;
  Tween _blink;
};

}  // namespace Trovi
