/*
 * Takes work off the main thread and brings its results back. Jobs run on a small thread pool,
 * while a mailbox, one per run and guarded by its mutex, holds finished callbacks and counts the
 * work still open. A PendingWork opens its entry when made and closes it when its last copy is
 * dropped; Finish posts a callback in between. The main thread empties the mailbox in the frame
 * loop, or between frames for awaited work, and can block on it until something changes.
 */
#include "engine/scene/background.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/base/per_run.h"

namespace engine {
namespace {

using Job = std::function<void()>;
using Moment = std::chrono::steady_clock::time_point;

struct Finished {
  Job job;
  bool awaited = false;
};

// What other threads leave for the main one.
struct Mailbox {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<Finished> finished;
  int open = 0;
  int lasting = 0;                  // of those open
  std::multiset<Moment> openSince;  // one for each open piece of work
  std::function<void()> waker;

  // The waker runs while the mutex is held, so it must not call back into this mailbox.
  void Post(Job job, bool awaited = false) {
    const std::lock_guard lock(mutex);
    finished.push_back({std::move(job), awaited});
    changed.notify_all();
    if (awaited && waker) waker();
  }
  void Open(Moment since, bool isLasting) {
    const std::lock_guard lock(mutex);
    ++open;
    lasting += isLasting ? 1 : 0;
    openSince.insert(since);
    changed.notify_all();
  }
  void Close(Moment since, bool isLasting) {
    const std::lock_guard lock(mutex);
    --open;
    lasting -= isLasting ? 1 : 0;
    // Erases through an iterator, since erasing by value would also remove other work opened at
    // the same moment.
    openSince.erase(openSince.find(since));
    changed.notify_all();
  }
};

// PendingWork holds the box weakly, so a thread that finishes after the run has ended finds
// nothing to lock and its callback is dropped.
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
      // Set under the lock, or a worker that has just tested the condition and is about to wait
      // could miss the wake-up.
      _closing = true;
    }
    _wake.notify_all();
    for (std::thread& thread : _threads) thread.join();
  }

  void Add(Job job) {
    const std::lock_guard lock(_mutex);
    _jobs.push_back(std::move(job));
    // A woken thread counts as idle until it has taken its job off the queue, so the two numbers
    // compare fairly. With one idle thread, a first job starts no thread, but a second added
    // before the first is taken does (2 > 1). At four threads, jobs wait their turn.
    if (_jobs.size() > _idle && _threads.size() < kMaxThreads) _threads.emplace_back(&Pool::Work, this);
    _wake.notify_one();
  }

 private:
  static constexpr size_t kMaxThreads = 4;

  // An empty Job ends the thread. Each job is destroyed before the next is awaited, which lets go
  // of the PendingWork it captured.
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
  State(const std::shared_ptr<Mailbox>& box, Kind kind) : mailbox(box), kind(kind) { box->Open(since, IsLasting()); }
  ~State() {
    if (const auto box = mailbox.lock()) box->Close(since, IsLasting());
  }
  bool IsLasting() const { return kind == Kind::Lasting; }

  std::weak_ptr<Mailbox> mailbox;
  const Kind kind;
  // Set before the constructor's body hands it to Open; Close needs the same value to find the
  // entry.
  const Moment since = std::chrono::steady_clock::now();
};

PendingWork::PendingWork() : PendingWork(Kind::Brief) {}

PendingWork::PendingWork(Kind kind) : _state(std::make_shared<State>(PerRun<MainMailbox>().box, kind)) {}

PendingWork PendingWork::Lasting() { return PendingWork(Kind::Lasting); }
PendingWork PendingWork::Awaited() { return PendingWork(Kind::Awaited); }

void PendingWork::Finish(std::function<void()> then) const {
  // The caller's copy keeps the work open during the post, so IsIdle cannot see it closed with its
  // callback still missing.
  if (const auto box = _state->mailbox.lock()) box->Post(std::move(then), _state->kind == Kind::Awaited);
}

void RunInBackground(std::function<void()> work) {
  // Captured here, the pending work counts as open from queuing until the job is destroyed, even
  // if `work` throws.
  Job job = [work = std::move(work), pending = PendingWork()] { work(); };
  PerRun<Pool>().Add(std::move(job));
}

void CallNextFrame(Action action) { Inbox().Post(std::move(action)); }

void Background::DeliverFinished() {
  std::vector<Finished> finished;
  {
    const std::lock_guard lock(Inbox().mutex);
    // Swapped out so that callbacks run without the lock and may post again; what they post waits
    // for the next delivery.
    finished.swap(Inbox().finished);
  }
  for (const Finished& done : finished) Guarded(done.job);
}

void Background::SetWaker(std::function<void()> wake) {
  const std::lock_guard lock(Inbox().mutex);
  Inbox().waker = std::move(wake);
}

void Background::DeliverAwaited() {
  std::vector<Finished> awaited;
  {
    const std::lock_guard lock(Inbox().mutex);
    std::vector<Finished>& finished = Inbox().finished;
    // Stable, so both groups keep their order: a, B, c, D with B and D awaited becomes B, D, a, c,
    // of which a and c stay for the frame.
    const auto others =
        std::stable_partition(finished.begin(), finished.end(), [](const Finished& done) { return done.awaited; });
    awaited.assign(std::make_move_iterator(finished.begin()), std::make_move_iterator(others));
    finished.erase(finished.begin(), others);
  }
  for (const Finished& done : awaited) Guarded(done.job);
}

void Background::WaitForWork(double seconds) {
  Mailbox& box = Inbox();
  std::unique_lock lock(box.mutex);
  if (box.open == 0) return;
  box.changed.wait_for(lock, std::chrono::duration<double>(seconds),
                       [&] { return box.open == 0 || !box.finished.empty(); });
}

void Background::WaitForBriefWork(double seconds) {
  Mailbox& box = Inbox();
  std::unique_lock lock(box.mutex);
  // Awaited work is waited for as well, since only lasting work is counted apart.
  box.changed.wait_for(lock, std::chrono::duration<double>(seconds), [&] { return box.open == box.lasting; });
}

bool Background::HasLastingWork() {
  const std::lock_guard lock(Inbox().mutex);
  return Inbox().lasting > 0;
}

bool Background::IsIdle() {
  const std::lock_guard lock(Inbox().mutex);
  // Both are needed: work may have closed while its callback still waits for delivery.
  return Inbox().open == 0 && Inbox().finished.empty();
}

double Background::LongestOpen() {
  const std::lock_guard lock(Inbox().mutex);
  if (Inbox().openSince.empty()) return 0;
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - *Inbox().openSince.begin()).count();
}

}  // namespace engine
