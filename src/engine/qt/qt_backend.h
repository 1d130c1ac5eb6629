#pragma once

#include "engine/scene/backend.h"

namespace engine {

struct WindowOptions {
  std::string title;
  // In pixels; zero picks a phone's shape that fits the desktop.
  Vector2 size;
  // False needs no display: everything is laid out and can be hit and captured, but no frame is drawn.
  bool draws = true;
  // Nothing depends on real time, so that a run repeats exactly.
  bool repeatable = false;
};

// Draws the scene with Qt Quick and feeds the engine its input. The first one of a process decides, by `draws`, which
// windowing system they all use. Assets are in the folder assets/ beside the program's own folder.
class QtBackend : public Backend {
 public:
  explicit QtBackend(const WindowOptions& options);
  ~QtBackend() override;

  std::string AssetFolder() const override;
  bool HasTemplate(std::string_view path) const override;
  bool Preload(std::string_view path, Compiling compiling) override;
  std::optional<Blueprint> Build(std::string_view path) override;
  void BuildLater(std::string_view path, Callback<void(std::optional<Blueprint>&)> built) override;
  void BuildSome() override;
  void GiveRectangle(SceneObject& object) override;
  Vector2 ScreenSize() const override;
  float ScreenDpi() const override;
  Ref<SceneObject> ObjectAt(Vector2 screenPoint) override;
  std::shared_ptr<Texture> Capture() override;
  void Draw(double seconds) override;
  void SceneCleared() override;
  void ReleaseUnused() override;
  void FrameEnded() override;

  // For a host that steps frames itself instead of running an App.
  void PumpEvents();
  void Resize(Vector2 size);
  void DefineTemplate(std::string path, std::string_view qml);

 private:
  struct Parts;
  std::unique_ptr<Parts> _parts;
};

}  // namespace engine
