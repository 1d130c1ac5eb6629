#pragma once

#include "main/older/panels/ui_main_popup_base.h"

namespace engine {
class ScrollView;
class Slider;
}  // namespace engine

namespace Trovi {

// The effect and music volumes. Cancel and exit undo what the sliders did; save stores both volumes.
class UIMainPopupSnd final : public UIMainPopupBase {
 public:
  bool IsChanged() const;

 private:
  void Awake() override;
  void AddEvent() override;
  void OnStartLaunchPanel() override;

  void Save();
  void CancelClicked();
  void RollBack();

  Ref<Slider> slider_snd;
  Ref<Slider> slider_bgSnd;
  Ref<Button> btn_cancel;
  Ref<Button> btn_save;
  float f_sndAtLaunch = 1;
  float f_bgSndAtLaunch = 1;
};

// An advert that scrolls itself into view when it opens.
class UIMainPopupAdver final : public UIMainPopupBase {
 private:
  void Awake() override;
  void OnStartLaunchPanel() override;
  void Update() override;

  // The kit's scroll view carries its own scrollbar, so the view stands for both.
  Ref<ScrollView> scrollRect;
};

// A sample of the spread video page. Once opened, its background stays opaque.
class UIMainPopupSpreadSample final : public UIMainPopupBase {
 public:
  void LaunchPanel(bool b_show) override { UIMainPopupBase::LaunchPanel(b_show); }

 private:
  void Awake() override;
  void OnStartLaunchPanel() override;
  void Update() override;
  Routine ScrollToTop();

  Ref<ScrollView> scroll_spread;
};

}  // namespace Trovi
