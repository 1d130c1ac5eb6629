#include <cstdio>
#include <cstdlib>
#include <exception>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "support/app/monkey.h"

namespace {

using namespace Trovi;

constexpr const char* kUsage = R"(trovi-monkey [--seed N] [--steps N] [--bar-scene] [--trace]
  --seed N      which run to play (1); the same seed plays the same run
  --steps N     how many actions to take (5000)
  --bar-scene   go on from the home page to the bar-based main scene at each launch
  --trace       print each action before it is taken
)";

// The action being taken, for the report of a crash. A crash leaves no monkey to ask, and the leak check at exit
// comes after static strings are gone, so it is a plain buffer.
char lastAction[512] = "starting";
bool tracing = false;

void Hear(const std::string& action) {
  std::snprintf(lastAction, sizeof lastAction, "%s", action.c_str());
  if (tracing) std::fprintf(stderr, "%s\n", action.c_str());
}

void ReportCrash() { std::fprintf(stderr, "Crashed at step %s\n", lastAction); }

// The sanitizers end the process by themselves; an exception that escapes everything ends it here.
void ReportCrashes() {
#if defined(__SANITIZE_ADDRESS__)
  __sanitizer_set_death_callback(ReportCrash);
#endif
  std::set_terminate([] {
    ReportCrash();
    std::abort();
  });
}

int Play(int seed, int steps, bool trace, Monkey::Options options) {
  Log::SetPrintLevel(trace ? Log::Level::Warning : Log::Level::Fault);  // failed requests are the point here
  tracing = trace;
  ReportCrashes();
  Monkey monkey(seed, options);
  monkey.Play(steps, Hear);
  const auto& screens = monkey.ScreensReached();
  std::printf("Reached %zu screens: %s\n", screens.size(), Join({screens.begin(), screens.end()}, ", ").c_str());
  const std::vector<std::string> never = monkey.ScreensNeverReached();
  std::printf("Never reached %zu: %s\n", never.size(), Join(never, ", ").c_str());
  for (const std::string& finding : monkey.Findings()) std::puts(finding.c_str());
  std::printf("Seed %d, %d steps: %zu findings\n", seed, steps, monkey.Findings().size());
  return monkey.Findings().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> seed = 1, steps = 5000;
  bool trace = false, understood = true;
  Monkey::Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--trace") {
      trace = true;
    } else if (flag == "--bar-scene") {
      options.barScene = true;
    } else if ((flag == "--seed" || flag == "--steps") && i + 1 < argc) {
      (flag == "--seed" ? seed : steps) = ParseInt(argv[++i]);
    } else {
      understood = false;
    }
  }
  if (understood && seed && steps) return Play(*seed, *steps, trace, options);
  std::fputs(kUsage, stderr);
  return 2;
}
