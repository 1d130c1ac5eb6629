#include <cstdio>
#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "support/app/monkey.h"

namespace {

using namespace Trovi;

constexpr const char* kUsage = R"(trovi-monkey [--seed N] [--steps N] [--trace]
  --seed N    which run to play (1); the same seed plays the same run
  --steps N   how many actions to take (5000)
  --trace     print each action before it is taken
)";

void Trace(const std::string& action) { std::fprintf(stderr, "%s\n", action.c_str()); }

int Play(int seed, int steps, bool trace) {
  Log::SetPrintLevel(trace ? Log::Level::Warning : Log::Level::Fault);  // failed requests are the point here
  Monkey monkey(seed);
  monkey.Play(steps, trace ? Trace : nullptr);
  const auto& screens = monkey.ScreensReached();
  std::printf("Reached %zu screens: %s\n", screens.size(), Join({screens.begin(), screens.end()}, ", ").c_str());
  for (const std::string& finding : monkey.Findings()) std::puts(finding.c_str());
  std::printf("Seed %d, %d steps: %zu findings\n", seed, steps, monkey.Findings().size());
  return monkey.Findings().empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<int> seed = 1, steps = 5000;
  bool trace = false, understood = true;
  for (int i = 1; i < argc; ++i) {
    const std::string_view flag = argv[i];
    if (flag == "--trace") {
      trace = true;
    } else if ((flag == "--seed" || flag == "--steps") && i + 1 < argc) {
      (flag == "--seed" ? seed : steps) = ParseInt(argv[++i]);
    } else {
      understood = false;
    }
  }
  if (understood && seed && steps) return Play(*seed, *steps, trace);
  std::fputs(kUsage, stderr);
  return 2;
}
