/*
 * Plays the map popup as a player would, by taps, drags, keys and moves of the phone's location,
 * and checks both the screen and what the sandbox server was asked or has stored. OpenMapFromHome
 * fills the fixture's map, which the pin helpers read, so a test that opens the map another way
 * has to set it before using them. Pins arrive some time after the popup does; WaitForPins
 * therefore stands between anything that loads them and the checks on them. Server faults, delays,
 * dice and permission answers that should affect the opening are set before the map opens.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/scene/backend.h"
#include "engine/scene/engine.h"
#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/bounds.h"
#include "engine/world/camera.h"
#include "map/data/map_request_data_controller.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/monster_pins.h"
#include "map/popup/location_states.h"
#include "map/popup/normal_state.h"
#include "platform/desktop/profile_bridge.h"
#include "platform/map/map_view.h"
#include "platform/permissions.h"
#include "support/app/app_test.h"
#include "support/app/map_taps.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using NormalState = UIMapPopUp::NormalState;

constexpr char kTooFar[] = "레이더 밖";
constexpr char kMapShortcut[] = "포인트 획득(지도)";

// Stands in for a pin's own click, so that a tap tells which pin it reached without starting that pin's flow.
class TapWitness final : public Component, public IMapObjectClickHandler {
 public:
  void OnClick() override { ++taps; }
  // Never set back to zero: the test compares the count before and after each tap.
  int taps = 0;
};

class Map : public AppTest {
 protected:
  NormalState& OpenMapFromHome() {
    StartAtHome();
    app->ScrollTo("Reward", kMapShortcut);
    app->Tap(kMapShortcut);
    app->WaitFor("UIMapPopUp");
    // Has to come before WaitForPins, which reads the map.
    map = FindOpenPopup<UIMapPopUp>();
    app->WaitFor("Controls");
    WaitForPins();
    return map->GetNormalState();
  }
  // An idle app is not enough: the state's Queue() must be empty too, and half a second more goes
  // by before the pins are looked at.
  void WaitForPins() {
    app->WaitForIdle();
    app->WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
    app->Wait(0.5);
  }
  // Handed on by reference, so that an iterator from one call can be compared with the end() of
  // another, as the search for the summoned monster does.
  const std::vector<Ref<MapPinBase>>& Pins(MapPinBase::PIN_TYPE kind) const { return map->GetNormalState().Pins(kind); }
  // Taps a point of the pin that nothing covers, which need not be its middle. A failed ASSERT
  // leaves only this helper, and the calling test runs on to its next wait.
  void TapPin(const Ref<MapPinBase>& pin) {
    const std::optional<Vector2> point = UncoveredPointOf(*pin);
    ASSERT_TRUE(point) << "every point of the pin is covered by another";
    app->TapAt(*point);
  }
  // In kilometres, like the other distances here: 0.08 is 80 m.
  double KmFromPlayer(const Ref<MapPinBase>& pin) const {
    return Geo::Distance(GeoPoint(pin->Pos()), GeoPoint(map->GetNormalState().GetOwnerPos()));
  }
  // No pin of any kind stands twice at one place.
  void ExpectNoPinDoubled() const {
    for (int kind = 0; kind < static_cast<int>(MAX_TYPE); ++kind) {
      // A fresh set for each kind, so pins of different kinds may share a place. Coordinates are
      // compared exactly: two pins a hair apart do not count as doubled.
      std::set<std::pair<float, float>> places;
      for (const auto& pin : Pins(static_cast<MapPinBase::PIN_TYPE>(kind))) {
        EXPECT_TRUE(places.insert({pin->Pos().x, pin->Pos().y}).second) << "kind " << kind;
      }
    }
  }

  Ref<UIMapPopUp> map;
};

TEST_F(Map, FromHomeThePlayerWalksToASummonedMonsterAndGetsReadyToHuntIt) {
  auto& live = OpenMapFromHome();
  for (const auto kind : {CHAR_TYPE, MONSTER_TYPE, BELT_MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE}) {
    EXPECT_FALSE(Pins(kind).empty()) << static_cast<int>(kind);
  }
  ExpectNoPinDoubled();
  app->Shot("map");

  // The farthest summoned monster lies outside the radar.
  auto far = Pins(BELT_MONSTER_TYPE).front();
  for (const auto& pin : Pins(BELT_MONSTER_TYPE)) {
    if (KmFromPlayer(pin) > KmFromPlayer(far)) far = pin;
  }
  // The monster is remembered by its Idx, because the list of pins is searched anew after the
  // walk.
  const int64_t quarry = far.As<MapHuntPin>()->Idx();
  // Looked at in the middle of the map, where no button covers it.
  map->SetMapPosition(far->Pos().x, far->Pos().y);
  app->Step(2);
  TapPin(far);
  app->WaitForText(kTooFar);
  app->Wait(0.5);
  app->Shot("map-too-far");
  app->Tap("확인");
  // Puts the map back on the player, which the check of its centre after the walk relies on.
  app->Tap("GPS_Btn");

  // Walking up to it moves the player, and the map follows.
  const GeoPoint target = Geo::Destination(GeoPoint(far->Pos()), 0.08, 180);
  // The target is 80 m due south of the monster, near enough for the same tap that was refused
  // before to open the hunt.
  phone.location->MoveTo(target);
  app->Wait(1);
  EXPECT_LT(Geo::Distance(GeoPoint(live.GetOwnerPos()), target), 0.01);
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), target), 0.01);
  app->WaitForIdle();
  ExpectNoPinDoubled();

  const auto again = std::ranges::find_if(
      Pins(BELT_MONSTER_TYPE), [&](const Ref<MapPinBase>& pin) { return pin.As<MapHuntPin>()->Idx() == quarry; });
  ASSERT_NE(again, Pins(BELT_MONSTER_TYPE).end());
  TapPin(*again);
  app->WaitFor("UIMonsterHuntingPopUp");
  app->Wait(0.5);
  app->Shot("pre-hunt");
  EXPECT_THAT(app->TextOf("HP_Text"), testing::StartsWith("HP : "));
}

// A tap on the head of any pin of the first screen, where no control lies over it, reaches that pin and no other.
//
// The sandbox's dice are fixed, so that the summoned monsters stand where they did: the phone lays its airdrop out at
// random near the player, unseen by the server, and with some turns of the dice (1 to 3 among them) it falls on or
// against a monster within reach.
TEST_F(Map, EveryPinOnTheFirstScreenTakesATapOnItsOwnHead) {
  // Seeded before the map opens, since the summoned monsters are already placed when
  // OpenMapFromHome returns.
  server.SeedDice(4);
  OpenMapFromHome();
  app->Shot("map-first-screen");
  const Vector2 screen = Engine::Current().GetBackend().ScreenSize();
  struct Shown {
    Ref<MapPinBase> pin;
    Vector2 head;
    Ref<TapWitness> witness;
  };
  std::vector<Shown> shown;
  for (int kind = 0; kind < static_cast<int>(MAX_TYPE); ++kind) {
    for (const auto& pin : Pins(static_cast<MapPinBase::PIN_TYPE>(kind))) {
      const std::optional<Vector2> head = HeadOf(*pin);
      // Leaves out pins that are hidden, have no active collider, or have their head off the
      // screen: a tap could not be expected to reach them.
      if (!pin->Object()->ActiveInHierarchy() || !pin->Collider() || !pin->Collider()->Object()->ActiveInHierarchy() ||
          !head || head->x < 0 || head->y < 0 || head->x > screen.x || head->y > screen.y) {
        continue;
      }
      if (PointerEvents::ObjectAt(*head)) continue;  // under a button, as the map's edges always have some
      const Ref<TapWitness> witness = pin->Object()->AddComponent<TapWitness>();
      // Every witness is in place before the first tap, so a tap that strays to a listed neighbour
      // is counted there instead of opening that pin's popup.
      MapObjectClickManager::Instance()->Add(pin->Collider(), witness);
      shown.push_back({pin, *head, witness});
    }
  }
  // Without a lower bound, a map with no pins would pass, as the loop below would have nothing to
  // tap.
  EXPECT_GE(shown.size(), 8u) << "a neighbourhood worth walking around";
  const auto describe = [&](size_t index) {
    const Shown& one = shown[index];
    return Format("pin {0} of kind {1}, {2} m from the player, head at ({3:N0}, {4:N0})", index,
                  static_cast<int>(one.pin->Type()), std::lround(KmFromPlayer(one.pin) * 1000), one.head.x, one.head.y);
  };
  for (size_t tapped = 0; tapped < shown.size(); ++tapped) {
    std::vector<int> before;
    for (const Shown& one : shown) before.push_back(one.witness->taps);
    app->TapAt(shown[tapped].head);
    app->Step(2);
    std::vector<size_t> reached;
    for (size_t other = 0; other < shown.size(); ++other) {
      if (shown[other].witness->taps != before[other]) reached.push_back(other);
    }
    // The braces make a list holding the one index; in parentheses, 3 would mean three zeros. If
    // tapping pin 3 also reached pin 5, reached would be {3, 5} and the check fails, as it does
    // when nothing was reached.
    EXPECT_EQ(reached, std::vector<size_t>{tapped})
        << "the tap at the head of " << describe(tapped)
        << (reached.empty() ? std::string(" reached no pin") : " reached " + describe(reached.front()));
  }
}

TEST_F(Map, TheRangeIsAskedForAgainFarAwayAndAfterFiveMinutes) {
  OpenMapFromHome();
  // Opening the map may already have asked, so later counts are compared with this one.
  const int asked = server.Count("AI216");
  const GeoPoint start(map->GetNormalState().GetOwnerPos());
  // Half a second on the up arrow walks the player north, and the map with them.
  Input::PostKey(Key::Up, true);
  app->Wait(0.5);
  // Without the release the key would stay down and the player would keep walking.
  Input::PostKey(Key::Up, false);
  app->Step(2);
  const GeoPoint walked(map->GetNormalState().GetOwnerPos());
  EXPECT_GT(walked.lat, start.lat);
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), walked), 0.001);
  EXPECT_EQ(server.Count("AI216"), asked);

  phone.location->MoveTo(Geo::Destination(start, 4.1, 0));
  app->Wait(1);
  WaitForPins();
  const int afterWalk = server.Count("AI216");
  // The long move may ask more than once, so only a rise is required; the timed refresh below must
  // add exactly one.
  EXPECT_GT(afterWalk, asked);
  ExpectNoPinDoubled();
  app->Shot("map-far-away");

  // One more than the refresh time, so the clock is past the limit and not right on it.
  app->Skip(MapRequestDataController::REFRESH_MAP_RANGE_DATA_TIME + 1);
  WaitForPins();
  EXPECT_EQ(server.Count("AI216"), afterWalk + 1);
  ExpectNoPinDoubled();
}

// On the first visit the map asks for the permission as it opens, as a phone's own question would, over the map's
// tips; once it is answered the tips are read and the map shows.
TEST_F(Map, OnTheFirstVisitThePermissionIsAskedAtOnceAndTheTipsAreReadAfter) {
  StartAtHome();
  Provide<Permissions>(platform::MakeSheetPermissions());
  GlobalConfig::GetInstance()->SetTutorialProgress(MAIN_TUTORIAL_TYPE::AroundEvent, 0);
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
  // The home page being left could satisfy the wait for Home_Page, so the switch has to end first.
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); });
  app->WaitFor("Home_Page");
  app->WaitForIdle();
  app->ScrollTo("Reward", kMapShortcut);
  app->Tap(kMapShortcut);
  app->WaitFor("PermissionSheet");
  EXPECT_TRUE(app->Sees("TipNext_Btn"));
  app->Wait(0.5);
  app->Shot("map-first-visit-permission");
  app->Tap("허용");
  app->WaitFor("Controls");
  app->Tap("TipNext_Btn");
  app->WaitUntilGone("TipNext_Btn");
  EXPECT_TRUE(app->Sees("Controls"));
}

TEST_F(Map, ARefusedPermissionLeavesTheWayBackHome) {
  // Set before the app starts, so the map's first question already meets the refusal.
  phone.permissions->answers[std::string(Permissions::kFineLocation)] = Permissions::Answer::DontAskAgain;
  StartAtHome();
  app->ScrollTo("Reward", kMapShortcut);
  app->Tap(kMapShortcut);
  app->WaitForText(UIMapPopUp::PermissionLocationState::DENIED_MESSAGE);
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kFineLocation)], 1);
  app->Wait(0.5);
  app->Shot("map-refused");
  app->Tap("확인");
  EXPECT_FALSE(app->Sees("Controls"));
  app->Tap("Back_Btn");
  app->WaitFor("Home_Page");
  EXPECT_FALSE(FindOpenPopup<UIMapPopUp>());
}

TEST_F(Map, ARespawnBringsNewMonstersAndChargesOnce) {
  OpenMapFromHome();
  const int64_t points = server.Member()["points"].AsInt64();
  const size_t summoned = Pins(BELT_MONSTER_TYPE).size();
  app->Tap("Regen_Btn");
  app->WaitFor("UIRespawnPopUp");
  app->Wait(0.5);
  app->Shot("respawn");
  // std::stoll stops at the first character that is no digit: a label reading "1,000" would give
  // 1.
  const int64_t price = std::stoll(app->TextOf("Price_Text"));
  app->Tap("Yes_Btn");
  Confirm(UIRespawnPopUp::RESPAWNED);
  WaitForPins();
  EXPECT_EQ(server.Count("AI810"), 2);
  // A second charge would show as points - 2 * price. The player's own figure is checked next, as
  // it is kept apart from the server's.
  EXPECT_EQ(server.Member()["points"].AsInt64(), points - price);
  EXPECT_EQ(static_cast<int64_t>(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()), points - price);
  // The same number as before: the new monsters replace the old ones and do not add to them.
  EXPECT_EQ(Pins(BELT_MONSTER_TYPE).size(), summoned);
  ExpectNoPinDoubled();
}

TEST_F(Map, TheDrawerLeadsToAnEventAndItsPinsAlone) {
  auto& live = OpenMapFromHome();
  app->Tap("EventDrop_Btn");
  app->Wait(1);
  app->Shot("drawer");
  app->Tap("자세히 보기");
  app->WaitFor("UIMapEventDetailPopUp");
  app->Wait(1.5);
  app->Shot("event-detail");
  app->Tap("Map_Btn");
  app->Wait(0.5);
  EXPECT_EQ(live.CurFilterType(), PinFilter::SELECT_EVENT_TYPE);
  app->Shot("one-event");
  // The filter button widens the view from the one chosen event to the event filter.
  app->Tap("이벤트");
  EXPECT_EQ(live.CurFilterType(), PinFilter::EVENT_TYPE);
  app->Shot("event-filter");
}

TEST_F(Map, ClosingWithRequestsAndDownloadsUnderWayIsClean) {
  server.Delay("/pictures/", 2000, Sandbox::kAlways);
  server.Delay("/tiles/", 2000, Sandbox::kAlways);
  StartAtHome();
  // Opened directly, because OpenMapFromHome waits for idle and so would wait for the very
  // downloads this test wants unfinished.
  UIMapPopUp::Open();
  map = FindOpenPopup<UIMapPopUp>();
  app->WaitFor("Controls");
  EXPECT_FALSE(app->Sees("PageToggleGroup"));
  // Set only once the controls show, so that it holds back the request made next.
  server.Delay("AI216", 2000);
  map->GetNormalState().MapRequestDataController()->RequestMapRangeData();
  app->Step(3);
  // The back key closes the map without waiting for anything.
  app->Back();
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UIMapPopUp>());
  // Gives the held replies time to come in after the popup has gone, when a callback into it would
  // do harm.
  app->Wait(3);
  app->WaitForIdle();
  app->WaitFor("Home_Page");
  EXPECT_TRUE(app->Sees("PageToggleGroup"));
}

TEST_F(Map, MissingOrBrokenTilesLeaveTheMapUsable) {
  server.Fault("/tiles/", "cut", 4);
  server.Fault("/tiles/", "status", Sandbox::kAlways, Json::Parse(R"({"status": 404})"));
  auto& live = OpenMapFromHome();
  // The pins do not depend on the tiles.
  EXPECT_FALSE(Pins(BELT_MONSTER_TYPE).empty());
  app->Shot("map-without-tiles");

  const GeoPoint before = map->MapView()->Center();
  app->Drag(Vector2{225, 300}, Vector2{150, 230}, 4);
  app->Wait(1);
  EXPECT_GT(Geo::Distance(map->MapView()->Center(), before), 0.01);
  // A drag stops the map from following the player; GPS_Btn below turns that on again and brings
  // the centre back to within a metre.
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::POSTION_TYPE);
  app->Tap("GPS_Btn");
  app->Wait(0.5);
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), GeoPoint(live.GetOwnerPos())), 0.001);
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::OWNER_FOLLOW_TYPE);
}

}  // namespace
}  // namespace Trovi
