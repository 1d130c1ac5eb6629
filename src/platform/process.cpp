#include "platform/process.h"

#include <array>
#include <cerrno>
#include <mutex>

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform {
namespace {

// Starts the program with the owner-only mask, so that what it writes (FFmpeg's outputs in the data folder) is the
// member's alone from the start. posix_spawn cannot give a mask to the child alone, so the process's is lent for the
// moment of the start, one start at a time; the app's own files name their modes and do not depend on it.
int SpawnOwnerOnly(pid_t& child, char* const* argv, const posix_spawn_file_actions_t& actions) {
  static std::mutex starting;
  const std::lock_guard lock(starting);
  const mode_t before = umask(077);
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv, environ);
  umask(before);
  return spawned;
}

void CloseBoth(const std::array<int, 2>& ends) {
  for (const int end : ends) {
    if (end >= 0) close(end);
  }
}

}  // namespace

std::optional<ChildProcess> StartProgram(const std::vector<std::string>& arguments, bool keepErrors) {
  if (arguments.empty()) return std::nullopt;
  std::array<int, 2> out{-1, -1};
  std::array<int, 2> err{-1, -1};
  if (pipe2(out.data(), O_CLOEXEC) != 0) return std::nullopt;
  if (keepErrors && pipe2(err.data(), O_CLOEXEC) != 0) {
    CloseBoth(out);
    return std::nullopt;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (keepErrors) {
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
  } else {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  }

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = SpawnOwnerOnly(child, argv.data(), actions);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (err[1] >= 0) close(err[1]);
  if (spawned != 0) {
    close(out[0]);
    if (err[0] >= 0) close(err[0]);
    return std::nullopt;
  }
  return ChildProcess{.pid = child, .output = out[0], .errors = err[0]};
}

int WaitForExit(pid_t pid) {
  int status = 0;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) return -1;
  }
  if (WIFSIGNALED(status)) return -WTERMSIG(status);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadAll(int fd) {
  std::string text;
  std::array<char, 4096> buffer{};
  for (;;) {
    const ssize_t got = read(fd, buffer.data(), buffer.size());
    if (got > 0) {
      text.append(buffer.data(), static_cast<size_t>(got));
    } else if (got == 0 || errno != EINTR) {
      return text;
    }
  }
}

std::optional<std::string> RunProgram(const std::vector<std::string>& arguments) {
  const std::optional<ChildProcess> child = StartProgram(arguments, false);
  if (!child) return std::nullopt;
  std::string printed = ReadAll(child->output);
  close(child->output);
  if (WaitForExit(child->pid) != 0) return std::nullopt;
  return printed;
}

}  // namespace platform
