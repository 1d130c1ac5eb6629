#include "engine/scene/background.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/per_run.h"

namespace engine {
namespace {

using Job = std::function<void()>;

// What other threads leave for the main one.
struct Mailbox {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Job> finished;
  int open = 0;

  void Post(Job job) {
    const std::lock_guard lock(mutex);
    finished.push_back(std::move(job));
    changed.notify_all();
  }
  void CountOpen(int change) {
    const std::lock_guard lock(mutex);
    open += change;
    changed.notify_all();
  }
};

struct MainMailbox {
  std::shared_ptr<Mailbox> box = std::make_shared<Mailbox>();
};

Mailbox& Inbox() { return *PerRun<MainMailbox>().box; }

// A few threads, started as they are needed. Ending the run drops waiting jobs and lets running ones finish.
class Pool {
 public:
  ~Pool() {
    {
      const std::lock_guard lock(_mutex);
      _closing = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void Add(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    if (_jobs.size() > _idle && _threads.size() < kMaxThreads) _threads.emplace_back(&Pool::Work, this);
    _wake.notify_one();
  }

 private:
  static constexpr size_t kMaxThreads = 4;

  void Work() {
    while (const Job job = NextJob()) Guarded(job);
  }

  Job NextJob() {
    std::unique_lock lock(_mutex);
    ++_idle;
    _wake.wait(lock, [this] { return _closing || !_jobs.empty(); });
    --_idle;
    if (_closing) return nullptr;
    Job job = std::move(_jobs.front());
    _jobs.pop_front();
    return job;
  }

  std::mutex _mutex;
  std::condition_variable _wake;
  std::deque<Job> _jobs;
  std::vector<std::thread> _threads;
  size_t _idle = 0;
  bool _closing = false;
};

}  // namespace

struct PendingWork::State {
  explicit State(const std::shared_ptr<Mailbox>& box) : mailbox(box) { box->CountOpen(1); }
  ~State() {
    if (const auto box = mailbox.lock()) box->CountOpen(-1);
  }
  std::weak_ptr<Mailbox> mailbox;
};

PendingWork::PendingWork() : _state(std::make_shared<State>(PerRun<MainMailbox>().box)) {}

void PendingWork::Finish(std::function<void()> then) const {
  if (const auto box = _state->mailbox.lock()) box->Post(std::move(then));
}

void RunInBackground(std::function<void()> work) {
  Job job = [work = std::move(work), pending = PendingWork()] { work(); };
  PerRun<Pool>().Add(std::move(job));
}

void CallNextFrame(Action action) { Inbox().Post(std::move(action)); }

void Background::DeliverFinished() {
  std::vector<Job> finished;
  {
    const std::lock_guard lock(Inbox().mutex);
    finished.swap(Inbox().finished);
  }
  for (const Job& job : finished) Guarded(job);
}

void Background::WaitForWork(double seconds) {
  Mailbox& box = Inbox();
  std::unique_lock lock(box.mutex);
  if (box.open == 0) return;
  box.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                       [&] { return box.open == 0 || !box.finished.empty(); });
}

void Background::WaitForAllWork(double seconds) {
  Mailbox& box = Inbox();
  std::unique_lock lock(box.mutex);
  box.changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return box.open == 0; });
}

bool Background::IsIdle() {
  const std::lock_guard lock(Inbox().mutex);
  return Inbox().open == 0 && Inbox().finished.empty();
}

}  // namespace engine
