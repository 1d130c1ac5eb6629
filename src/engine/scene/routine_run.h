#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

// A started routine: the stack of coroutines that await each other, and what the innermost waits for.
class RoutineRun {
 public:
  enum class Phase { AfterUpdate, EndOfFrame };

  // Runs the routine up to its first wait. Its handle joins `host` before that, so that the host can stop it meanwhile.
  static RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& host);
  static void ResumeDue(Phase phase);

  RoutineRun() = default;
  RoutineRun(const RoutineRun&) = delete;
  RoutineRun& operator=(const RoutineRun&) = delete;
  ~RoutineRun() { Unwind(); }

  bool IsRunning() const { return !_stopped && !OwnerEnded(); }
  void Stop();

 private:
  bool OwnerEnded() const;
  bool IsDue(Phase phase) const;
  void Resume();
  void RunToNextWait();
  void Unwind();

  std::vector<Routine::Frame> _stack;
  double _wakeTime = 0;
  int64_t _suspendedInFrame = 0;
  bool _executing = false;
  bool _stopped = false;
};

}  // namespace engine
