/*
 * Times the search for one product in a run of drawn pictures and prints a single mark with the
 * number of hits and a summary of the costs. Each round sets the held picture that
 * RecognitionFrames shares, draws it, matches it against the loaded targets and then gives a frame
 * back to the app.
 */
#include <chrono>
#include <optional>
#include <vector>

#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "ar_games/recognition/recognition_frames.h"
#include "engine/scene/resources.h"
#include "engine/vision/image_targets.h"

namespace Trovi {
namespace {

// Also the sweep of the turn, a degree a frame: frame 0 is held at -30 degrees and frame 59 at 29.
constexpr int kFrames = 60;

}  // namespace

// The stores' data set against the drawn street holding a product, a different turn each frame: the time of each
// match alone, drawing left out.
Routine BenchScenario::MatchFrames() {
  const std::optional<Bytes> file = Resources::LoadBytes("DataSet/TroviStoreProducts.dat");
  const std::optional<ImageTargetSet> set = file ? ImageTargetSet::Load(*file) : std::nullopt;
  if (!set) {
    PrintMark("bench-error the stores' data set did not load");
    co_return;
  }
  // The held picture is shared state that the loop overwrites, so what was there, even nothing, is
  // put back afterwards.
  const std::optional<RecognitionFrames::HeldPicture> before = RecognitionFrames::Held();
  RecognitionFrames frames;
  std::vector<double> seconds;
  int found = 0;
  for (int frame = 0; frame < kFrames; ++frame) {
    RecognitionFrames::Held() = RecognitionFrames::HeldPicture{
        "strawberry_cake", {.centre = {320, 240}, .scale = 0.6f, .degrees = -30.f + frame, .covered = 1 / 3.f}};
    const TexturePtr picture = frames.Next();
    const auto start = std::chrono::steady_clock::now();
    found += set->Match(*picture).has_value() ? 1 : 0;
    seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    co_await NextFrame();
  }
  RecognitionFrames::Held() = before;
  PrintMark("recognition found=" + std::to_string(found) + " " + CostSummary(seconds));
}

}  // namespace Trovi
