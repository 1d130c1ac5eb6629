/*
 * Holds stateless helpers for the screens: linear interpolation, finding a canvas for an object,
 * focus and button delays, a search for pressable objects under a touch, and colour parsing. Both
 * delayed helpers go through CallLater, where a tween bound to an owner keeps the time. The rest
 * finish their work within the call.
 */
#include "core/util/utils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/scene/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/input_field.h"
#include "platform/device_profile.h"

namespace Trovi::Utils {
namespace {

// Unlike Component::After, it also runs while its owner is hidden.
void CallLater(const Tracked* owner, double seconds, Action action) {
  // The tween has no step function; it is only a timer whose completion runs the action.
  Tween::Run(owner, seconds, nullptr).OnComplete(std::move(action));
}

bool IsPressable(Ref<SceneObject> object) {
  return std::ranges::any_of(object->Components(),
                             [](const auto& component) { return dynamic_cast<PressHandler*>(component.Get()); });
}

}  // namespace

float ReturenEquation(float min, float minValue, float max, float maxValue, float cur) {
  // From (0, 0.3) to (4, 0) the slope is -0.075, so cur 1 gives 0.225. With min and max both 0,
  // the infinite slope times 0 is NaN, which the last line turns into 0.
  const float slope = (maxValue - minValue) / (max - min);
  const float value = slope * cur + (minValue - slope * min);
  return std::isnan(value) ? 0 : value;
}

float ReturenEquationClamp(float min, float minValue, float max, float maxValue, float cur) {
  // The 0 that stands for NaN is clamped too: between 2 and 5 it comes out as 2.
  return std::max(minValue, std::min(maxValue, ReturenEquation(min, minValue, max, maxValue, cur)));
}

void ChkAttachCanvas(Ref<SceneObject> curTran) {
  Ref<SceneObject> root = curTran;
  while (root->Parent()) root = root->Parent();
  // Only the topmost ancestor is asked, which is the object itself when it has no parent.
  if (root->GetComponent<Canvas>()) return;

  auto canvases = SceneObject::FindAllAnywhere<Canvas>();
  // A canvas inside the object itself would make the object its own ancestor.
  std::erase_if(canvases, [&](const auto& canvas) { return canvas->Object()->IsInside(curTran); });
  if (canvases.empty()) return Log::Warning("Utils>ChkAttachCanvas>Sho Exception attach canvas not found !");
  const auto tagOf = [](const auto& canvas) { return canvas->Object()->Get("tag").AsString(); };
  const auto tagged = std::ranges::find(canvases, "UICanvas", tagOf);
  curTran->SetParent((tagged == canvases.end() ? canvases.front() : *tagged)->Object());
}

void AssignCanvasScalerMatch(Ref<Canvas> canvas) {
  // A screen of ratio 0.5 against a reference of 0.6 is narrower and matches by width; equal
  // ratios match by height.
  const bool narrower = Screen::Size().x / Screen::Size().y < Canvas::kReferenceSize.x / Canvas::kReferenceSize.y;
  canvas->SetMatch(narrower ? Canvas::Match::Width : Canvas::Match::Height);
}

void SetFocusInputField(Ref<InputField> inputField, Ref<SceneObject> obj_relative) {
  static constexpr double kCaretDelay = 0.2;
  inputField->Focus();
  CallLater(obj_relative ? obj_relative : inputField->Object(), kCaretDelay, {inputField, &InputField::MoveCaretToEnd});
}

float ScreenWidthInUnits(const SceneObject& object) {
  const Ref<Canvas> canvas = object.GetComponentInParent<Canvas>();
  // 1080 pixels at a scale factor of 2 are 540 units; without a canvas above it, a pixel counts as
  // a unit.
  return Screen::Size().x / (canvas ? canvas->ScaleFactor() : 1.f);
}

bool IsInputFieldFocusedUGUI() { return InputField::Focused() != nullptr; }

void BtnDelayEnable(Ref<Component> btn, float f_delay) {
  btn->SetEnabled(false);
  // Owned by the component, so that stopping the object's tweens cannot leave the button dead.
  CallLater(btn, f_delay, {btn, [btn] { btn->SetEnabled(true); }});
}

bool HasOtherInteractTouch(Ref<SceneObject> tran_touch, Ref<SceneObject> tran_chkTarget) {
  if (tran_touch == tran_chkTarget) return false;
  // The walk ends, untested, at the node whose parent is the target. With list, item, button and
  // label nested in that order, a touch on the label tests the label and the button but not the
  // item.
  for (Ref<SceneObject> node = tran_touch; node && node->Parent() != tran_chkTarget; node = node->Parent()) {
    if (IsPressable(node)) return true;
  }
  return false;
}

Color ToParseColor(std::string_view s_color) {
  const auto parts = Split(s_color, ',');
  const auto channel = [&](size_t index) {
    // A missing part and one that does not parse both end as nullopt, so one check covers them.
    const auto value = index < parts.size() ? ParseFloat(parts[index]) : std::nullopt;
    if (!value) throw std::invalid_argument("A colour needs three numbers");
    return *value;
  };
  return {channel(0), channel(1), channel(2)};
}

// "devideType" is the spelling that the log server knows.
std::string GetSystemInfo() {
  const DeviceProfile& device = Use<DeviceProfile>();
  return Format(
      " deviceModel:{0} devideType:{1} graphicMemorySize:{2} systemMemory:{3} npotSupport:{4} supportsAudio:{5}",
      device.deviceModel, device.deviceType, device.graphicsMemoryMB, device.systemMemoryMB, device.npotSupport,
      device.supportsAudio);
}

}  // namespace Trovi::Utils
