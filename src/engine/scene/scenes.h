#pragma once

#include <memory>
#include <string>

#include "engine/base/callback.h"

namespace engine {

// A scene on its way in.
class SceneLoad {
 public:
  // Stops at 0.9 until activation is allowed, and is 1 once the scene has replaced the old one.
  float Progress() const { return _progress; }
  bool IsDone() const { return _progress >= 1; }
  void AllowActivation() { _mayActivate = true; }

 private:
  friend class Scenes;
  std::string _name;
  float _progress = 0;
  bool _mayActivate = true;
};

// A scene is the template assets/scenes/<name>.qml. Loading one destroys every top-level object that is not marked
// KeepAcrossScenes, and then makes the children of the template's root the new top-level objects.
class Scenes {
 public:
  enum class Activation { WhenLoaded, HeldBack };

  static bool Exists(const std::string& name);
  // The switch happens between two frames, never inside this call. A missing scene logs a fault and gives an empty one.
  static std::shared_ptr<SceneLoad> Load(std::string name, Activation activation = Activation::WhenLoaded);
  // Starts compiling a scene that is to come, off the frames, so that its load need not wait for that. A missing one
  // is left to its load to report.
  static void Prepare(const std::string& name);
  static const std::string& CurrentName();
  // A scene asked for has not replaced the current one yet.
  static bool IsLoading();
  // How many scenes have come in so far: a scene loaded again over itself keeps its name but not this.
  static int Arrivals();
  // After the new scene's objects have woken.
  static Event<void(const std::string&)>& OnLoaded();

  // For the frame loop.
  static void AdvanceLoads();
};

}  // namespace engine
