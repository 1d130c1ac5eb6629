/*
 * Starts the sandbox from the command line and keeps it running until SIGTERM or SIGINT.
 * ParseOptions checks the arguments, and Serve builds the server, the sandbox and the easel in an
 * order that their lifetimes depend on. The main thread then only waits for a signal, while
 * requests go through the server to Sandbox::Handle.
 */
#include <csignal>
#include <cstdio>
#include <optional>

#include "base/files.h"
#include "base/text.h"
#include "pictures/easel.h"
#include "server/http_server.h"
#include "server/sandbox.h"

namespace sandbox {
namespace {

struct Options {
  // Stays -1 unless a valid number is given, which the final range check turns into the usage
  // message.
  int64_t port = -1;
  std::string data_folder;
  std::string config_file = BuildFolder() + "/config/sandbox.json";
};

std::optional<Options> ParseOptions(const std::vector<std::string>& arguments) {
  // Options come as name and value pairs; an odd count means a value is missing, and it also keeps
  // arguments[at + 1] within range.
  if (arguments.size() % 2 != 0) return std::nullopt;
  Options options;
  for (size_t at = 0; at < arguments.size(); at += 2) {
    const std::string& value = arguments[at + 1];
    if (arguments[at] == "--port") {
      options.port = ParseInteger(value).value_or(-1);
    } else if (arguments[at] == "--data-dir") {
      options.data_folder = value;
    } else if (arguments[at] == "--config") {
      options.config_file = value;
    } else {
      return std::nullopt;
    }
  }
  if (options.port < 0 || options.port > 65535 || options.data_folder.empty()) return std::nullopt;
  return options;
}

void PrintLine(const std::string& line) {
  std::puts(line.c_str());
  // Flushed line by line, since output to a pipe or file would otherwise wait in the buffer.
  std::fflush(stdout);
}

// Blocked before any thread starts, so that they reach only sigwait.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGTERM);
  sigaddset(&signals, SIGINT);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

void Serve(const Options& options) {
  const sigset_t stop_signals = BlockStopSignals();
  // A write to a connection that the client has closed then fails with an error instead of ending
  // the process.
  std::signal(SIGPIPE, SIG_IGN);

  // Declared first, so that they outlive the server's threads.
  std::optional<Easel> easel;
  // Left empty at first: its settings need the address, and that is known only once the server
  // below has its port.
  std::optional<Sandbox> sandbox;
  HttpServer server(static_cast<int>(options.port));
  const std::string address = "http://127.0.0.1:" + std::to_string(server.Port());
  sandbox.emplace(Settings{.address = address,
                           .config_file = options.config_file,
                           .content_folder = BuildFolder() + "/sandbox/data",
                           .assets_folder = BuildFolder() + "/assets",
                           .data_folder = options.data_folder,
                           .cache_folder = BuildFolder() + "/sandbox/drawn",
                           .clip_folder = BuildFolder() + "/sandbox/clips",
                           .print = PrintLine});
  PrintLine("listening on " + address);
  PrintLine("control token: " + sandbox->ControlToken());
  PrintLine("ready member: " + sandbox->ReadyLogin());

  easel.emplace();
  server.Start([&sandbox](const Request& request) { return sandbox->Handle(request); });
  int received = 0;
  // On return the locals are destroyed in reverse order: the server, then the sandbox, then the
  // easel.
  sigwait(&stop_signals, &received);
}

}  // namespace
}  // namespace sandbox

int main(int argc, char** argv) {
  try {
    const auto options = sandbox::ParseOptions({argv + 1, argv + argc});
    if (!options) {
      std::fputs("usage: trovi-sandbox --port N --data-dir DIR [--config FILE]\n", stderr);
      // Exit status 2 means wrong usage, 1 an exception, 0 a stop by signal.
      return 2;
    }
    sandbox::Serve(*options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trovi-sandbox: %s\n", error.what());
    return 1;
  }
}
