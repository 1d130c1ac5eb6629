/*
 * Starts a program with its standard output on a pipe, follows its progress through the lines it
 * prints and measures it through /proc. Lines beginning with "trovi-mark " are marks. The waiting
 * methods read through NextLine, which takes each line out of the shared buffer for good, so a
 * mark passed over by one wait is gone for the next. A process still held at destruction is
 * stopped and reaped there.
 */
#include "child.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace bench {
namespace {

constexpr double kGraceSeconds = 3;

// The pointers borrow from `texts`, which must outlive them; posix_spawnp finds the end of the
// list by the null.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

std::string ProcFile(int pid, const char* name) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/" + name);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

const std::vector<std::string>& InheritedEnvironment() {
  static const std::vector<std::string> environment = [] {
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
    return variables;
  }();
  return environment;
}

double Now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

Child::Child(const std::vector<std::string>& arguments, const std::string& errorFile,
             const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> argv = arguments, environment = InheritedEnvironment();
  environment.emplace_back("TROVI_MARKS=1");
  environment.insert(environment.end(), extraEnvironment.begin(), extraEnvironment.end());
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("Cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The copy made by dup2 stays open across exec, while the pipe's own ends, opened with
  // O_CLOEXEC, close.
  posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  _started = Now();
  const int failed =
      posix_spawnp(&_pid, argv[0].c_str(), &actions, nullptr, Pointers(argv).data(), Pointers(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  // With this writing end left open, read would never report the end of the child's output.
  close(ends[1]);
  _output = ends[0];
  if (failed) {
    close(_output);
    throw std::runtime_error("Cannot start " + argv[0]);
  }
}

void Child::Kill() {
  if (_pid <= 0) return;
  kill(_pid, SIGKILL);
  waitpid(_pid, nullptr, 0);
  // Keeps the destructor from signalling a process that is already reaped.
  _pid = -1;
}

Child::~Child() {
  if (_pid > 0) Stop();
  close(_output);
}

// Asks with SIGTERM first, checks every 20 ms for up to kGraceSeconds, then kills. Either way
// waitpid reaps the process, so no zombie is left.
void Child::Stop() {
  kill(_pid, SIGTERM);
  bool ended = false;
  for (double end = Now() + kGraceSeconds; !ended && Now() < end;) {
    ended = waitpid(_pid, nullptr, WNOHANG) == _pid;
    if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (!ended) {
    kill(_pid, SIGKILL);
    waitpid(_pid, nullptr, 0);
  }
}

std::optional<std::string> Child::NextLine(double deadline) {
  for (;;) {
    // A buffered line is returned even after the deadline. From "a\nb" comes "a", and "b" waits
    // for the rest of its line.
    if (const size_t end = _buffer.find('\n'); end != std::string::npos) {
      std::string line = _buffer.substr(0, end);
      _buffer.erase(0, end + 1);
      return line;
    }
    const double left = deadline - Now();
    if (left <= 0) return std::nullopt;
    pollfd wanted{.fd = _output, .events = POLLIN, .revents = 0};
    // Rounded up: 0.4 ms left becomes 1 ms, where 0 would spin. After a timeout or an interruption
    // the loop checks the deadline again.
    if (poll(&wanted, 1, static_cast<int>(std::ceil(left * 1000))) <= 0) continue;
    char chunk[4096];
    const ssize_t got = read(_output, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;  // it ended
    _buffer.append(chunk, static_cast<size_t>(got));
  }
}

std::optional<double> Child::WaitForMark(std::string_view name, double timeOut, std::string* rest) {
  const std::string prefix = "trovi-mark " + std::string(name);
  const double deadline = Now() + timeOut;
  while (const std::optional<std::string> line = NextLine(deadline)) {
    if (!line->starts_with(prefix)) continue;
    const double at = SecondsSinceStart();
    // For the name "frame", the line "trovi-mark frame 12" has a prefix of 16 characters, and
    // substr(17) leaves "12".
    if (rest) *rest = line->size() > prefix.size() ? line->substr(prefix.size() + 1) : "";
    return at;
  }
  return std::nullopt;
}

std::optional<std::vector<std::string>> Child::MarksUntil(std::string_view name, double timeOut, bool echo) {
  constexpr std::string_view kPrefix = "trovi-mark ";
  std::vector<std::string> marks;
  const double deadline = Now() + timeOut;
  while (const std::optional<std::string> line = NextLine(deadline)) {
    if (!line->starts_with(kPrefix)) continue;
    marks.push_back(line->substr(kPrefix.size()));
    if (echo) std::fprintf(stderr, "  %s\n", marks.back().c_str());
    const std::string_view text = marks.back();
    // Only the first word counts: "done 42" ends the wait for "done", and is itself the last of
    // the marks returned.
    if (text.substr(0, text.find(' ')) == name) return marks;
  }
  return std::nullopt;
}

// Reads and drops output until the pipe closes or time runs out, which also keeps the child from
// blocking on a full pipe.
void Child::WaitForEnd(double timeOut) {
  for (const double deadline = Now() + timeOut; NextLine(deadline);) {
  }
}

double Child::SecondsSinceStart() const { return Now() - _started; }

double Child::ResidentMegabytes() const {
  const std::string status = ProcFile(_pid, "status");
  const size_t at = status.find("VmRSS:");
  if (at == std::string::npos) return NAN;
  // The kernel counts in kB: "VmRSS: 20480 kB" yields 20.
  return std::stod(status.substr(at + 6)) / 1024;
}

std::vector<std::pair<std::string, double>> Child::ResidentByMapping() const {
  std::istringstream lines(ProcFile(_pid, "smaps"));
  std::map<std::string, double> kilobytes;
  std::string line, mapping;
  while (std::getline(lines, line)) {
    // An Rss line belongs to the last header read; mappings of one path are added up.
    if (line.starts_with("Rss:")) {
      kilobytes[mapping] += std::stod(line.substr(4));
    } else if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find('-') < 16) {
      // "start-end perms offset device inode [path]"
      std::istringstream fields(line);
      std::string skipped;
      for (int field = 0; field < 5; ++field) fields >> skipped;
      mapping.clear();
      std::getline(fields >> std::ws, mapping);
      if (mapping.empty()) mapping = "[anon]";
    }
  }
  std::vector<std::pair<std::string, double>> sorted;
  for (const auto& [name, size] : kilobytes) sorted.emplace_back(name, size / 1024);
  std::ranges::sort(sorted, std::greater<>(), &std::pair<std::string, double>::second);
  return sorted;
}

double Child::CpuSeconds() const {
  const std::string stat = ProcFile(_pid, "stat");
  // The program's name may hold spaces and brackets, so the fields are counted from the last ')'.
  const size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) return NAN;
  std::istringstream fields(stat.substr(nameEnd + 2));
  std::string field;
  double user = 0, system = 0;
  // After the name: state is the 3rd field of the line, utime the 14th and stime the 15th.
  for (int index = 3; index <= 15 && fields >> field; ++index) {
    if (index == 14) user = std::stod(field);
    if (index == 15) system = std::stod(field);
  }
  // Clock ticks to seconds: 150 + 50 ticks at 100 a second make 2.
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace bench
