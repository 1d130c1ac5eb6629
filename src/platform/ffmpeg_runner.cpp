/*
 * Runs the ffmpeg program as a child process and reports on it to the main thread. Run starts a
 * detached thread in Work, which starts the child and lets Follow read its two pipes until they
 * close and collect its exit code; the last task posted tells success or failure and then finish.
 * The job and the thread share one State, through which Cancel finds the child. ParseProgress
 * stands apart: it turns a reported text into a duration or a ratio, and the caller keeps both
 * between calls.
 */
#include "platform/ffmpeg_runner.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include <poll.h>
#include <unistd.h>

#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "platform/process.h"

namespace platform {

// The mutex covers `pid` and the decision to start the child. The two flags are atomic because
// they are also read without it.
struct FFmpegJob::State {
  std::mutex mutex;
  // Above 0 only once a child has been started; Cancel sends no signal otherwise.
  pid_t pid = -1;
  std::atomic<bool> running{true};
  std::atomic<bool> cancelled{false};
};

namespace {

constexpr size_t kKeptText = 2000;

struct Program {
  std::string name = "ffmpeg";
};

// The end is what is kept, since a program's last lines tell why it failed.
std::string Tail(const std::string& text) {
  return text.size() > kKeptText ? text.substr(text.size() - kKeptText) : text;
}

// Cuts what arrives on a pipe into whole texts: lines for the console, blocks ending in "progress=" for the
// progress output.
class Splitter {
 public:
  explicit Splitter(bool blocks) : _blocks(blocks) {}

  template <class Send>
  void Feed(std::string_view bytes, const Send& send) {
    for (const char c : bytes) {
      const bool endsLine = c == '\n' || c == '\r';
      if (!endsLine) {
        _line += c;
        continue;
      }
      // Skips the second half of "\r\n" and blank lines. A lone '\r' ends a line too, as FFmpeg
      // uses it to redraw its status line.
      if (_line.empty()) continue;
      if (!_blocks) {
        send(std::exchange(_line, {}));
        continue;
      }
      _block += _line + '\n';
      // "frame=1", "out_time_us=40000" and "progress=continue" arrive as three lines and leave as
      // one text.
      if (std::exchange(_line, {}).starts_with("progress=")) send(std::exchange(_block, {}));
    }
  }
  template <class Send>
  void Flush(const Send& send) {
    // A last line without an ending is completed here; if it begins with "progress=", that already
    // sends the block, and nothing is left for the next line.
    if (!_line.empty()) Feed("\n", send);
    if (!_block.empty()) send(std::exchange(_block, {}));
  }

 private:
  bool _blocks;
  std::string _line;
  std::string _block;
};

struct Outcome {
  int exitCode = -1;
  std::string console;
};

// Reads both pipes until the program closes them, posting each text to the main thread.
Outcome Follow(const ChildProcess& child, const engine::PendingWork& pending, const FFmpegReports& reports) {
  Outcome outcome;
  Splitter progressBlocks(true);
  Splitter consoleLines(false);
  const auto send = [&](std::string text) {
    pending.Finish([progress = reports.progress, text = std::move(text)] { progress(text); });
  };
  const auto keepAndSend = [&](std::string text) {
    // Cut after every line, so a long run keeps no more than kKeptText bytes.
    outcome.console = Tail(outcome.console + text + '\n');
    send(std::move(text));
  };
  std::array<pollfd, 2> pipes{pollfd{child.output, POLLIN, 0}, pollfd{child.errors, POLLIN, 0}};
  std::array<char, 4096> buffer{};
  int open = 2;
  while (open > 0) {
    // Both pipes are watched together: reading one to its end first could leave the child stuck
    // writing to the other once that is full.
    if (poll(pipes.data(), pipes.size(), -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (size_t i = 0; i < pipes.size(); ++i) {
      // Any event counts, not just POLLIN, since a closed pipe may report only a hang-up. A
      // finished pipe has fd -1, which poll passes over.
      if (pipes[i].fd < 0 || pipes[i].revents == 0) continue;
      const ssize_t got = read(pipes[i].fd, buffer.data(), buffer.size());
      if (got < 0 && errno == EINTR) continue;
      const std::string_view bytes(buffer.data(), got > 0 ? static_cast<size_t>(got) : 0);
      if (i == 0) {
        progressBlocks.Feed(bytes, send);
      } else {
        consoleLines.Feed(bytes, keepAndSend);
      }
      // Zero is the end of the pipe and a negative count an error; either way this pipe is done.
      if (got <= 0) {
        close(pipes[i].fd);
        pipes[i].fd = -1;
        --open;
      }
    }
  }
  progressBlocks.Flush(send);
  consoleLines.Flush(keepAndSend);
  // Pipes are still open here only if poll itself failed.
  for (const pollfd& pipe : pipes) {
    if (pipe.fd >= 0) close(pipe.fd);
  }
  outcome.exitCode = WaitForExit(child.pid);
  return outcome;
}

std::string FailureText(const Outcome& outcome, bool cancelled) {
  // Asked first, because a cancelled child was killed and would otherwise be reported by its
  // signal.
  if (cancelled) return Tail(outcome.console + "FFmpeg was stopped");
  // A negative code holds the signal: -9 reads as "killed by signal 9".
  if (outcome.exitCode < 0)
    return Tail(outcome.console + "FFmpeg was killed by signal " + std::to_string(-outcome.exitCode));
  return Tail(outcome.console + "FFmpeg ended with code " + std::to_string(outcome.exitCode));
}

void Work(std::vector<std::string> arguments, FFmpegReports reports, std::shared_ptr<FFmpegJob::State> state,
          engine::PendingWork pending) {
  std::optional<ChildProcess> child;
  {
    const std::lock_guard lock(state->mutex);
    // Checked and started under the lock that Cancel takes. A cancel therefore comes either
    // before, and no child is started, or after the pid is stored, and the child is killed.
    if (!state->cancelled) child = StartProgram(arguments, true);
    if (child) state->pid = child->pid;
  }
  if (!child) {
    const std::string text = state->cancelled ? "FFmpeg was stopped" : "FFmpeg could not be started: " + arguments[0];
    pending.Finish([reports, text, state] {
      // Cleared in the posted task and ahead of the reports, so their handlers already find
      // IsRunning false.
      state->running = false;
      reports.failure(text);
      reports.finish();
    });
    return;
  }
  const Outcome outcome = Follow(*child, pending, reports);
  {
    const std::lock_guard lock(state->mutex);
    state->pid = -1;
  }
  // A cancel noticed by now makes the run a failure even if the program ended with 0.
  const bool succeeded = outcome.exitCode == 0 && !state->cancelled;
  std::string text = succeeded ? outcome.console : FailureText(outcome, state->cancelled);
  pending.Finish([reports, succeeded, text = std::move(text), state] {
    state->running = false;
    (succeeded ? reports.success : reports.failure)(text);
    reports.finish();
  });
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits at the start of `text`, with a fraction after a point where one is allowed, which `text` moves past.
// Digits too many for a float read as infinity, which the caller takes as no time at all.
std::optional<float> TakeNumber(std::string_view& text, bool fraction) {
  size_t end = 0;
  while (end < text.size() && IsDigit(text[end])) ++end;
  if (end == 0) return std::nullopt;
  // The point is taken only with a digit behind it: "5.25" is read whole, while "5." gives 5 and
  // leaves the point in the text.
  if (fraction && end + 1 < text.size() && text[end] == '.' && IsDigit(text[end + 1])) {
    for (++end; end < text.size() && IsDigit(text[end]);) ++end;
  }
  // strtof needs a terminated string, which a view into a longer text is not.
  const float number = std::strtof(std::string(text.substr(0, end)).c_str(), nullptr);
  text.remove_prefix(end);
  return number;
}

bool TakeColon(std::string_view& text) {
  if (!text.starts_with(':')) return false;
  text.remove_prefix(1);
  return true;
}

// "H:M:S" or "H:M:S.F" in seconds.
std::optional<float> TakeClock(std::string_view& text) {
  const std::optional<float> hours = TakeNumber(text, false);
  if (!hours || !TakeColon(text)) return std::nullopt;
  const std::optional<float> minutes = TakeNumber(text, false);
  if (!minutes || !TakeColon(text)) return std::nullopt;
  const std::optional<float> seconds = TakeNumber(text, true);
  if (!seconds) return std::nullopt;
  // "00:01:30.50" gives 90.5.
  return *hours * 3600 + *minutes * 60 + *seconds;
}

// The first value after `label` in the text that `take` reads. A plain scan, since a pattern matcher recurses once a
// character and a line of many digits would take the whole stack.
template <class Take>
std::optional<float> ValueAfter(std::string_view text, std::string_view label, const Take& take) {
  // Goes on to the next label if no value follows this one, as in "time=N/A".
  for (size_t at = text.find(label); at != std::string_view::npos; at = text.find(label, at + 1)) {
    std::string_view rest = text.substr(at + label.size());
    if (const std::optional<float> value = take(rest)) return value;
  }
  return std::nullopt;
}

std::optional<float> ClockAfter(std::string_view text, std::string_view label) {
  return ValueAfter(text, label, TakeClock);
}

std::optional<float> MicrosecondsAfter(std::string_view text, std::string_view label) {
  const std::optional<float> micro =
      ValueAfter(text, label, [](std::string_view& rest) { return TakeNumber(rest, false); });
  if (!micro) return std::nullopt;
  // 1500000 gives 1.5 seconds.
  return *micro / 1e6F;
}

}  // namespace

// Only asks for the end: the reports still come from the thread once the pipes have closed.
void FFmpegJob::Cancel() const {
  const std::lock_guard lock(_state->mutex);
  _state->cancelled = true;
  if (_state->pid > 0) kill(_state->pid, SIGKILL);
}

bool FFmpegJob::IsRunning() const { return _state->running; }

// Applies to later runs, as Run copies the name into its arguments.
void FFmpegRunner::SetProgram(std::string program) { engine::PerRun<Program>().name = std::move(program); }

FFmpegJob FFmpegRunner::Run(std::vector<std::string> arguments, FFmpegReports reports) {
  // Progress goes to standard output, the console stays on standard error; nothing is ever read from the keyboard.
  std::vector<std::string> full{engine::PerRun<Program>().name, "-nostdin", "-hide_banner", "-progress", "pipe:1"};
  full.insert(full.end(), std::make_move_iterator(arguments.begin()), std::make_move_iterator(arguments.end()));
  auto state = std::make_shared<FFmpegJob::State>();
  const engine::PendingWork pending = engine::PendingWork::Lasting();
  // Posted before the thread exists, and so ahead of everything the thread posts.
  pending.Finish([start = reports.start] { start(); });
  // Nobody joins the thread, so it gets its own arguments and reports and a share in the state,
  // which outlives a dropped FFmpegJob.
  std::thread(Work, std::move(full), std::move(reports), state, std::move(pending)).detach();
  return FFmpegJob(state);
}

// Returns true if it changed `duration` or `ratio`. The duration has to be read from an earlier
// text before a position can give a ratio.
bool FFmpegRunner::ParseProgress(const std::string& text, float& duration, float& ratio) {
  if (const std::optional<float> seconds = ClockAfter(text, "Duration: ")) {
    if (!std::isfinite(*seconds)) return false;
    duration = *seconds;
    return true;
  }
  // The end counts as 1 even if no duration was ever found.
  if (text.find("progress=end") != std::string::npos) {
    ratio = 1;
    return true;
  }
  std::optional<float> position = MicrosecondsAfter(text, "out_time_us=");
  // For the console's status line, which gives the position as a clock.
  if (!position) position = ClockAfter(text, "time=");
  // A duration of 0 or less means it is not known yet, and dividing by it would give no ratio.
  if (!position || !std::isfinite(*position) || duration <= 0) return false;
  // 5 of 20 seconds gives 0.25; a position past the stated duration stays at 1.
  ratio = std::clamp(*position / duration, 0.0F, 1.0F);
  return true;
}

}  // namespace platform
