#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/base/ref.h"

namespace engine {

class RoutineRun;

// A running routine. It may outlive the routine; an empty handle counts as finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : _run(std::move(run)) {}

  bool IsRunning() const;
  // From inside the routine itself, it runs on to its next wait and ends there.
  void Stop();

 private:
  std::weak_ptr<RoutineRun> _run;
};

// What a routine can co_await, besides another Routine and a RoutineHandle.
struct NextFrame {};
struct EndOfFrame {};  // after drawing
struct Seconds {       // on the scaled clock
  explicit Seconds(double length) : length(length) {}
  double length;
};
struct RealSeconds {
  explicit RealSeconds(double length) : length(length) {}
  double length;
};
// Tested at once, and then once a frame: `co_await Until([&] { return _loaded; });`
template <class Test>
struct Until {
  static_assert(std::is_trivially_destructible_v<Test>, "Capture by reference: the routine's locals outlive the wait");
  explicit Until(Test test) : test(test) {}
  Test test;
};

// Work spread over frames, written as a coroutine and started with Component::StartRoutine:
//
//   Routine Toast::HideLater(double delay) {
//     co_await Seconds(delay);
//     Object()->SetActive(false);
//   }
//
// Take parameters by value, and never write a capturing lambda as a coroutine. A routine that is a method of a
// Tracked class also ends when that object does, whichever component runs it.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

  // Why a routine is suspended.
  struct Wait {
    enum class For { Frame, EndOfFrame, ScaledTime, RealTime, Test, Child };
    For what = For::Frame;
    double seconds = 0;
    bool (*test)(void*) = nullptr;
    void* subject = nullptr;
  };

  struct promise_type {
    promise_type() = default;
    template <class Self, class... Rest>
    requires std::is_convertible_v < std::remove_reference_t<Self>
    *, const Tracked* > explicit promise_type(Self& self, Rest&...) : owner(&self) {}

    Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(NextFrame) { return Suspend({Wait::For::Frame}); }
    std::suspend_always await_transform(EndOfFrame) { return Suspend({Wait::For::EndOfFrame}); }
    std::suspend_always await_transform(Seconds time) { return Suspend({Wait::For::ScaledTime, time.length}); }
    std::suspend_always await_transform(RealSeconds time) { return Suspend({Wait::For::RealTime, time.length}); }
    template <class Test>
    auto await_transform(Until<Test> until) {
      return TestAwaiter<Test>(until.test);
    }
    auto await_transform(RoutineHandle other) { return TestAwaiter<Finished>(Finished{std::move(other)}); }
    std::suspend_always await_transform(Routine&& child) {
      return Suspend({.what = Wait::For::Child, .subject = std::exchange(child._frame, nullptr).address()});
    }

    std::suspend_always Suspend(Wait why) {
      wait = why;
      return {};
    }

    Life owner;
    Wait wait;
    std::exception_ptr error;
  };

 private:
  friend class RoutineRun;
  explicit Routine(Frame frame) : _frame(frame) {}

  struct Finished {
    bool operator()() const { return !other.IsRunning(); }
    RoutineHandle other;
  };

  template <class Test>
  struct TestAwaiter {
    explicit TestAwaiter(Test test) : test(std::move(test)) {}
    bool await_ready() { return static_cast<bool>(test()); }
    void await_suspend(Frame frame) {
      frame.promise().wait = {Wait::For::Test, 0,
                              [](void* self) { return static_cast<TestAwaiter*>(self)->await_ready(); }, this};
    }
    void await_resume() {}
    Test test;
  };

  Frame _frame;
};

}  // namespace engine
