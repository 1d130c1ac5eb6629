/*
 * Runs started coroutines across frames. Start lists a run and resumes it up to its first wait;
 * ResumeDue later resumes the runs whose wait is over and drops the stopped ones. Awaiting another
 * Routine pushes its frame on the stack, and once that is done the loop goes on with the one
 * below. The run owns the frames on its stack and destroys them when it stops.
 */
#include <algorithm>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine_run.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

using For = Routine::Wait::For;

// Sixty sixtieths must count as a second, although their sum falls a little short.
constexpr double kTimeTolerance = 1e-7;

struct Runs {
  std::vector<std::shared_ptr<RoutineRun>> all;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
  const auto run = _run.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() {
  // Empties the handle first, so destructors run by the unwinding already find it finished.
  if (const auto run = std::exchange(_run, {}).lock()) run->Stop();
}

RoutineHandle RoutineRun::Start(Routine routine, std::vector<RoutineHandle>& host) {
  if (!routine._frame) return {};
  const auto run = std::make_shared<RoutineRun>();
  // Takes the frame from `routine`, whose destructor would otherwise destroy it too.
  run->_stack.push_back(std::exchange(routine._frame, nullptr));
  PerRun<Runs>().all.push_back(run);
  host.emplace_back(run);
  run->Resume();
  return RoutineHandle(run);
}

void RoutineRun::ResumeDue(Phase phase) {
  auto& all = PerRun<Runs>().all;
  // Resumed code may start routines, which grows the list. The count taken beforehand leaves those
  // for the next call, and the index and the copied pointer survive a reallocation.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    const auto run = all[i];
    try {
      if (!run->IsRunning()) {
        run->Stop();
      } else if (run->IsDue(phase)) {
        run->Resume();
      }
    } catch (...) {
      Log::CurrentException();  // from the test of an Until
      run->Stop();
    }
  }
  std::erase_if(all, [](const auto& run) { return run->_stopped; });
}

void RoutineRun::Stop() {
  _stopped = true;
  // A frame must not be destroyed while it executes; Resume calls Stop again once control is back.
  if (!_executing) Unwind();
}

// One ended owner on the stack ends the whole run, including the routines that await it.
bool RoutineRun::OwnerEnded() const {
  return std::any_of(_stack.begin(), _stack.end(), [](Routine::Frame frame) { return frame.promise().owner.Ended(); });
}

bool RoutineRun::IsDue(Phase phase) const {
  const Routine::Wait& wait = _stack.back().promise().wait;
  if (phase == Phase::EndOfFrame) return wait.what == For::EndOfFrame;
  // A wait begun in this frame lasts at least until the next. The end of the frame is handled
  // above, so that wait can finish in the frame it began in.
  if (_suspendedInFrame == Time::FrameCount()) return false;
  switch (wait.what) {
    case For::Frame:
      return true;
    case For::ScaledTime:
      return Time::Now() + kTimeTolerance >= _wakeTime;
    case For::RealTime:
      return Time::UnscaledNow() + kTimeTolerance >= _wakeTime;
    case For::Test:
      return wait.test(wait.subject);
    default:
      return false;
  }
}

void RoutineRun::Resume() {
  _executing = true;
  try {
    RunToNextWait();
  } catch (...) {
    Log::CurrentException();
    _stopped = true;
  }
  _executing = false;
  if (_stack.empty() || !IsRunning()) Stop();
}

void RoutineRun::RunToNextWait() {
  while (!_stack.empty() && IsRunning()) {
    const Routine::Frame frame = _stack.back();
    frame.resume();
    const auto& promise = frame.promise();
    // A child's exception leaves through Resume and ends the whole run; the awaiting routine
    // cannot catch it.
    if (promise.error) std::rethrow_exception(promise.error);
    if (frame.done()) {
      // Popped first, since destructors may ask IsRunning, which walks the stack.
      _stack.pop_back();
      frame.destroy();
    } else if (promise.wait.what == For::Child) {
      // A child without a frame counts as finished, and its parent resumes at once.
      if (promise.wait.subject) _stack.push_back(Routine::Frame::from_address(promise.wait.subject));
    } else {
      _wakeTime = promise.wait.seconds + (promise.wait.what == For::RealTime ? Time::UnscaledNow() : Time::Now());
      _suspendedInFrame = Time::FrameCount();
      return;
    }
  }
}

void RoutineRun::Unwind() {
  while (!_stack.empty()) {
    const Routine::Frame frame = _stack.back();
    _stack.pop_back();  // first: a local's destructor may stop this routine again
    frame.destroy();
  }
}

}  // namespace engine
