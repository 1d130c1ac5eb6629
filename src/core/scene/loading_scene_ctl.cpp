/*
 * Runs the one overlay that hides a scene switch. It is built from its prefab on first use; Awake
 * then finds the children, keeps the object across scenes and leaves it hidden. A switch calls
 * LaunchPanel(true), then UploadSceneBGTexture, then UpdateLoadingBar as the load goes on, and
 * LaunchPanel(false) at the end.
 */
#include "core/scene/loading_scene_ctl.h"

#include "core/sorting_order.h"
#include "engine/base/per_run.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

constexpr float kVeilOpacity = 0.3f;
constexpr double kVeilSeconds = 0.4;

}  // namespace

void FitCanvasToScreen(Canvas& canvas) { canvas.SetMatch(Canvas::Match::Fit); }

Ref<LoadingSceneCTL> LoadingSceneCTL::GetInstance() {
  auto& instance = PerRun<Ref<LoadingSceneCTL>>();
  if (!instance)
    instance = SceneObject::Instantiate("Prefabs/prefabs_loadingSceneProgress")->Require<LoadingSceneCTL>();
  return instance;
}

void LoadingSceneCTL::Awake() {
  img_curSceneCapture = Child<RawImage>("img_curSceneCapture");
  img_bg = Child("img_bg");
  img_loadPercentBar = Child<Slider>("img_loadPercentBar");
  label_loadingInfo = Child<Text>("label_loadingInfo");
  Object()->KeepAcrossScenes();
  GetComponent<Canvas>()->SetSortingOrder(SortingBand::kSceneSwitch);
  SetInit();
  LaunchPanel(false);
}

void LoadingSceneCTL::SetInit() {
  FitCanvasToScreen(*GetComponent<Canvas>());
  UpdateLoadingBar(0);
}

void LoadingSceneCTL::LaunchPanel(bool b_showFlag) {
  SetActive(b_showFlag);
  // Cleared on showing as well as on hiding, so a picture has to be uploaded after
  // LaunchPanel(true), never before it. Clearing on hiding also lets go of the overlay's hold on
  // the last picture.
  img_curSceneCapture->SetTexture(nullptr);
  if (b_showFlag) UpdateLoadingBar(0);
}

void LoadingSceneCTL::UploadSceneBGTexture(TexturePtr texture, const std::string& s_loadingMsg) {
  img_curSceneCapture->SetTexture(std::move(texture));
  label_loadingInfo->SetText(s_loadingMsg);
  // A fade left from an earlier switch would go on changing the opacity that is reset next.
  Tween::StopAll(img_bg);
  img_bg->SetOpacity(0);
  Tween::Fade(img_bg, kVeilOpacity, kVeilSeconds).SetEase(Ease::OutQuad);
}

void LoadingSceneCTL::UpdateLoadingBar(float f_loadPercent) { img_loadPercentBar->SetValue(f_loadPercent); }

float LoadingSceneCTL::GetLoadingProgressValue() const { return img_loadPercentBar->Value(); }

}  // namespace Trovi
