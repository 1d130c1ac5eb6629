#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/easing.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Camera;
class Canvas;
class InputField;
}  // namespace engine

// Helpers of the video screens.
namespace Trovi::Utils {

// From `start` to `end` as `value` goes from 0 to 1. Only `linear` stops at the ends.
inline float linear(float start, float end, float value) { return Lerp(start, end, value); }
template <Ease kEase>
float Between(float start, float end, float value) {
  return LerpUnclamped(start, end, EasedUnclamped(kEase, value));
}
inline constexpr auto easeInQuad = Between<Ease::InQuad>;
inline constexpr auto easeOutQuad = Between<Ease::OutQuad>;
inline constexpr auto easeInOutQuad = Between<Ease::InOutQuad>;
inline constexpr auto easeInSine = Between<Ease::InSine>;
inline constexpr auto easeOutSine = Between<Ease::OutSine>;
inline constexpr auto easeInOutSine = Between<Ease::InOutSine>;
inline constexpr auto easeInExpo = Between<Ease::InExpo>;
inline constexpr auto easeOutExpo = Between<Ease::OutExpo>;
inline constexpr auto easeInOutExpo = Between<Ease::InOutExpo>;
inline constexpr auto easeOutCirc = Between<Ease::OutCirc>;
inline constexpr auto easeInOutCirc = Between<Ease::InOutCirc>;
inline constexpr auto easeInBounce = Between<Ease::InBounce>;
inline constexpr auto easeOutBounce = Between<Ease::OutBounce>;
inline constexpr auto easeInOutBounce = Between<Ease::InOutBounce>;
inline constexpr auto easeInBack = Between<Ease::InBack>;
inline constexpr auto easeOutBack = Between<Ease::OutBack>;
inline constexpr auto easeInOutBack = Between<Ease::InOutBack>;

// The line through (min, minValue) and (max, maxValue) at `cur`; 0 where that is undefined.
float ReturenEquation(float min, float minValue, float max, float maxValue, float cur);
// The same, held between the two values; always minValue when that is the greater.
float ReturenEquationClamp(float min, float minValue, float max, float maxValue, float cur);

// Whether the ray through the pointer meets the object's collider, even behind others. A collider here carries one
// named layer, so the layer's name stands for the mask; an empty one takes any.
bool ChkRaycastHit(Ref<Camera> camera, Ref<SceneObject> tran, float f_distance, std::string_view layer = {});
bool ChkRaycastHit(Ref<Camera> camera, const SceneObject::List& trans, float f_distance, std::string_view layer = {});
// Its descendants count too.
bool ChkRaycastHitParent(Ref<Camera> camera, Ref<SceneObject> parentTran, float f_distance,
                         std::string_view layer = {});
// Each object itself, in order, as ChkRaycastHit asks.
bool ChkRaycastHitParent(Ref<Camera> camera, const SceneObject::List& parentTrans, float f_distance,
                         std::string_view layer = {});

// Unless its root is a canvas, moves the object below the canvas whose `tag` is "UICanvas", or else the first one.
void ChkAttachCanvas(Ref<SceneObject> curTran);
void AssignCanvasScalerMatch(Ref<Canvas> canvas);
// The screen's width in the units that an object under a canvas moves in, however the canvas is scaled: what a panel
// slides by to start or end just off the screen.
float ScreenWidthInUnits(const SceneObject& object);
// Starts editing; a moment later, if `obj_relative` still lives, puts the caret at the end.
void SetFocusInputField(Ref<InputField> inputField, Ref<SceneObject> obj_relative = nullptr);
bool IsInputFieldFocusedUGUI();
// Guards against a double tap.
void BtnDelayEnable(Ref<Component> btn, float f_delay);
// Whether something pressable lies between the touched object and the list's item, the item itself not counted.
bool HasOtherInteractTouch(Ref<SceneObject> tran_touch, Ref<SceneObject> tran_chkTarget);

// "1,0.5,0"; throws std::invalid_argument for anything else.
Color ToParseColor(std::string_view s_color);
// For the video log.
std::string GetSystemInfo();

}  // namespace Trovi::Utils
