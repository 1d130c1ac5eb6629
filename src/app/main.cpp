#include <cstdio>
#include <cstdlib>

#include "app/bench/bench_mode.h"
#include "app/command_line.h"
#include "app/marks.h"
#include "app/script/script_mode.h"
#include "app/wiring.h"
#include "engine/base/heap.h"
#include "engine/qt/app.h"
#include "platform/desktop/desktop_services.h"

// The allocator the app links reads its settings here before the first malloc: the two arenas above; freed pages go
// back to the system as they are freed, so the holes between blocks still in use keep no memory; and no cache of freed
// blocks for each thread, which the dozens of decoding threads would each fill and keep. The main thread, which
// allocates all the time, keeps one: the still map costs 21.5 % of a core with it, 22.7 without.
extern "C" const char* const malloc_conf = "narenas:2,dirty_decay_ms:0,muzzy_decay_ms:0,tcache:false";

namespace Trovi {
namespace {

constexpr int kBadUsage = 2;

// Without one Qt would abort.
bool HasDisplay() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (const char* value = std::getenv(variable); value && *value) return true;
  }
  return false;
}

// Every video player starts a dozen threads of decoding, and the C library gives each thread that allocates an arena
// of its own, which it keeps for good. Flicking through a feed starts players all the time, and with an arena for
// each the memory grew by some 250 MB over 200 videos; two arenas are plenty for one window.
constexpr int kArenas = 2;

int RunApp(const CommandLine& line) {
  engine::heap::ShareArenas(kArenas);
  engine::heap::CacheBlocksOfThisThread();
  platform::Configuration configuration(line.config.empty() ? platform::Configuration::DefaultPath() : line.config,
                                        line.server);
  if (!HasDisplay()) throw std::runtime_error("there is no display to open the window on");

  engine::App app({.title = "Trovi"});
  platform::ProvideDesktopServices(std::move(configuration),
                                   {.dataFolder = line.dataDir, .appVersion = TROVI_VERSION, .camera = line.camera});
  ConnectApp();
  StartApp();
  PrintMarksIfAsked();
  StartBenchScenarioIfAsked();
  StartScriptIfAsked();
  return app.Run();
}

int Main(const std::vector<std::string>& arguments) try {
  const CommandLine line = CommandLine::Parse(arguments);
  if (!line.help && !line.version) return RunApp(line);
  std::fputs(line.help ? CommandLine::Usage().c_str() : "trovi " TROVI_VERSION "\n", stdout);
  return EXIT_SUCCESS;
} catch (const UsageError& error) {
  std::fprintf(stderr, "trovi: %s (see trovi --help)\n", error.what());
  return kBadUsage;
} catch (const std::exception& error) {
  std::fprintf(stderr, "trovi: %s\n", error.what());
  return EXIT_FAILURE;
}

}  // namespace
}  // namespace Trovi

int main(int argc, char** argv) { return Trovi::Main({argv + 1, argv + argc}); }
