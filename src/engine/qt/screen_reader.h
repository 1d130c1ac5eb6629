#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene_object.h"

// What is on the screen, as a person would see it. For whatever plays the app: tests, the tour, the monkey.
namespace engine::ScreenReader {

// An object or a text, with the part of its rectangle that no clip or window edge cuts off.
struct Shown {
  Ref<SceneObject> object;  // for a text, the object that it is part of
  std::string text;         // without markup
  Rect area;
};

// In drawing order; only those in and below `within`, when that is given.
std::vector<Shown> Texts(const SceneObject* within = nullptr);
// Nothing when the object is hidden, scrolled out of view, or not 2D.
std::optional<Shown> Locate(Ref<SceneObject> object);
// A point at which a finger would land on it and not on something in front of it.
std::optional<Vector2> ReachablePoint(const Shown& shown);

// Replaces the focused field's text, as the input method would. False when no field has the focus.
bool ReplaceTypedText(std::string_view text);
// Leaves a syllable under composition at the caret, as the input method does between keys.
bool Compose(std::string_view syllable);
// Sends a key through the window, as the keyboard would.
void PressEnter();
bool SavePicture(const std::string& file);

}  // namespace engine::ScreenReader
