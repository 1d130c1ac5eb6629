#include "engine/scene/engine.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/per_run.h"
#include "engine/physics/physics.h"
#include "engine/scene/background.h"
#include "engine/scene/input.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/scenes.h"
#include "engine/scene/tween.h"

namespace engine {
namespace {

Engine* current = nullptr;

// After a very long frame the fixed steps are not all made up for.
constexpr double kMaxFixedBacklog = 1.0 / 3;

}  // namespace

Engine::Engine(std::unique_ptr<Backend> backend) : _backend(std::move(backend)) {
  if (current) throw std::logic_error("An engine is running already");
  current = this;
  // Made before any value of the app's, so that they are still there while those are destroyed.
  Lifecycle::Current();
  SceneObject::Root();
}

Engine::~Engine() {
  Lifecycle::Current().ClearScene(true);
  EndRun();
  current = nullptr;
}

Engine& Engine::Current() {
  if (!current) throw std::logic_error("No engine is running");
  return *current;
}

void Engine::Step(double seconds) {
  Lifecycle& lifecycle = Lifecycle::Current();
  Time::Advance(seconds);
  Input::BeginFrame();
  OnInput();
  Background::DeliverFinished();
  _backend->BuildSome();
  lifecycle.RunStarts();
  RunFixedSteps();
  lifecycle.RunUpdates();
  RoutineRun::ResumeDue(RoutineRun::Phase::AfterUpdate);
  Tween::StepAll();
  OnAnimate();
  lifecycle.RunStarts();  // so that what this frame made is not drawn before it has started
  lifecycle.RunLateUpdates();
  OnBeforeDraw();
  _backend->Draw(Time::UnscaledNow());
  RoutineRun::ResumeDue(RoutineRun::Phase::EndOfFrame);
  lifecycle.DestroyDoomed();
  Scenes::AdvanceLoads();
  _backend->FrameEnded();
}

void Engine::RunFixedSteps() {
  _fixedBacklog = std::min(_fixedBacklog + Time::Delta(), kMaxFixedBacklog);
  for (; _fixedBacklog >= Time::kFixedStep - 1e-9; _fixedBacklog -= Time::kFixedStep) {
    Lifecycle::Current().RunFixedUpdates();
    Physics::Step(Time::kFixedStep);
  }
}

void Engine::SetPaused(bool paused) {
  if (std::exchange(_paused, paused) != paused) Lifecycle::Current().AnnouncePause(paused);
}

}  // namespace engine
