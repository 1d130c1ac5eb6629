#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/random.h"
#include "engine/base/reflect.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Camera;
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

// Small things that most screens need. Barcodes are in barcode.h.
namespace Trovi::Util {

// Text.

// Only "true", exactly.
inline bool ToBoolean(std::string_view flag) { return flag == "true"; }
// "999", "1.9K", "12K", "1.2M": cut, never rounded.
std::string NumberSymbol(uint64_t num);
// "1,234,567"
std::string GetMoneyString(uint64_t moneyCount);
// "03:07"; the first drops whole hours, the second counts them as minutes.
std::string GetMinuteSecond(int second);
std::string TimeToString(float secondTime);
// "255,128,0,255" and "255,128,0"; anything else is black. So is a part that is no whole number from 0 to 255, which
// would otherwise throw out of the screen that asked.
Color StringToColorRGBA(std::string_view colorValue);
Color StringToColorRGB(std::string_view colorValue);

// Angles and places, in degrees.

// Metres on the WGS-84 ellipsoid. One pass of Vincenty's formula, so up to 0.34 % short of the true distance.
double distance(double P1_latitude, double P1_longitude, double P2_latitude, double P2_longitude);
// The initial bearing on a sphere, cut to whole degrees. 0 for equal points, where the formula divides zero by zero:
// the NaN made an integer would be undefined. A cosine that rounding carries past ±1 counts as ±1, or a way due south
// would have no bearing either.
int16_t bearingP1toP2(double P1_latitude, double P1_longitude, double P2_latitude, double P2_longitude);
constexpr double deg2rad(double deg) { return deg * kPi / 180; }
constexpr double rad2deg(double rad) { return rad * 180 / kPi; }
constexpr float Lerp(float a, float b, float lerpFactor) { return b * lerpFactor + (1 - lerpFactor) * a; }
// Between two headings, the short way round.
float LerpDegrees(float a, float b, float lerpFactor);
// 1 when the target lies to the right, -1 to the left.
int AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up);
// The turn to the right, from 0 to 360.
float ContAngle(Vector3 fwd, Vector3 targetDir);
// From the middle of the canvas.
Vector2 WorldToCanvas(Ref<RectTransform> canvasTransform, Vector3 world_position, Ref<Camera> camera);

// The scene tree. For a child that must be there, Component::Child says so when it is not.

// The child of that name, or the end of a path "A/B" of such children; null when there is none.
Ref<SceneObject> DirectChild(Ref<SceneObject> parent, std::string_view path);

// T is SceneObject or a component. An object's own children come before anything deeper, and a child of that name
// without a T ends the search below that object.
template <class T = SceneObject>
Ref<T> GetChildObject(Ref<SceneObject> trans, std::string_view name) {
  if (const Ref<SceneObject> named = DirectChild(trans, name)) {
    if constexpr (std::same_as<T, SceneObject>) {
      return named;
    } else {
      return named->GetComponent<T>();
    }
  }
  for (const auto& child : trans->Children()) {
    if (const Ref<T> found = GetChildObject<T>(child, name)) return found;
  }
  return nullptr;
}

// The node's own T, else its first descendant's.
template <class T>
Ref<T> GetComponentInChildren(Ref<SceneObject> trans) {
  return trans->GetComponentInChildren<T>();
}

// Of the nearest ancestor of that name that has one.
template <class T>
Ref<T> GetParentObject(Ref<SceneObject> trans, std::string_view name) {
  for (Ref<SceneObject> above = trans->Parent(); above; above = above->Parent()) {
    if (above->Name() == name && above->GetComponent<T>()) return above->GetComponent<T>();
  }
  return nullptr;
}

// Appends every descendant of that name.
void GetAllChildTransform(Ref<SceneObject> trans, std::string_view name, SceneObject::List& objectList);
// Adds, by name, every descendant whose template says that `tag`; a name that is there already stays.
void GetTagChildObject(Ref<SceneObject> trans, std::string_view tag,
                       std::map<std::string, Ref<SceneObject>>& transformList);
// The layer of the colliders: the engine keeps a layer nowhere else, as only ray picks read one.
void SetLayer(Ref<SceneObject> trans, const std::string& newLayer, bool childApply);
void SetParentWithReset(Ref<SceneObject> parent, Ref<SceneObject> t);

// One slot for each name, null where there is no such control. The handler gets the button's name or the toggle's
// index in `names`. The caller names its handler, since the engine delivers nothing to a method by its name.
std::vector<Ref<Button>> AddButtonListener(Ref<SceneObject> parent, const std::vector<std::string>& names,
                                           Callback<void(const std::string&)> ButtonClick);
std::vector<Ref<Toggle>> AddToggleListener(Ref<SceneObject> parent, const std::vector<std::string>& names,
                                           Callback<void(int)> ToggleChanged);

// The element's width, and the height that the message takes when wrapped to it.
Vector2 GetTextSize(Ref<Text> text, std::string_view message);

// The rest.

// The footprint effect of a kind: there is none.
inline std::string GetFootEffect(int /*type*/) { return {}; }

// Appends the files that match a pattern such as "*.mp4", then those of each sub-folder. Errors are logged.
void DirSearch(const std::string& sDir, std::vector<std::string>& fileNameList, const std::string& option);

template <Reflected T>
Json GetFieldValue(const T& obj, std::string_view fieldName) {
  return ToJson(obj)[fieldName];
}

template <class T>
void ShuffleArray(std::vector<T>& array) {
  for (int i = static_cast<int>(array.size()) - 1; i > 0; --i) std::swap(array[i], array[Random::Range(0, i + 1)]);
}

}  // namespace Trovi::Util
