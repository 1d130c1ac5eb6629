#include "api/boss.h"
#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/game/hand_off.h"
#include "ar_hunt/game/hunt_screen.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/qt/frame_costs.h"
#include "engine/scene/background.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/world/camera.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "platform/motion.h"

namespace Trovi {
namespace {

using STATE = ARViewGameManager::STATE;

// The map pans in half screens, round a growing square, so that it stays among the pins and new tiles keep coming.
constexpr int kPanSides = 8;
constexpr double kPinsTimeOut = 120;
// Ten frames a stroke: in twenty, a sideways half screen moves less in each frame than the map's least move for a drag
// and lifts within its tap time, so the map took the first stroke for a tap on the pin beneath it, opened that pin's
// popup, and the other strokes fell on the popup while the map stood still.
constexpr int kPanFrames = 10;
constexpr double kPanRest = 0.15;
// The map is left alone this long once its pins are all up, then watched for as long again.
constexpr double kStillSettles = 2;
constexpr double kStillWatched = 10;
// A boss counts down before its markers come; they are pressed with this much of their ring left.
constexpr double kCountDownSeconds = 6.5;
constexpr float kPressAt = 0.3F;
constexpr double kBattleSeconds = 15;
// The boss event of the sandbox, and a place within its reach.
constexpr int kBossEvent = 1;
constexpr int kBossSpot = 1;
constexpr const char* kNearBossLat = "37.5668";
constexpr const char* kNearBossLng = "126.9782";

int PinCount(const UIMapPopUp& map) {
  size_t pins = 0;
  for (size_t kind = 0; kind < UIMapPopUp::NormalState::kPinLists; ++kind) {
    pins += map.GetNormalState().Pins(static_cast<MapPinBase::PIN_TYPE>(kind)).size();
  }
  return static_cast<int>(pins);
}

bool MapIsSettled() {
  const Ref<UIMapPopUp> map = FindOpenPopup<UIMapPopUp>();
  return map && map->GetNormalState().Queue().empty() && Background::IsIdle();
}

Ref<ARViewGameManager> Game() { return ARViewGameManager::Instance(); }
bool InState(STATE state) { return Game() && Game()->CurStateType == state; }

// How many it pressed.
int PressDueMarkers(const ARViewGameManager& game) {
  int pressed = 0;
  for (const Ref<ARViewMarker>& marker : game.Screen()->MarkerScripts) {
    if (marker && marker->Object()->ActiveSelf() && !marker->IsResolved() && marker->MarkerTimer() <= kPressAt) {
      marker->OnButtonDown();
      ++pressed;
    }
  }
  return pressed;
}

}  // namespace

// From home, with the phone's location allowed if it asks. The map puts up one pin at a time, a fifth of a second
// apart, once its replies are in; with `allPins` this waits for the last.
Routine BenchScenario::OpenMap(bool allPins) {
  UIMapPopUp::Open();
  co_await NextFrame();
  if (const Ref<SceneObject> allow = SceneObject::FindAnywhere("Allow_Btn")) allow->Require<Button>()->Click();
  co_await Until([] { return FindOpenPopup<UIMapPopUp>() != nullptr; });
  if (!allPins) co_return;
  const double givenUp = Time::UnscaledNow() + kPinsTimeOut;
  co_await Until(
      [&] { return !FindOpenPopup<UIMapPopUp>()->GetNormalState().Queue().empty() || Time::UnscaledNow() > givenUp; });
  co_await Until([&] { return MapIsSettled() || Time::UnscaledNow() > givenUp; });
}

Routine BenchScenario::LeaveMap() {
  HidePopup<UIMapPopUp>();
  co_await Until([] { return HomeIsUp() && !FindOpenPopup<UIMapPopUp>(); });
}

Routine BenchScenario::PanMap() {
  co_await OpenMap(true);
  const Ref<UIMapPopUp> map = FindOpenPopup<UIMapPopUp>();
  const Vector2 screen = Screen::Size(), middle = screen / 2;
  const Vector2 steps[] = {{-0.5F, 0}, {0, -0.5F}, {0.5F, 0}, {0, 0.5F}};
  FrameCosts::Current().Begin();
  for (int side = 0; side < kPanSides; ++side) {
    const Vector2 step{steps[side % 4].x * screen.x, steps[side % 4].y * screen.y};
    for (int length = 0; length <= side / 2; ++length) {
      co_await Drag(middle - step / 2, middle + step / 2, kPanFrames);
      co_await RealSeconds(kPanRest);
    }
  }
  const std::vector<double> costs = FrameCosts::Current().End();
  PrintMark("map pins=" + std::to_string(PinCount(*map)) + " " + CostSummary(costs));
  co_await LeaveMap();
}

// Percent of one core, all threads, with the map open and nothing touched.
Routine BenchScenario::WatchStillMap() {
  co_await OpenMap(true);
  co_await RealSeconds(kStillSettles);
  const double cpu = ProcessCpuSeconds(), from = WallSeconds();
  const int64_t drawsBefore = FrameCosts::Current().Draws();
  co_await RealSeconds(kStillWatched);
  const double seconds = WallSeconds() - from;
  const double percent = (ProcessCpuSeconds() - cpu) / seconds * 100;
  const double drawsPerSecond = static_cast<double>(FrameCosts::Current().Draws() - drawsBefore) / seconds;
  PrintMark("map-still cpu_percent=" + std::to_string(percent) + " draws_per_second=" + std::to_string(drawsPerSecond) +
            " pins=" + std::to_string(PinCount(*FindOpenPopup<UIMapPopUp>())));
  co_await LeaveMap();
}

// Asks for the boss event's hunt and waits for its search.
Routine BenchScenario::EnterBossHunt() {
  auto& api = GetApi<API::StartBossEventGame>();
  api.RequestData().boss_evt_no = kBossEvent;
  api.RequestData().spot_idx = kBossSpot;
  api.RequestData().user_lat = kNearBossLat;
  api.RequestData().user_lng = kNearBossLng;
  api.CompleteMsg = {this, [](const API::StartBossEventGameResponse& reply) { EnterBossEventHunt(reply); }};
  api.Request();
  co_await Until([] { return InState(STATE::FindingMonster); });
}

// Turns the phone onto the monster, as a player does, and taps it once it is matched.
Routine BenchScenario::FrameTheMonster() {
  const Ref<ARViewGameManager> game = Game();
  const Ref<SceneObject> camera = game->ArCamera->Object();
  const Ref<SceneObject> monster = game->MonsterObject->Object();
  Use<PhoneAim>().LookAlong(monster->Position() - camera->Position(), camera->Rotation());
  co_await Until([&] {
    const auto* finding = game ? dynamic_cast<FindingMonsterStateBase*>(game->CurrentState()) : nullptr;
    return finding && finding->CurSubState() == FindingMonsterStateBase::SUB_STATE::Matching;
  });
  co_await Seconds(1.2);
  const Vector3 point = game->ArCamera->WorldToScreen(monster->Position());
  co_await Drag({point.x, point.y}, {point.x, point.y}, 1);
  co_await Until([] { return InState(STATE::Battle); });
}

Routine BenchScenario::BossBattle() {
  co_await EnterBossHunt();
  co_await FrameTheMonster();
  co_await Seconds(kCountDownSeconds);
  int pressed = 0;
  FrameCosts::Current().Begin();
  for (const double end = Time::UnscaledNow() + kBattleSeconds; Time::UnscaledNow() < end && InState(STATE::Battle);) {
    pressed += PressDueMarkers(*Game());
    co_await NextFrame();
  }
  const std::vector<double> costs = FrameCosts::Current().End();
  PrintMark("hunt markers=" + std::to_string(pressed) + " " + CostSummary(costs));
  co_await BackToMapAndHome();
}

// As the hunt's way out does: to the main scene, which opens the map again; then home.
Routine BenchScenario::BackToMapAndHome() {
  ReturnToMap();
  co_await Until([] { return HomeIsUp() && FindOpenPopup<UIMapPopUp>(); });
  co_await RealSeconds(1);
  co_await LeaveMap();
}

// Each round opens the map from home, enters a hunt, goes back to the map as the hunt's exit does, and home. A
// single reading swings by tens of megabytes from round to round, so the growth is the slope of a line fitted through
// every measured round's reading, times the rounds; the allocator's heap in use is fitted the same way.
Routine BenchScenario::Rounds(int warmUp, int measured) {
  std::vector<double> resident, heap;
  for (int round = 1; round <= warmUp + measured; ++round) {
    co_await OpenMap(false);
    co_await EnterBossHunt();
    co_await RealSeconds(1);
    co_await BackToMapAndHome();
    co_await RealSeconds(1);
    const double rss = ResidentMegabytes(), inUse = HeapInUseMegabytes();
    PrintMark("round " + std::to_string(round) + " rss=" + std::to_string(rss) + " heap=" + std::to_string(inUse));
    if (round <= warmUp) continue;
    resident.push_back(rss);
    heap.push_back(inUse);
  }
  PrintMark("rounds growth_mb=" + std::to_string(Slope(resident) * measured) +
            " heap_growth_mb=" + std::to_string(Slope(heap) * measured) +
            " difference_mb=" + std::to_string(resident.back() - resident.front()));
}

}  // namespace Trovi
