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
  // Work that ends soon by itself, as a request or a file read.
  PendingWork();
  // Work that goes at its own pace for as long as it takes, as an encoder or another program: a driver that holds its
  // frames for brief work lets them go on in real time meanwhile.
  static PendingWork Lasting();
  // Work that the player is waiting on, as an exchange with the server: a real-time host hands it over as soon as it
  // ends, between frames, so that a chain of exchanges is not held to one a frame.
  static PendingWork Awaited();
  // Runs `then` on the main thread, at the start of a later frame, or between frames for awaited work.
  void Finish(std::function<void()> then) const;

 private:
  enum class Kind { Brief, Lasting, Awaited };
  explicit PendingWork(Kind kind);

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
// Called on the finishing thread whenever awaited work has ended; empty for none.
void SetWaker(std::function<void()> wake);
// Hands over what awaited work has finished, in the order it finished; the rest waits for the frame.
void DeliverAwaited();
// Blocks while work is open and nothing is ready to deliver, for at most this many real seconds.
void WaitForWork(double seconds);
// The same until no brief work is open; lasting work may go on.
void WaitForBriefWork(double seconds);
bool HasLastingWork();
bool IsIdle();
// How many real seconds the oldest piece of work still open, brief or lasting, has been under way; 0 for none.
double LongestOpen();
}  // namespace Background

}  // namespace engine
