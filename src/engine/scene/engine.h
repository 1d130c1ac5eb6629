#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "engine/scene/backend.h"
#include "engine/scene/time.h"

namespace engine {

// One run of the frame loop. There is one at a time; ending it destroys every object, then every PerRun value.
class Engine {
 public:
  explicit Engine(std::unique_ptr<Backend> backend);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  static Engine& Current();
  Backend& GetBackend() { return *_backend; }

  // One frame: input, finished I/O, Start, FixedUpdate, Update, routines, tweens and animators, LateUpdate, draw,
  // end-of-frame routines, destruction, and last a scene switch if one is due.
  void Step(double seconds = Time::kFrame);

  // Tells every woken component that the app left the foreground or came back. The host steps no frames meanwhile.
  void SetPaused(bool paused);
  bool IsPaused() const { return _paused; }

  // For the engine's own systems.
  Event<> OnInput;
  Event<> OnAnimate;
  Event<> OnBeforeDraw;

 private:
  void RunFixedSteps();

  std::unique_ptr<Backend> _backend;
  double _fixedBacklog = 0;
  bool _paused = false;
};

}  // namespace engine
