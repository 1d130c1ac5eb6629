#include "feed/leaflet/ffmpeg_helper.h"

#include <array>
#include <cerrno>
#include <filesystem>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/background.h"
#include "platform/addresses.h"

extern char** environ;

namespace Trovi {
namespace {

// A local path becomes absolute, so that no name can pass for an option; a web address stays as it is.
std::optional<std::string> MovieArgument(const std::string& path) {
  if (platform::IsWebAddress(path)) return path;
  std::error_code error;
  const auto absolute = std::filesystem::absolute(path, error);
  if (error || !std::filesystem::is_regular_file(absolute, error)) return std::nullopt;
  return absolute.string();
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

}  // namespace

std::optional<std::string> RunProgram(const std::vector<std::string>& arguments) {
  if (arguments.empty()) return std::nullopt;
  std::array<int, 2> out{};
  if (pipe(out.data()) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    return std::nullopt;
  }
  std::string printed = ReadAll(out[0]);
  close(out[0]);
  int status = 0;
  while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
  return printed;
}

bool FFmpegHelper::HasAudioStream(const std::string& path) {
  const std::optional<std::string> movie = MovieArgument(path);
  if (!movie) return false;
  // A server that stops answering must not hold the probe for good: five seconds, in microseconds.
  const auto printed = RunProgram({"ffprobe", "-v", "error", "-rw_timeout", "5000000", "-select_streams", "a",
                                   "-show_entries", "stream=codec_type", "-of", "csv=p=0", *movie});
  return printed && printed->find("audio") != std::string::npos;
}

void FFmpegHelper::DetectAudioInfoInMovie(const std::string& path, Callback<void(bool)> callback) {
  RunInBackground<bool>([path] { return HasAudioStream(path); }, std::move(callback));
}

}  // namespace Trovi
