#pragma once

#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

// The modal "please wait" indicator, drawn above every open popup.
class ProgressLoading final : public Component {
 public:
  // The one that ordinary waits share.
  static Ref<ProgressLoading> GetInstance();
  static Ref<ProgressLoading> MakeNewInstance(std::string s_instanceName);
  // A hidden one from the pool, for a job that runs beside other waits. It is the caller's until HideProgress.
  static Ref<ProgressLoading> GetOtherInstance();

  Ref<ProgressLoading> ShowProgress(const std::string& s_msg = {}, bool b_showSlider = false, bool b_visibleBG = true);
  // A pooled indicator is never destroyed.
  void HideProgress(bool b_destroyInstance = false);
  void SetContentPosition(Vector3 v3_worldPos);
  // From 0 to 1.
  void SetProgressRatio(float f_value);

  // An indicator of the pool, and whether a job holds it.
  class INSTANCE_PROP {
   public:
    explicit INSTANCE_PROP(Ref<ProgressLoading> progressBar) : progressBar(std::move(progressBar)) {}

    bool _b_isUsed() const { return b_isUsed; }
    void Use() { b_isUsed = true; }
    // Frees the entry and hides its indicator.
    void CompleteUse();

    Ref<ProgressLoading> progressBar;

   private:
    bool b_isUsed = false;
  };

 private:
  void Awake() override;
  void Update() override;

  Ref<SceneObject> tran_content;
  Ref<SceneObject> uiProgressIconTran;
  Ref<Text> uiLabel;
  Ref<Slider> uiSlider;
  double f_rotateChkTime = 0;
};

}  // namespace Trovi
