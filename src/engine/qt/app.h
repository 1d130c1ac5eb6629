#pragma once

#include "engine/qt/qt_backend.h"
#include "engine/scene/engine.h"

namespace engine {

// The engine in a real window, stepped by the real clock. Minimising the window pauses it.
class App {
 public:
  explicit App(const WindowOptions& options);

  // Returns the exit code, once the window is closed or Quit is called.
  int Run();
  static void Quit(int exitCode = 0);

 private:
  void CatchUp(double realSeconds);
  void HandAnswersOverBetweenFrames();

  Engine _engine;
  double _steppedUpTo = 0;
  bool _stepping = false;
};

}  // namespace engine
