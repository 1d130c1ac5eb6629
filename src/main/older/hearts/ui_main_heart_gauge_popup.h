#pragma once

#include <vector>

#include "core/popup/ui_popup_base.h"

namespace Trovi {

class UIHeartSystem;
class UIMainHeartObj;

// Carries the heart gauge on the older main screen: three hearts that fill as they charge, and a heart to spend.
class UIMainHeartGaugePopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();

 private:
  void OnDestroy() override;
  void Update() override;

  void Refresh();
  void HeartAdded();

  Ref<UIHeartSystem> _hearts;
  std::vector<Ref<UIMainHeartObj>> _heartObjs;
  int32_t _shownCount = -1;
};

}  // namespace Trovi
