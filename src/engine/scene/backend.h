#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/scene/visual.h"

namespace engine {

class Texture;

// What the engine needs of whatever draws it. Screen points are window pixels from the lower left corner.
class Backend {
 public:
  virtual ~Backend() = default;

  // The folder that resource paths are relative to.
  virtual std::string AssetFolder() const = 0;

  virtual bool HasTemplate(std::string_view path) const = 0;
  // Aside, a template compiles off the frames, which go on meanwhile; at once, before the call returns, where nothing
  // would be drawn until it is there.
  enum class Compiling { Aside, AtOnce };
  // Starts compiling a template, or compiles it; true once that has ended, well or not.
  virtual bool Preload(std::string_view path, Compiling compiling) = 0;
  // Nothing, after logging a fault, when the template is missing or wrong.
  virtual std::optional<Blueprint> Build(std::string_view path) = 0;
  // Builds a template a slice at a time over the frames to come (see BuildSome), and hands it over once it is whole;
  // nothing after a fault. Where a run must repeat exactly it is built at once.
  virtual void BuildLater(std::string_view path, Callback<void(std::optional<Blueprint>&)> built) = 0;
  // Gives the templates under way this frame's slice of time.
  virtual void BuildSome() = 0;
  // Makes an object that draws nothing a bare 100 by 100 rectangle.
  virtual void GiveRectangle(SceneObject& object) = 0;

  virtual Vector2 ScreenSize() const = 0;
  // Of the screen the window is on; 160 where the system does not say.
  virtual float ScreenDpi() const = 0;
  // The object of the topmost item that takes the pointer there.
  virtual Ref<SceneObject> ObjectAt(Vector2 screenPoint) = 0;
  virtual std::shared_ptr<Texture> Capture() = 0;

  // Steps the templates' own animations to this unscaled time and draws what has changed.
  virtual void Draw(double seconds) = 0;
  // The last scene's objects are gone and the next one's are not made yet.
  virtual void SceneCleared() {}
  // Lets go of the pictures painted for drawing and sweeps the script heap whole, at once.
  virtual void ReleaseUnused() {}
  // The frame's destruction and scene loading are over.
  virtual void FrameEnded() {}
};

}  // namespace engine
