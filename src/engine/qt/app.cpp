#include "engine/qt/app.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScopedValueRollback>
#include <QTimer>

#include "engine/base/per_run.h"
#include "engine/qt/frame_costs.h"
#include "engine/qt/qt_speaker.h"
#include "engine/qt/stage.h"
#include "engine/scene/background.h"
#include "engine/ui/module.h"
#include "engine/world/module.h"

namespace engine {
namespace {

constexpr int kMaxFramesAtOnce = 6;

}  // namespace

App::App(const WindowOptions& options) : _engine(std::make_unique<QtBackend>(options)) {
  RegisterUiModule();
  RegisterWorldModule();
  Provide<Speaker>(MakeQtSpeaker());
}

int App::Run() {
  QElapsedTimer clock;
  QTimer timer;
  const auto now = [&] { return clock.nsecsElapsed() * 1e-9; };
  timer.setTimerType(Qt::PreciseTimer);
  timer.setSingleShot(true);  // so that a dialog's own event loop cannot start a frame inside a frame
  QObject::connect(&timer, &QTimer::timeout, [&] {
    if (_engine.IsPaused()) return;
    CatchUp(now());
    timer.start(std::max(1, qCeil((_steppedUpTo + Time::kFrame - now()) * 1000)));
  });
  QObject::connect(&Stage::Current().Window(), &QWindow::windowStateChanged, &timer, [&](Qt::WindowState state) {
    const bool wasPaused = _engine.IsPaused();
    _engine.SetPaused(state == Qt::WindowMinimized);
    if (!wasPaused || _engine.IsPaused()) return;
    _steppedUpTo = now();
    timer.start(0);
  });
  HandAnswersOverBetweenFrames();
  clock.start();
  _engine.Step();  // the first scene is there when the window first draws
  timer.start(0);
  const int exitCode = QGuiApplication::exec();
  Background::SetWaker(nullptr);
  return exitCode;
}

// An answer that the player waits on is handed over as it comes, not at the next frame's start: each command of a
// chain that waits for the one before would otherwise cost a frame. One that comes inside a frame, as in a dialog's
// own event loop, waits for the next frame's start.
void App::HandAnswersOverBetweenFrames() {
  Background::SetWaker([this] {
    QMetaObject::invokeMethod(
        qApp,
        [this] {
          if (!_stepping && !_engine.IsPaused()) Background::DeliverAwaited();
        },
        Qt::QueuedConnection);
  });
}

// Frames keep their 60 Hz when drawing is slower than that; after a real stall the rest goes into one long frame.
void App::CatchUp(double realSeconds) {
  for (int frame = 1; _steppedUpTo + Time::kFrame <= realSeconds; ++frame) {
    const bool last = frame == kMaxFramesAtOnce;
    const double length = last ? realSeconds - _steppedUpTo : Time::kFrame;
    _steppedUpTo += length;
    FrameCosts::Current().FrameBegins();
    const QScopedValueRollback stepping(_stepping, true);
    _engine.Step(length);
  }
}

void App::Quit(int exitCode) {
  QMetaObject::invokeMethod(
      qApp, [exitCode] { QCoreApplication::exit(exitCode); }, Qt::QueuedConnection);
}

}  // namespace engine
