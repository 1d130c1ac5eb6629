#include <algorithm>

#include "ar_hunt/battle/ar_view_marker.h"
#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "ar_hunt/states/hunt_states.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/scene/scenes.h"
#include "engine/world/bounds.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/monster_pins.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "platform/motion.h"
#include "support/app/app_test.h"
#include "support/app/map_taps.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using STATE = ARViewGameManager::STATE;

constexpr char kMapShortcut[] = "포인트 획득(지도)";

// From the home page to the map, to a monster's pin, through its hunt, and back to the map.
class Hunt : public AppTest {
 protected:
  void OpenMap() {
    app->ScrollTo("Reward", kMapShortcut);
    app->Tap(kMapShortcut);
    app->WaitFor("UIMapPopUp");
    app->WaitForIdle();
    map = FindOpenPopup<UIMapPopUp>();
    app->WaitUntil([&] { return map->GetNormalState().Queue().empty() && !Pins(BELT_MONSTER_TYPE).empty(); });
    app->Wait(0.5);
  }
  const std::vector<Ref<MapPinBase>>& Pins(MapPinBase::PIN_TYPE kind) const { return map->GetNormalState().Pins(kind); }
  // Walks to a little south of a pin of that kind, so that it stands on the radar, clear of the player's own pin and
  // the map's buttons, and returns it as the map shows it then: the nearest that no other pin covers there.
  Ref<MapPinBase> WalkToNearest(MapPinBase::PIN_TYPE kind) {
    const GeoPoint player(map->GetNormalState().GetOwnerPos());
    std::vector<Vector2> places;
    for (const auto& pin : Pins(kind)) places.push_back(pin->Pos());
    std::ranges::sort(places, {}, [&](Vector2 place) { return Geo::Distance(GeoPoint(place), player); });
    for (const Vector2 place : places) {
      phone.location->MoveTo(Geo::Destination(GeoPoint(place), 0.06, 180));
      app->Wait(1);
      app->WaitForIdle();
      app->WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
      app->Wait(0.5);
      const auto there = std::ranges::find(Pins(kind), place, &MapPinBase::Pos);
      if (there != Pins(kind).end() && Uncovered(*there)) return *there;
    }
    return nullptr;
  }
  static bool Uncovered(const Ref<MapPinBase>& pin) { return UncoveredPointOf(*pin).has_value(); }
  // Taps the pin, and starts its hunt from the pre-hunt popup.
  void StartHunt(const Ref<MapPinBase>& pin) {
    const std::optional<Vector2> point = UncoveredPointOf(*pin);
    ASSERT_TRUE(point) << "the pin is covered";
    app->TapAt(*point);
    app->WaitFor("UIMonsterHuntingPopUp");
    app->Tap("Start_Btn");
    app->WaitUntil([&] {
      game = ARViewGameManager::Instance();
      return game && game->CurStateType == STATE::FindingMonster;
    });
  }
  // Turns the phone onto the monster, taps it, and waits out the notice and the countdown.
  void Find() {
    const Ref<SceneObject> monster = game->MonsterObject->Object();
    const Ref<SceneObject> camera = game->ArCamera->Object();
    Use<platform::PhoneAim>().LookAlong(monster->Position() - camera->Position(), camera->Rotation());
    app->Wait(1.5);
    app->Shot("hunt-search");
    app->WaitUntil([&] {
      const auto* finding = dynamic_cast<FindingMonsterStateBase*>(game->CurrentState());
      return finding && finding->CurSubState() == FindingMonsterStateBase::SUB_STATE::Matching;
    });
    app->Wait(1.2);
    const Vector3 point = game->ArCamera->WorldToScreen(monster->Position());
    app->TapAt({point.x, point.y});
    app->WaitUntil([&] { return game->CurStateType == STATE::Battle; }, 5);
    app->Wait(10.5);
    app->Shot("hunt-battle");
  }
  // Taps each marker's aim once `left` of its ring is left, while the battle lasts.
  void Fight(float left) {
    app->WaitUntil(
        [&] {
          if (!game || game->CurStateType != STATE::Battle) return true;
          for (const Ref<ARViewMarker>& marker : game->Screen()->MarkerScripts) {
            if (marker->Object()->ActiveSelf() && !marker->IsResolved() && marker->MarkerTimer() <= left) {
              app->Tap(Util::GetChildObject(marker->Object(), ARViewMarker::AIM_BUTTON));
            }
          }
          return false;
        },
        40);
  }
  // Through the result's exit button, unless the hunt was left without a result.
  void BackOnTheMap(bool throughResult = true) {
    if (throughResult) {
      const bool won = game && game->IsMissionSuccess;
      app->WaitFor(won ? "SuccessExit_Btn" : "FailExit_Btn", 20);
      app->Shot(won ? "hunt-result-win" : "hunt-result-defeat");
      app->Tap(won ? "SuccessExit_Btn" : "FailExit_Btn");
    }
    app->WaitUntil([] { return Scenes::CurrentName() == "MainScene" && FindOpenPopup<UIMapPopUp>(); }, 20);
    map = FindOpenPopup<UIMapPopUp>();
    app->WaitForIdle();
  }

  Ref<UIMapPopUp> map;
  Ref<ARViewGameManager> game;
};

TEST_F(Hunt, ASummonedMonsterIsCaughtByTappingItsRingsAndLeavesTheMap) {
  StartAtHome();
  OpenMap();
  const int64_t points = server.Member()["points"].AsInt64();
  const auto pin = WalkToNearest(BELT_MONSTER_TYPE);
  ASSERT_TRUE(pin);
  const int64_t quarry = pin.As<MapHuntPin>()->Idx();
  StartHunt(pin);
  Find();
  // 0.45 s left is in the perfect window of every monster's ring.
  Fight(0.45f);
  EXPECT_TRUE(game->IsMissionSuccess);
  BackOnTheMap();

  const SeenRequest result = server.LastRequest("AI821");
  EXPECT_EQ(result.entry["deciphered"]["result"]["game_status"].AsInt(), 2);
  EXPECT_GT(server.Member()["points"].AsInt64(), points);
  // The caught monster's pin does not come back.
  for (const auto& left : Pins(BELT_MONSTER_TYPE)) EXPECT_NE(left.As<MapHuntPin>()->Idx(), quarry);
}

TEST_F(Hunt, AStoreMonsterLostOnTimeGivesNothingAndOneLeftByTheExitButtonSendsNoResult) {
  StartAtHome();
  OpenMap();
  StartHunt(WalkToNearest(MONSTER_TYPE));
  Find();
  // Pressed too early, every tap misses.
  Fight(5);
  EXPECT_FALSE(game->IsMissionSuccess);
  BackOnTheMap();
  EXPECT_EQ(server.LastRequest("AI821").entry["deciphered"]["result"]["game_status"].AsInt(), 0);
  EXPECT_TRUE(server.Member()["coupons"].Items().empty() ||
              server.Member()["coupons"].Items().back()["title"].AsString() != "아메리카노 1잔");

  const int sent = server.Count("AI821");
  StartHunt(WalkToNearest(BELT_MONSTER_TYPE));
  Find();
  game->OnClickGameExitBtn();
  app->WaitForText("게임을 중단하시겠습니까?");
  app->Wait(0.6);
  app->Shot("hunt-exit");
  app->Tap("예");
  BackOnTheMap(false);
  EXPECT_EQ(server.Count("AI821"), sent);
}

}  // namespace
}  // namespace Trovi
