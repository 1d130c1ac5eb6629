#include "core/overlay/progress_loading.h"

#include <algorithm>

#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/utils.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

constexpr double kStepSeconds = 0.25;
constexpr float kStepDegrees = -22.5f;

struct Indicators {
  Ref<ProgressLoading> instance;
  std::vector<ProgressLoading::INSTANCE_PROP> a_progressList;
};

}  // namespace

// The shared indicator is renewed once it is gone, and a pooled one gone drops only its own entry: were the going of
// any one to forget them all, a wait still showing the shared indicator could never hide it.
Ref<ProgressLoading> ProgressLoading::GetInstance() {
  auto& all = PerRun<Indicators>();
  if (!all.instance || all.instance->Object()->IsDoomed()) all = {MakeNewInstance("ProgressLoadingObj")};
  return all.instance;
}

Ref<ProgressLoading> ProgressLoading::MakeNewInstance(std::string s_instanceName) {
  const auto popups = UIPopupManager::Instance();
  const auto object =
      SceneObject::Instantiate("Prefabs/Common/ProgressLoadingObj", popups ? popups->Object() : nullptr);
  object->SetName(std::move(s_instanceName));
  if (!popups) Utils::ChkAttachCanvas(object);
  // The engine keeps only top-level objects, so one under the popup manager or a scene's canvas goes with that scene.
  object->KeepAcrossScenes();
  return object->Require<ProgressLoading>();
}

Ref<ProgressLoading> ProgressLoading::GetOtherInstance() {
  auto& pool = PerRun<Indicators>().a_progressList;
  // An entry whose indicator went with its scene would otherwise be handed out dead, or stay in use for ever.
  std::erase_if(pool, [](const INSTANCE_PROP& entry) { return !entry.progressBar; });
  auto free = std::ranges::find(pool, false, &INSTANCE_PROP::_b_isUsed);
  if (free == pool.end()) {
    free = pool.insert(free, INSTANCE_PROP(MakeNewInstance(Format("progressBar_{0}", pool.size()))));
  }
  free->Use();
  return free->progressBar;
}

void ProgressLoading::INSTANCE_PROP::CompleteUse() {
  b_isUsed = false;
  if (progressBar) progressBar->SetActive(false);
}

void ProgressLoading::Awake() {
  tran_content = Child("obj_content");
  uiProgressIconTran = Child("obj_content/ProgressIcon");
  uiLabel = Child<Text>("obj_content/label");
  uiSlider = Child<Slider>("uiSlider");
  SetActive(false);
}

Ref<ProgressLoading> ProgressLoading::ShowProgress(const std::string& s_msg, bool b_showSlider, bool b_visibleBG) {
  SetActive(true);
  tran_content->SetLocalPosition({});
  uiSlider->SetActive(b_showSlider);
  SetProgressRatio(0);
  uiLabel->SetText(s_msg);
  Child("img_bg")->SetActive(b_visibleBG);
  f_rotateChkTime = 0;

  // No render camera is handed over: canvases here draw straight into the window, in their sorting order.
  // From the bottom each time, or it would creep upwards with every wait and cover the notices that open during one.
  const auto canvas = GetComponent<Canvas>();
  canvas->SetSortingOrder(UIPopupManager::START_SORT_ORDER);
  PopupListManager::GetInstance()->UpdateHighestDepth(canvas);
  return this;
}

void ProgressLoading::HideProgress(bool b_destroyInstance) {
  auto& pool = PerRun<Indicators>().a_progressList;
  const auto entry = std::ranges::find_if(pool, [&](const INSTANCE_PROP& each) { return each.progressBar == this; });
  if (entry != pool.end()) return entry->CompleteUse();
  SetActive(false);
  if (b_destroyInstance) Object()->Destroy();
}

void ProgressLoading::SetContentPosition(Vector3 v3_worldPos) { tran_content->SetPosition(v3_worldPos); }

void ProgressLoading::SetProgressRatio(float f_value) { uiSlider->SetValue(f_value); }

void ProgressLoading::Update() {
  f_rotateChkTime += Time::Delta();
  if (f_rotateChkTime <= kStepSeconds) return;
  f_rotateChkTime -= kStepSeconds;
  uiProgressIconTran->SetLocalRotation(uiProgressIconTran->LocalRotation() * Quaternion::Euler({0, 0, kStepDegrees}));
}

}  // namespace Trovi
