#pragma once

#include <functional>
#include <memory>

#include "engine/base/callback.h"

namespace engine {

// One piece of work under way off the main thread, and its way back. Make it on the main thread; copy it to and
// finish it from any thread, even after the engine has ended. The test driver does not let simulated time race ahead
// while one is open, so drop it when the work is over.
class PendingWork {
 public:
  PendingWork();
  // Runs `then` on the main thread, at the start of a later frame.
  void Finish(std::function<void()> then) const;

 private:
  struct State;
  std::shared_ptr<State> _state;
};

// Runs `work` on a pool thread. It must touch nothing of the scene. An exception is logged as a fault.
void RunInBackground(std::function<void()> work);

// Runs `work` on a pool thread and gives its result to `done` on the main thread, unless done's owner is gone by then.
template <class Result, class Work>
void RunInBackground(Work work, Callback<void(Result)> done) {
  RunInBackground([work = std::move(work), done = std::move(done), pending = PendingWork()]() mutable {
    pending.Finish([result = work(), done = std::move(done)]() mutable { done(std::move(result)); });
  });
}

// Calls `action` at the start of the next frame. Main thread only.
void CallNextFrame(Action action);

// For the frame loop and the test driver.
namespace Background {
void DeliverFinished();
// Blocks while work is open and nothing is ready to deliver, for at most this many real seconds.
void WaitForWork(double seconds);
// The same until no work is open.
void WaitForAllWork(double seconds);
bool IsIdle();
}  // namespace Background

}  // namespace engine
