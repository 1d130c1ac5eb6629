/*
 * Runs one named scenario as a coroutine: it waits for the home page, lets it settle, closes the
 * advert, plays the scenario, then prints bench-done and quits. The scenarios share the pointer
 * strokes here, which post input and give up a frame after each move. They also share the clocks,
 * memory readings and statistics, where a figure that cannot be had is mostly NaN.
 */
#include "app/bench/bench_scenario.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "app/marks.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/heap.h"
#include "engine/qt/app.h"
#include "engine/qt/frame_costs.h"
#include "engine/scene/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"

namespace Trovi {
namespace {

// The advert comes once its picture has.
constexpr double kAdvertWait = 3;

double Milliseconds(double seconds) { return seconds * 1000; }

}  // namespace

// Nearest rank, with no interpolation: for 10 values, a share of 0.5 gives ceil(5) - 1 = index 4,
// and 0.99 gives ceil(9.9) - 1 = index 9. The share must be above 0.
double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return NAN;
  const size_t index = static_cast<size_t>(std::ceil(share * static_cast<double>(sorted.size()))) - 1;
  return sorted[std::min(index, sorted.size() - 1)];
}

// Takes its own copy, so sorting leaves the caller's frame order alone.
std::string CostSummary(std::vector<double> seconds) {
  std::ranges::sort(seconds);
  double total = 0;
  for (const double each : seconds) total += each;
  char text[160];
  std::snprintf(text, sizeof text, "frames=%zu mean=%.3f p50=%.3f p99=%.3f max=%.3f", seconds.size(),
                seconds.empty() ? NAN : Milliseconds(total / static_cast<double>(seconds.size())),
                Milliseconds(Percentile(seconds, 0.5)), Milliseconds(Percentile(seconds, 0.99)),
                Milliseconds(seconds.empty() ? NAN : seconds.back()));
  return text;
}

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    // The kernel gives this figure in kB; stod skips the blanks before the number and stops at the
    // unit.
    if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
  }
  return NAN;
}

double ProcessCpuSeconds() { return ClockSeconds(CLOCK_PROCESS_CPUTIME_ID); }

double HeapInUseMegabytes() { return static_cast<double>(engine::heap::InUseBytes()) / (1024 * 1024); }

double Slope(const std::vector<double>& values) {
  const double count = static_cast<double>(values.size());
  if (values.size() < 2) return 0;
  // The positions are centred on their mean: values 1, 3, 5 have means 1 and 3, covariance 4 and
  // variance 2, so the slope is 2.
  double meanX = (count - 1) / 2, meanY = 0;
  for (const double value : values) meanY += value / count;
  double covariance = 0, variance = 0;
  for (size_t index = 0; index < values.size(); ++index) {
    const double x = static_cast<double>(index) - meanX;
    covariance += x * (values[index] - meanY);
    variance += x * x;
  }
  return covariance / variance;
}

double WallSeconds() { return ClockSeconds(CLOCK_MONOTONIC); }

void BenchScenario::Play(std::string name) { StartRoutine(Run(std::move(name))); }

// The name is held by value, so it outlives the caller's string while the routine waits.
Routine BenchScenario::Run(std::string name) {
  co_await Until([] { return HomeIsUp(); });
  co_await RealSeconds(kBenchSettleSeconds);
  co_await CloseAdvert();
  if (name == "list") {
    co_await FlingLists();
  } else if (name == "map") {
    co_await PanMap();
  } else if (name == "still-map") {
    co_await WatchStillMap();
  } else if (name == "hunt") {
    co_await BossBattle();
  } else if (name == "rounds") {
    co_await Rounds(5, 50);
  } else if (name == "popups") {
    co_await OpenPopups();
  } else if (name == "feed") {
    co_await Feed();
  } else if (name == "recognition") {
    co_await MatchFrames();
  } else if (name == "basketball") {
    co_await Basketball();
  } else if (name == "maker") {
    co_await MakeVideo();
  } else {
    // An unknown name still goes on to bench-done and quits.
    PrintMark("bench-error no scenario is called " + name);
  }
  PrintMark("bench-done");
  App::Quit();
}

// Pointer moves at screen points, a frame apart, held from the first to the last and not let go.
Routine BenchScenario::Stroke(Vector2 from, Vector2 to, int frames) {
  for (int frame = 0; frame <= frames; ++frame) {
    // Both ends are posted, so this makes frames + 1 moves; frames must be at least 1, or the
    // share is 0 / 0.
    Input::PostPointer(Input::Button::Primary, from + (to - from) * (static_cast<float>(frame) / frames), true);
    co_await NextFrame();
  }
}

// Flick uses Stroke and posts the release itself, to time from it.
Routine BenchScenario::Drag(Vector2 from, Vector2 to, int frames) {
  co_await Stroke(from, to, frames);
  Input::PostPointer(Input::Button::Primary, to, false);
  co_await NextFrame();
}

// The home page greets a returning player with an advert, which a player closes.
Routine BenchScenario::CloseAdvert() {
  const double givenUp = Time::UnscaledNow() + kAdvertWait;
  co_await Until([&] { return SceneObject::FindAnywhere("AdvertSheet") || Time::UnscaledNow() > givenUp; });
  // Looked up again because the wait also ends on its time-out, with no advert to close.
  if (const Ref<SceneObject> advert = SceneObject::FindAnywhere("AdvertSheet")) {
    advert->Child<Button>("Close_Btn")->Click();
    co_await NextFrame();
  }
}

Routine BenchScenario::BackHome() {
  if (const auto popups = UIPopupManager::Instance()) popups->HideAll();
  // A switch under way must finish first, or the scene name compared next could be the one being
  // left.
  co_await Until([] { return !SceneController::GetInstance()->IsSwitching() && !Scenes::IsLoading(); });
  if (Scenes::CurrentName() != SceneController::SceneName(SCENE_GENRE::MainScene)) {
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
  }
  co_await Until([] { return HomeIsUp(); });
}

}  // namespace Trovi
