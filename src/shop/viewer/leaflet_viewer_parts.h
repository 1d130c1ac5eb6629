#pragma once

#include <string>
#include <vector>

#include "engine/scene/routine.h"
#include "engine/scene/scene_object.h"
#include "platform/prelude.h"

namespace Trovi {

// What the two leaflet viewers share: the turning loading indicator, the picture's pop-in and the celebration effects.
namespace LeafletViewer {

inline constexpr double kIndicatorStepSeconds = 0.0625;
inline constexpr float kIndicatorStepDegrees = -22.5f;  // sixteen steps a turn

// Turns the indicator a step at a time until it is stopped.
Routine TurnIndicator(Ref<SceneObject> indicator);
// The alpha of a graphic, its colour kept.
void ChangeColorAlpha(const Ref<SceneObject>& graphic, float alpha);
// The picture shows with its elastic bounce, the backdrop goes; the address itself is not downloaded.
void ShowFullImage(const Ref<SceneObject>& picture, const Ref<SceneObject>& backdrop, const std::string& imageURL);
void ShowEffects(const std::vector<Ref<SceneObject>>& effects, bool shown);
// Every child of `holder`, which the templates use as the list of celebration effects.
std::vector<Ref<SceneObject>> EffectsIn(const Ref<SceneObject>& holder);

}  // namespace LeafletViewer
}  // namespace Trovi
