#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"
#include "records/wallet.h"

namespace engine {
class Button;
}

namespace Trovi {

class ElasticScaleBase;

// A popup or step of the older wallet: it zooms in over its dimmed background in half a second, and its exit button
// and the back key close it. Its template names "img_bg" (the dim) and, where it has them, "btn_exit" and an elastic
// scale on "Content".
class UIWalletPopupBase : public Component {
 public:
  static constexpr double kShowSeconds = 0.5;
  static constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";
  static constexpr char kWarningSound[] = "Sounds/Common/WarningSnd";

  virtual void LaunchPanel(bool b_showFlag);
  // Fills the popup at each opening, on the first frame of its entrance.
  virtual void SetStage() {}
  // Hands the popup one row of the wallet history.
  virtual void DataProvider(const API::GetWalletHistoryListResponse::Data& /*data*/) {}
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);

  // Hides it at once, leaving the back-key stack as it is.
  void Deactivate();
  bool IsShown() const;

 protected:
  void Awake() final { Wake(); }
  // Finds the parts and registers the handlers; every override calls the base first. It runs once, at the first
  // activation or the first LaunchPanel, whichever comes first, so that what a popup is handed as it opens lands.
  virtual void AddEvent();
  static void PlayClick();

  Ref<SceneObject> img_bg;
  Ref<Button> btn_exit;
  Ref<ElasticScaleBase> elasticScale;
  float f_bgInitAlpha = 1;

 private:
  void Wake();
  void Step(float value);

  bool _woken = false;
  bool _entered = false;
};

}  // namespace Trovi
