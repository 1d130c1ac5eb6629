/*
 * Drives the map popup with a scripted phone and server, and checks both what the player sees and
 * what the server was asked. Most tests go through OpenLiveMap, which opens the popup, lets the
 * permission and location states give way to the normal state and waits until the pin queue has
 * drained, so that pins can be counted. Opening the map already requests the events and the
 * monsters; a reply, refusal or delay meant for that first request is therefore set before
 * opening, and one meant for a later request after it. The last tests cover the hunting popup and
 * the screen pins without a live map.
 */
#include <gmock/gmock.h>

#include "api/map.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "main/badges/red_dot_manager.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "map/data/map_request_data_controller.h"
#include "map/events/ui_map_event_cell.h"
#include "map/events/ui_map_event_detail_popup.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/monster_pins.h"
#include "map/popup/location_states.h"
#include "map/popup/normal_state.h"
#include "map/screen_pins/ui_map_pin_base.h"
#include "map/tests/map_fixture.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "platform/map/map_view.h"
#include "platform/permissions.h"
#include "records/tables/battle_tables.h"
#include "records/tables/daily_tables.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using MAP_STATE = UIMapPopUp::MAP_STATE;
using NormalState = UIMapPopUp::NormalState;

// Looks at the pin's image child and not at the pin itself, so a pin can stand in its list, and be
// counted by PinCount, while it is hidden.
bool IsShown(const Ref<MapPinBase>& pin) { return pin->Object()->Child(MapPinBase::PIN_IMAGE)->ActiveSelf(); }

class MapPopup : public AppTest {
 protected:
  // The permissions are in place before a test body runs, since opening the map consults them.
  // They start out granted; a test that wants the dialog sets granted to false before it calls
  // OpenMap.
  void SetUp() override {
    SignIn();
    Provide<Permissions>(permissions);
  }

  // Stores the popup in map, which WaitForPins and PinCount read, so this has to come before them.
  // No frame is stepped here: on return the popup is still in its permission state.
  Ref<UIMapPopUp> OpenMap() {
    UIMapPopUp::Open();
    map = FindOpenPopup<UIMapPopUp>();
    return map;
  }
  // Up to the moment the last pin of the first answers has been made.
  NormalState& OpenLiveMap() {
    OpenMap();
    app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
    WaitForPins();
    return map->GetNormalState();
  }
  // The queue is empty a moment before its drain ends.
  void WaitForPins() {
    // An empty queue also describes the time before the answers have come, so the outstanding work
    // has to finish before the queue says anything.
    app->WaitForIdle();
    app->WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
    // One whole delay covers the pause after the last pin, and the extra tenth of a second keeps
    // the wait clear of the exact boundary.
    app->Wait(NormalState::PIN_CREATE_DELAY + 0.1);
  }
  size_t PinCount(MapPinBase::PIN_TYPE kind) const { return map->GetNormalState().Pins(kind).size(); }

  // Held by shared pointer because Provide is given it as well, while the test goes on setting
  // granted, reading asked and calling answered.
  std::shared_ptr<ScriptedPermissions> permissions = std::make_shared<ScriptedPermissions>();
  Ref<UIMapPopUp> map;
};

// A permission granted in advance still takes the map through its states in order: permission on
// opening, location start one step later, normal when a position has come. No dialog is requested
// on the way, so asked stays 0.
TEST_F(MapPopup, AGrantedPermissionReachesTheMapByWayOfAFirstPosition) {
  OpenMap();
  EXPECT_EQ(map->CurrentState(), MAP_STATE::PERMISSION_LOCATION_STATE);
  EXPECT_TRUE(app->Sees("위치 권한을 확인하고 있어요"));
  app->Step();
  EXPECT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
  EXPECT_EQ(permissions->asked, 0);
  EXPECT_TRUE(app->Sees("Controls"));
  EXPECT_FALSE(app->Sees("Block_Img"));
}

TEST_F(MapPopup, ARefusedPermissionOffersTheSettingsAndLeavesAWayBack) {
  // Both kinds of refusal must end in the same message. Each round opens a map of its own, which
  // is why the round closes the popup and sets asked back to 0 at its end.
  for (const auto answer : {Permissions::Answer::Denied, Permissions::Answer::DontAskAgain}) {
    permissions->granted = false;
    OpenMap();
    app->Step();
    ASSERT_EQ(permissions->asked, 1);
    permissions->answered(answer);
    app->WaitForText(UIMapPopUp::PermissionLocationState::DENIED_MESSAGE);
    app->Wait(0.5);
    app->Shot("map-refused");
    // Kept as a starting value, because the second round begins with the first round's opening
    // already counted.
    const int opened = phone.gallery->settingsOpened;
    app->Tap("확인");
    EXPECT_EQ(phone.gallery->settingsOpened, opened + 1);
    // Going to the settings does not move the map on by itself, so the back button is still the
    // way out.
    EXPECT_EQ(map->CurrentState(), MAP_STATE::PERMISSION_LOCATION_STATE);
    app->Tap("Back_Btn");
    app->Step();
    EXPECT_FALSE(FindOpenPopup<UIMapPopUp>());
    permissions->asked = 0;
  }
}

TEST_F(MapPopup, AGrantAnsweredInTheDialogMovesOnTheFrameAfter) {
  permissions->granted = false;
  OpenMap();
  app->Step();
  permissions->answered(Permissions::Answer::Granted);
  // The answer alone changes no state; the move is made in the step that follows, so a check in
  // the same frame still finds the permission state.
  EXPECT_EQ(map->CurrentState(), MAP_STATE::PERMISSION_LOCATION_STATE);
  app->Step();
  EXPECT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
}

TEST_F(MapPopup, WithLocationSwitchedOffItWaitsForTheSwitch) {
  phone.location->switchedOn = false;
  OpenMap();
  // Ten seconds is twice the time after which a missing position is announced, so this also shows
  // that a location that is switched off never leads to that notice.
  app->Wait(10);
  EXPECT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  phone.location->switchedOn = true;
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
}

TEST_F(MapPopup, WithoutAFirstPositionItSaysSoOnceAfterFiveSeconds) {
  phone.location->hasSignal = false;
  OpenMap();
  app->Wait(1);
  app->Shot("map-locating");
  // 1 + 3.8 makes 4.8 s after opening, when the message must still be absent; 0.3 s more makes 5.1
  // s, when it must be there. The two checks close in on the five-second limit from both sides.
  app->Wait(3.8);
  EXPECT_FALSE(app->SeesText(UIMapPopUp::LocationStartState::NO_POSITION_MESSAGE));
  app->Wait(0.3);
  EXPECT_TRUE(app->SeesText(UIMapPopUp::LocationStartState::NO_POSITION_MESSAGE));
  app->Tap("확인");
  // Six seconds is longer than the limit, so a notice that repeated itself would be back by now.
  // The message stays in the loading text instead, the spinner stops, and the map goes on waiting
  // in the same state.
  app->Wait(6);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  EXPECT_EQ(app->TextOf("Loading_Text"), UIMapPopUp::LocationStartState::NO_POSITION_MESSAGE);
  EXPECT_FALSE(app->Sees("Loading_Spinner"));
  EXPECT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
}

TEST_F(MapPopup, AFirstPositionJustBeforeFiveSecondsShowsTheMapAFifthOfASecondLater) {
  phone.location->hasSignal = false;
  OpenMap();
  app->Step();
  ASSERT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
  // 4.85 s without a signal and 0.15 s with one bring the wait to its five-second limit. The map
  // is still locating at that moment, and has 0.2 s left in which to become normal without showing
  // the notice.
  app->Wait(4.85);
  phone.location->hasSignal = true;
  app->Wait(0.15);
  EXPECT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; }, 0.2);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
}

TEST_F(MapPopup, AWaitStoppedByHidingTheMapStartsAfreshWhenItShowsAgain) {
  phone.location->hasSignal = false;
  OpenMap();
  app->Wait(3);
  map->Object()->SetActive(false);
  app->Step();
  map->Object()->SetActive(true);
  // 3 s before hiding and 4.5 s after showing make 7.5 s, which would be past the limit if the
  // first count had gone on. The message is absent because the count began anew, and it is there
  // by 5.5 s after the map showed again.
  app->Wait(4.5);
  EXPECT_FALSE(app->SeesText(UIMapPopUp::LocationStartState::NO_POSITION_MESSAGE));
  app->Wait(1);
  EXPECT_TRUE(app->SeesText(UIMapPopUp::LocationStartState::NO_POSITION_MESSAGE));
}

TEST_F(MapPopup, ALocationWaitEnteredWhileTheMapIsHiddenStartsWhenItShows) {
  phone.location->hasSignal = false;
  OpenMap();
  app->Step();
  ASSERT_EQ(map->CurrentState(), MAP_STATE::LOCATION_START_STATE);
  map->Object()->SetActive(false);
  // The state is entered while its object is inactive, and the signal returns before the map
  // shows. Reaching the normal state therefore depends on showing the map to start the wait that
  // could not run while it was hidden.
  map->ChangeState(MAP_STATE::LOCATION_START_STATE);
  phone.location->hasSignal = true;
  map->Object()->SetActive(true);
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
}

TEST_F(MapPopup, OpenedAtAPlaceItLooksThereOnceAndLetsThePlayerWalkAway) {
  // Longitude comes first, then latitude.
  const GeoPoint spot{126.9900, 37.5700};
  UIMapPopUp::Open(spot);
  map = FindOpenPopup<UIMapPopUp>();
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
  auto& live = map->GetNormalState();
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), spot), 0.001);
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::POSTION_TYPE);
  // The place given to Open is spent once the map has looked there; a value below -1 is what
  // remains, so the place does not pull the map back later.
  EXPECT_LT(map->ImmediateLat, -1);

  // A walk due east (bearing 90) changes the player's position but not the map's centre, because a
  // map opened at a place does not follow. The GPS click then brings the centre to the player and
  // turns following on.
  const GeoPoint step = Geo::Destination(GeoPoint(live.GetOwnerPos()), 0.2, 90);
  phone.location->MoveTo(step);
  app->Wait(1);
  EXPECT_LT(Geo::Distance(GeoPoint(live.GetOwnerPos()), step), 0.001);
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), spot), 0.001);
  live.GPSClick();
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), step), 0.001);
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::OWNER_FOLLOW_TYPE);

  // Another door to the open map only moves it.
  UIMapPopUp::Open(spot);
  app->Step();
  EXPECT_EQ(map->CurrentState(), MAP_STATE::NORMAL_STATE);
  // Opening an open map must not run its states again, which could leave a second figure of the
  // player; one pin shows that the first was kept.
  EXPECT_EQ(PinCount(CHAR_TYPE), 1u);
  EXPECT_LT(Geo::Distance(map->MapView()->Center(), spot), 0.001);
}

// Both balances are written as the map is made, before its first frame.
TEST_F(MapPopup, TheBalancesAreWrittenAsTheMapIsMade) {
  OpenMap();
  EXPECT_EQ(map->Child<Text>("BetteryCount_Text")->Value(), BatteryManager::Instance()->ToString());
  EXPECT_EQ(map->Child<Text>("FPCount_Text")->Value(),
            Util::GetMoneyString(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
}

TEST_F(MapPopup, TheBackButtonWaitsForARequestButNotForOneThatFailed) {
  // Two seconds keep the event list on its way beyond the moment the map becomes normal, so the
  // tap on the back button falls while the request is open.
  server.Delay("AI009", 2000);
  OpenMap();
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
  app->Tap("Back_Btn");
  EXPECT_TRUE(app->SeesText(UIMapPopUp::BACK_ERROR_MSG));
  app->Tap("확인");
  // The delayed list has to arrive before the refused one is asked for. Otherwise the last tap on
  // the back button could still be held up by the first request, and the refusal would prove
  // nothing.
  WaitForPins();

  server.Refuse("AI009", "fail", "이벤트 목록을 불러오지 못했습니다.");
  map->GetNormalState().RequestGetAllStoreDatas();
  Confirm("이벤트 목록을 불러오지 못했습니다.");
  app->Tap("Back_Btn");
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UIMapPopUp>());
}

TEST_F(MapPopup, PinsArriveOneAtATimeAndARefreshReplacesThemAll) {
  auto& live = OpenLiveMap();
  // The lists that a range request empties and fills again.
  const std::vector<MapPinBase::PIN_TYPE> refreshed{MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE};
  std::map<MapPinBase::PIN_TYPE, size_t> before;
  for (const auto kind : refreshed) {
    before[kind] = PinCount(kind);
    EXPECT_GT(before[kind], 0u) << static_cast<int>(kind);
  }
  EXPECT_EQ(PinCount(CHAR_TYPE), 1u);
  EXPECT_EQ(PinCount(USER_TOKEN_TYPE), 0u);

  live.MapRequestDataController()->RequestMapRangeData();
  // No frame runs between the request and this check, so the old pins go when the request is made
  // and not when its answer comes.
  for (const auto kind : refreshed) EXPECT_EQ(PinCount(kind), 0u);
  app->WaitUntil([&] { return PinCount(MONSTER_TYPE) > 0; });
  // Half a delay after the first pin the second is still to come. A further whole delay puts the
  // clock at one and a half delays, past the second pin and short of the third.
  app->Wait(NormalState::PIN_CREATE_DELAY / 2);
  EXPECT_EQ(PinCount(MONSTER_TYPE), 1u);
  app->Wait(NormalState::PIN_CREATE_DELAY);
  EXPECT_EQ(PinCount(MONSTER_TYPE), 2u);
  WaitForPins();
  for (const auto kind : refreshed) EXPECT_EQ(PinCount(kind), before[kind]) << static_cast<int>(kind);
}

TEST_F(MapPopup, ReopeningWithExpiredMonstersShowsEachOnce) {
  OpenLiveMap();
  const size_t summoned = PinCount(BELT_MONSTER_TYPE);
  ASSERT_GT(summoned, 0u);
  HidePopup<UIMapPopUp>();
  // The server's clock and the app's move by the same 700 s, so both sides agree on how much time
  // has passed for the monsters.
  server.AdvanceClock(700);
  app->Skip(700);
  OpenLiveMap();
  EXPECT_EQ(PinCount(BELT_MONSTER_TYPE), summoned);
}

TEST_F(MapPopup, AMonsterThatCannotBeHuntedTakesOnlyItsOwnPin) {
  auto& live = OpenLiveMap();
  ASSERT_FALSE(live.Pins(MONSTER_TYPE).empty());
  const auto storeMonster = live.Pins(MONSTER_TYPE).front().As<MapHuntPin>();
  // A summoned monster with the same number as the store's.
  const auto twin = std::ranges::find_if(live.Pins(BELT_MONSTER_TYPE), [&](const Ref<MapPinBase>& pin) {
    return pin.As<MapHuntPin>()->Idx() == storeMonster->Idx();
  });
  // The case needs such a pair. If no two monsters shared a number, a removal that went by number
  // alone and ignored the list would pass unnoticed.
  ASSERT_NE(twin, live.Pins(BELT_MONSTER_TYPE).end());
  const size_t summoned = PinCount(BELT_MONSTER_TYPE);
  const size_t stores = PinCount(MONSTER_TYPE);

  // The error is reported first on the summoned twin and then on the store's monster. Each time
  // one pin leaves the list of the pin that reported it, and the other list keeps its count.
  twin->As<MapHuntPin>()->ErrorMonsterMsg(storeMonster->Idx());
  EXPECT_EQ(PinCount(BELT_MONSTER_TYPE), summoned - 1);
  EXPECT_EQ(PinCount(MONSTER_TYPE), stores);
  storeMonster->ErrorMonsterMsg(storeMonster->Idx());
  EXPECT_EQ(PinCount(MONSTER_TYPE), stores - 1);
}

// Checks the filters as a table, with no map open: a row names a filter and the kinds it shows,
// and whatever the row leaves out is expected to be hidden.
TEST(PinFilters, ShowTheKindsThatTheyName) {
  struct Case {
    PinFilter filter;
    std::vector<MapPinBase::PIN_TYPE> shown;
  };
  const std::vector<Case> cases{
      {PinFilter::TOTAL_TYPE,
       {MONSTER_TYPE, BELT_MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, USER_TOKEN_TYPE, BOSS_TYPE, RANDOM_TOKEN_TYPE}},
      {PinFilter::MONSTER_TYPE, {BELT_MONSTER_TYPE, BOSS_TYPE}},
      {PinFilter::TOKEN_TYPE, {BOSS_TYPE, RANDOM_TOKEN_TYPE}},
      {PinFilter::EVENT_TYPE, {MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, BOSS_TYPE}},
      {PinFilter::SELECT_EVENT_TYPE, {BOSS_TYPE}},
  };
  for (const Case& each : cases) {
    // Walks every list below MAX_TYPE and not just those named in a row, so a kind that a filter
    // shows by mistake is caught too. USER_TOKEN_TYPE, for instance, is named by the total filter
    // alone and must be hidden by the other four.
    for (int list = 0; list < static_cast<int>(MAX_TYPE); ++list) {
      const auto kind = static_cast<MapPinBase::PIN_TYPE>(list);
      // The player's own pin is expected under every filter, which is why no row names it.
      const bool expected = kind == CHAR_TYPE || std::ranges::count(each.shown, kind) > 0;
      EXPECT_EQ(IsShownBy(each.filter, kind), expected) << static_cast<int>(each.filter) << " " << list;
    }
  }
  EXPECT_EQ(PinTypeOfEvent("Object_Token"), STORE_TOKEN_TYPE);
  EXPECT_EQ(PinTypeOfEvent("AR_Token"), TOKEN_TYPE);
  EXPECT_EQ(PinTypeOfEvent("Monster"), MONSTER_TYPE);
  EXPECT_EQ(PinTypeOfEvent("Boss_Monster"), BOSS_TYPE);
  // A type that has no pin gives MAX_TYPE, which is the number of no list; a caller has to test
  // for it before using the result to pick one.
  EXPECT_EQ(PinTypeOfEvent("Sticker"), MAX_TYPE);
}

TEST_F(MapPopup, AFilterHidesWhatItDoesNotNameAndTheOneEventViewShowsOneEvent) {
  auto& live = OpenLiveMap();
  app->Tap("몬스터");
  EXPECT_EQ(live.CurFilterType(), PinFilter::MONSTER_TYPE);
  // The filter and the list have the same name but not the same meaning: the monster filter shows
  // the summoned monsters of BELT_MONSTER_TYPE and hides the event monsters kept in MONSTER_TYPE.
  for (const auto& pin : live.Pins(MONSTER_TYPE)) EXPECT_FALSE(IsShown(pin));
  for (const auto& pin : live.Pins(TOKEN_TYPE)) EXPECT_FALSE(IsShown(pin));
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) EXPECT_TRUE(IsShown(pin));

  // Pins made under a filter follow it.
  live.MapRequestDataController()->RequestMapRangeData();
  // The new pins must have been made before they are looked at, since a loop over an empty list
  // would check nothing.
  WaitForPins();
  for (const auto& pin : live.Pins(STORE_TOKEN_TYPE)) EXPECT_FALSE(IsShown(pin));
  app->Tap("전체");
  for (const auto& pin : live.Pins(STORE_TOKEN_TYPE)) EXPECT_TRUE(IsShown(pin));

  const auto chosen = live.Pins(MONSTER_TYPE).front();
  // Dereferenced here, so the chosen pin must belong to an event. In the comparison below a pin
  // without an event simply equals no number and is expected to be hidden.
  const uint64_t event = *chosen->EventIdx();
  live.VisibleEventPin(event, MONSTER_TYPE);
  EXPECT_EQ(live.CurFilterType(), PinFilter::SELECT_EVENT_TYPE);
  for (const auto& pin : live.Pins(MONSTER_TYPE)) EXPECT_EQ(IsShown(pin), pin->EventIdx() == event);
  // Every other list is hidden, the player's own pin aside.
  for (const auto list : {BELT_MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, USER_TOKEN_TYPE, RANDOM_TOKEN_TYPE}) {
    for (const auto& pin : live.Pins(list)) EXPECT_FALSE(IsShown(pin)) << static_cast<int>(list);
  }
  // The total filter was the last one tapped, and its toggle has to go out when the one-event view
  // takes its place.
  EXPECT_FALSE(app->Find("Total_Toggle")->Require<Toggle>()->IsOn());
}

TEST_F(MapPopup, ABossEventStandsUnderEveryFilterAndAloneInItsOwnView) {
  auto& live = OpenLiveMap();
  EXPECT_FALSE(app->Sees("Boss_Btn"));
  // The boss event begins while the map is already open: the server's rule changes, the status is
  // asked for again, and both the pins and the button must follow without the map being reopened.
  server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  ASSERT_FALSE(live.Pins(BOSS_TYPE).empty());
  EXPECT_TRUE(app->Sees("Boss_Btn"));
  app->Wait(0.5);
  app->Shot("map-boss");
  for (const char* filter : {"몬스터", "토큰", "이벤트", "전체"}) {
    app->Tap(filter);
    for (const auto& pin : live.Pins(BOSS_TYPE)) EXPECT_TRUE(IsShown(pin)) << filter;
  }
  const uint64_t boss = *live.Pins(BOSS_TYPE).front()->EventIdx();
  // Hiding all the boss pins first means that the next call has to switch the right ones back on;
  // merely leaving them as they were would not pass.
  live.VisibleEventPin(0, BOSS_TYPE);  // no event has that number
  for (const auto& pin : live.Pins(BOSS_TYPE)) EXPECT_FALSE(IsShown(pin));
  live.VisibleEventPin(boss, BOSS_TYPE);
  for (const auto& pin : live.Pins(BOSS_TYPE)) EXPECT_EQ(IsShown(pin), pin->EventIdx() == boss);
  for (const auto& pin : live.Pins(MONSTER_TYPE)) EXPECT_FALSE(IsShown(pin));
}

TEST_F(MapPopup, TheDrawerListsTheEventsAndIgnoresAPressWhileItMoves) {
  auto& live = OpenLiveMap();
  const int events = map->Child<RecyclingList>("Event_Scroller")->Count();
  ASSERT_GT(events, 0);
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::CLOSE_EVENT_TITLE_TEXT, events));
  // The second press follows in the same frame, while the drawer is moving. If it counted, it
  // would turn the drawer back, and after a second the state would not be OPEN_TYPE.
  live.EventDropClick();
  live.EventDropClick();
  app->Wait(1);
  EXPECT_EQ(live.CurEventAnimType(), NormalState::EVENT_ANIM_TYPE::OPEN_TYPE);
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::OPEN_EVENT_TITLE_TEXT, events));

  // The cell in the middle of the open drawer enlarges its event's pins.
  const auto& chosen = map->Child<RecyclingList>("Event_Scroller")->CellAt<UIMapEventCell>(0)->ListData();
  // The loop below looks only through the monster list, so the first event has to be a monster
  // event for its pins to be found there.
  ASSERT_EQ(PinTypeOfEvent(chosen.event_type), MONSTER_TYPE);
  int enlarged = 0;
  for (const auto& pin : live.Pins(MONSTER_TYPE)) {
    const bool ofChosen = pin->EventIdx() == chosen.evt_idx;
    // A true adds 1, so this counts the pins of the chosen event, and the check after the loop
    // fails if there was none to enlarge.
    enlarged += ofChosen;
    EXPECT_EQ(pin->Object()->LocalScale().x, ofChosen ? 1.3f : 1.0f);
  }
  EXPECT_GT(enlarged, 0);
  live.EventDropClick();
  app->Wait(1);
  // Closing the drawer gives every monster pin its normal size back; the enlargement lasts only as
  // long as the drawer is open.
  for (const auto& pin : live.Pins(MONSTER_TYPE)) EXPECT_EQ(pin->Object()->LocalScale().x, 1.0f);
  live.EventDropClick();
  app->Wait(1);

  app->Tap("자세히 보기");
  app->WaitFor("UIMapEventDetailPopUp");
  // The detail popup's map button closes the popup and leaves the map showing that one event.
  app->Tap("Map_Btn");
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UIMapEventDetailPopUp>());
  EXPECT_EQ(live.CurFilterType(), PinFilter::SELECT_EVENT_TYPE);
}

// The one-event view leaves the drawer's own choice alone: opening the drawer enlarges the pins of the event its cell
// chose, not those of the event viewed alone.
TEST_F(MapPopup, TheOneEventViewKeepsTheDrawersChoice) {
  auto& live = OpenLiveMap();
  const auto& chosen = map->Child<RecyclingList>("Event_Scroller")->CellAt<UIMapEventCell>(0)->ListData();
  ASSERT_EQ(PinTypeOfEvent(chosen.event_type), MONSTER_TYPE);
  ASSERT_FALSE(live.Pins(TOKEN_TYPE).empty());
  // A token's event is viewed alone while the drawer's cell stands on a monster event. The two
  // choices then lie in different lists, and the scale of a pin tells which of them the drawer
  // followed.
  const Ref<MapPinBase> token = live.Pins(TOKEN_TYPE).front();
  live.VisibleEventPin(*token->EventIdx(), TOKEN_TYPE);
  // No step follows the press before the scales are read, so the enlargement has to be made within
  // the click itself and not at the end of the drawer's movement.
  live.EventDropClick();
  EXPECT_EQ(token->Object()->LocalScale().x, 1.0f);
  const auto ofChosen = std::ranges::find_if(
      live.Pins(MONSTER_TYPE), [&](const Ref<MapPinBase>& pin) { return pin->EventIdx() == chosen.evt_idx; });
  ASSERT_NE(ofChosen, live.Pins(MONSTER_TYPE).end());
  EXPECT_EQ((*ofChosen)->Object()->LocalScale().x, 1.3f);
}

// Two events of one store ask for its logo once, and both cells show it when it comes.
TEST_F(MapPopup, TwoEventsOfOneStoreShareItsLogo) {
  const std::string logo = server.Url() + "/pictures/store/cafe.png";
  // The fragment stops inside the store_logo value. Each use below fills in the event's number, 1
  // or 2, and then adds the address, the closing quote and the brace, so the two events differ in
  // their number alone.
  const std::string event = R"({"evt_idx": {0}, "event_type": "Monster", "event_title": "봄맞이", "store_logo": ")";
  server.Reply("AI009", R"({"result": "ok", "result_text": "", "list": [)" + Format(event, 1) + logo + R"("}, )" +
                            Format(event, 2) + logo + R"("}]})");
  // The delay keeps the first download open while the second cell asks for the same picture, which
  // is when a second request could go out.
  server.Delay("/pictures/store/", 500);
  OpenLiveMap();
  const auto list = map->Child<RecyclingList>("Event_Scroller");
  ASSERT_EQ(list->Count(), 2);
  const auto cells = list->VisibleCells<UIMapEventCell>();
  ASSERT_EQ(cells.size(), 2u);
  app->WaitUntil([&] {
    return std::ranges::all_of(
        cells, [](const auto& cell) { return cell->template Child<RawImage>("Logo_Img")->GetTexture() != nullptr; });
  });
  EXPECT_EQ(server.Count("/pictures/store/cafe.png"), 1);
}

// A logo that could not be loaded is asked for again with the next list, and its cell then shows it.
TEST_F(MapPopup, ALogoThatFailedComesWithTheNextList) {
  const std::string logo = server.Url() + "/pictures/store/cafe.png";
  // The event list is asked for twice here, on opening and again further down, and both answers
  // must name the same logo for the second to retry it.
  server.Reply(
      "AI009",
      R"({"result": "ok", "result_text": "", "list": [{"evt_idx": 1, "event_type": "Monster", "store_logo": ")" + logo +
          R"("}]})",
      2);
  server.Fault("/pictures/store/cafe.png", "status");
  auto& live = OpenLiveMap();
  // Waiting for the log line makes sure the download has really failed. An empty texture alone
  // could also mean that the picture is still on its way.
  app->WaitUntil([&] { return app->Logged("A picture could not be loaded: HTTP 500"); });
  const auto list = map->Child<RecyclingList>("Event_Scroller");
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->CellAt<UIMapEventCell>(0)->Child<RawImage>("Logo_Img")->GetTexture(), nullptr);

  live.RequestGetAllStoreDatas();
  app->WaitUntil([&] {
    const auto cell = list->CellAt<UIMapEventCell>(0);
    // The list is empty between the request and its answer, so there may be no cell yet; it has to
    // be tested before its child is looked up.
    return cell && cell->Child<RawImage>("Logo_Img")->GetTexture() != nullptr;
  });
  // One download failed and one succeeded: the failure was neither kept as a result nor tried
  // again more than once.
  EXPECT_EQ(server.Count("/pictures/store/cafe.png"), 2);
}

// Asked again, the list holds no events until the answer brings them.
TEST_F(MapPopup, AskingForTheEventsAgainEmptiesTheDrawerUntilTheyCome) {
  auto& live = OpenLiveMap();
  const auto list = map->Child<RecyclingList>("Event_Scroller");
  const int events = list->Count();
  ASSERT_GT(events, 0);
  // The delay holds the answer back long enough for the empty list to be seen and the drawer to be
  // opened over it.
  server.Delay("AI009", 1000);
  live.RequestGetAllStoreDatas();
  app->Step();
  EXPECT_EQ(list->Count(), 0);
  live.EventDropClick();
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::OPEN_EVENT_TITLE_TEXT, 0));
  app->WaitUntil([&] { return list->Count() == events; });
  // The drawer is not pressed again in between, so the answer itself has to rewrite the title,
  // from 0 to the number of events.
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::OPEN_EVENT_TITLE_TEXT, events));
}

// Each kind of event shows its own pin, with the store's logo in the pin's frame; a boss's pin has no frame, and an
// event of no known kind shows no pin.
TEST_F(MapPopup, AnEventsDetailShowsThePinOfItsKind) {
  struct Case {
    std::string eventType;
    std::string_view pin;
  };
  const std::string logo = server.Url() + "/pictures/store/cafe.png";
  for (const Case& each :
       {Case{"Monster", "MonsterPin_Img"}, Case{"AR_Token", "ARTokenPin_Img"},
        Case{"Object_Token", "RecognitionPin_Img"}, Case{"Boss_Monster", "BossPin_Img"}, Case{"Sticker", ""}}) {
    auto& param = UIMapEventDetailPopUp::Param();
    // The whole of ListData is assigned, so fields that are not named fall back to their defaults
    // and nothing of the round before stays in them.
    param.ListData = {.evt_idx = 3, .event_type = each.eventType, .event_title = "봄맞이", .st_origin_logo = logo};
    const auto detail = ShowPopup<UIMapEventDetailPopUp>(param);
    app->Step();
    for (const std::string_view name : UIMapEventDetailPopUp::PIN_NAME_ARRAY) {
      const Ref<SceneObject> pin = detail->Child(name);
      // Every pin is checked in every round, so a pin left on from the event before fails here
      // just as a wrong one does.
      EXPECT_EQ(pin->ActiveSelf(), name == each.pin) << each.eventType << " " << name;
      // Find may give nothing, as for a pin without a frame, and the address is then not checked.
      const Ref<UrlPicture> frame = pin->Find<UrlPicture>(UIMapEventDetailPopUp::PinData::LOGO_IMG);
      if (name == each.pin && frame) {
        EXPECT_EQ(frame->Url(), each.eventType == "Boss_Monster" ? "" : logo);
      }
    }
    HidePopup<UIMapEventDetailPopUp>();
    app->Step();
  }
}

// Shown again while it is open, the popup is the same one, and only the new event's pin stands.
TEST_F(MapPopup, AnEventShownOverAnotherShowsItsPinAlone) {
  auto& param = UIMapEventDetailPopUp::Param();
  param.ListData = {.evt_idx = 3, .event_type = "Monster", .event_title = "봄맞이"};
  const auto detail = ShowPopup<UIMapEventDetailPopUp>(param);
  // The same Param is filled again while the popup stands open, and the second ShowPopup must
  // return the popup already there and have it take up the new data.
  param.ListData = {.evt_idx = 4, .event_type = "Boss_Monster", .event_title = "보스 출현"};
  EXPECT_EQ(ShowPopup<UIMapEventDetailPopUp>(param), detail);
  app->Step();
  EXPECT_FALSE(detail->Child("MonsterPin_Img")->ActiveSelf());
  EXPECT_TRUE(detail->Child("BossPin_Img")->ActiveSelf());
  EXPECT_EQ(app->TextOf("EventTitle_Text"), "보스 출현");
}

// Shown over another event before that one's picture and logo came, the popup keeps the new event's: the late answers
// for the last event reach nobody, and closing leaves no hold on either event's pictures.
TEST_F(MapPopup, AnEventShownOverAnotherKeepsItsOwnPictures) {
  const std::string late = server.Url() + "/pictures/store/cafe.png";
  const std::string shown = server.Url() + "/pictures/store/mart.png";
  server.Delay("/pictures/store/cafe.png", 1000, Sandbox::kAlways);
  auto& param = UIMapEventDetailPopUp::Param();
  param.ListData = {.evt_idx = 3, .event_type = "Monster", .event_image = late, .st_origin_logo = late};
  const auto detail = ShowPopup<UIMapEventDetailPopUp>(param);
  // The first event's download has to be under way before the second event is shown; otherwise
  // there would be no late answer to ignore.
  app->WaitUntil([&] { return server.Count("/pictures/store/cafe.png") > 0; });
  param.ListData = {.evt_idx = 4, .event_type = "Monster", .event_image = shown, .st_origin_logo = shown};
  ShowPopup<UIMapEventDetailPopUp>(param);

  const auto picture = detail->Child<RawImage>("EventThumb_Img");
  const auto logo = detail->Child("MonsterPin_Img")->Find<RawImage>(UIMapEventDetailPopUp::PinData::LOGO_IMG);
  // This waits out the delayed picture as well, so the textures are compared after the late answer
  // has had its chance to replace them.
  app->WaitForIdle();
  app->Step();
  const auto& pool = SnapShotDownloadManager::Instance()->PullList();
  ASSERT_TRUE(pool.contains(shown));
  // Compared with the pool's own texture for the new address. A check for any texture at all would
  // also pass with the late picture in its place.
  EXPECT_EQ(picture->GetTexture(), pool.at(shown).Texture);
  EXPECT_EQ(logo->GetTexture(), pool.at(shown).Texture);

  HidePopup<UIMapEventDetailPopUp>();
  app->Step();
  // pool is a reference to the live list, so this reads the count after closing. The entry itself
  // stays in the pool with nobody holding it.
  EXPECT_EQ(pool.at(shown).RefCount, 0);
  // Whether the late picture is kept in the pool is left open; if it is, its count must be 0 like
  // the other's.
  if (pool.contains(late)) {
    EXPECT_EQ(pool.at(late).RefCount, 0);
  }
}

TEST_F(MapPopup, ClosingWhileLogosDownloadLeavesNothingToCallBack) {
  server.Delay("/pictures/", 1500, Sandbox::kAlways);
  OpenMap();
  app->WaitUntil([&] { return server.Count("AI009") > 0; });
  // The pictures take 1.5 s, so half a second after the event list was asked for they are still on
  // their way when the popup closes. The 3 s that follow outlast them, and their answers come when
  // the popup is gone.
  app->Wait(0.5);
  HidePopup<UIMapPopUp>();
  app->Wait(3);
  app->WaitForIdle();
  EXPECT_FALSE(FindOpenPopup<UIMapPopUp>());
}

TEST_F(MapPopup, ARefusedRespawnIsNeitherAnnouncedNorCharged) {
  OpenLiveMap();
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  // Set only after the map is live, because opening it sends an AI810 of its own, which would have
  // met the refusal instead of the purchase.
  server.Refuse("AI810", "respawn_limit", "오늘의 재소환 횟수를 모두 사용했습니다.");
  app->Tap("Regen_Btn");
  app->Tap("Yes_Btn");
  app->WaitForText("오늘의 재소환 횟수를 모두 사용했습니다.");
  // A refusal must leave three things alone: no success message, no points taken, and no respawn
  // added to the day's count.
  EXPECT_FALSE(app->SeesText(UIRespawnPopUp::RESPAWNED));
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points);
  EXPECT_EQ(PlayerInfo::GetInstnace()->MyInfo().daily_direct_respawn_cnt, 0);
}

TEST_F(MapPopup, WithoutEventsTheDrawerSaysSoAndARespawnWaitsForTheRegeneration) {
  server.Reply("AI009", R"({"result": "ok", "result_text": "", "list": []})");
  // This refusal meets the request for monsters that the map makes on opening, so the map goes on
  // with no events and no monsters.
  server.Refuse("AI810", "server_busy", "잠시 후 다시 시도해주세요.");
  OpenMap();
  app->WaitForText("잠시 후 다시 시도해주세요.");
  app->Tap("확인");
  // The server's count says only that the request has arrived; the second condition waits until
  // the phone has taken the answer as well.
  app->WaitUntil([&] { return server.Count("AI009") == 1 && !GetApi<API::GetAllStoreEventDatas>().IsInFlight(); });
  app->Step();
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::CLOSE_EVENT_TITLE_TEXT, 0));
  map->GetNormalState().EventDropClick();
  app->WaitUntil([&] { return app->SeesText("진행 중인 이벤트가 없어요"); });
  EXPECT_EQ(app->TextOf("EventTitle_Text"), Format(NormalState::OPEN_EVENT_TITLE_TEXT, 0));

  // No monsters came, so their regeneration is due and a respawn has nothing to buy.
  ASSERT_TRUE(MapRequestDataController::IsRespawnMonsterRefresh());
  app->Tap("Regen_Btn");
  app->WaitUntil([] { return FindOpenPopup<UINoticePopUp>() != nullptr; });
  EXPECT_TRUE(app->SeesText("재소환이 끝나면 이용 해주세요."));
  EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>());
}

// The countdown to the next monsters turns on the step that the player's figure moves on, so a still map draws once a
// second.
TEST_F(MapPopup, TheRegenerationCountdownTurnsWithTheAmbientStep) {
  OpenLiveMap();
  // With the regeneration already due there would be no time left to count down, and the wait for
  // changes below could not end.
  ASSERT_FALSE(MapRequestDataController::IsRespawnMonsterRefresh());
  int changes = 0;
  std::string shown = app->TextOf("RegenTime_Text");
  double step = Time::AmbientNow();  // the frame before's
  app->WaitUntil([&] {
    if (app->TextOf("RegenTime_Text") != shown) {
      shown = app->TextOf("RegenTime_Text");
      ++changes;
      EXPECT_NE(Time::AmbientNow(), step) << "the countdown became " << shown << " between two steps";
    }
    // Taken after the comparison, so that the next frame is measured against this one. Moved above
    // it, step would equal the current time and every change would look as if it fell between two
    // steps.
    step = Time::AmbientNow();
    return changes >= 3;
  });
}

// The map's scene has no effects of its own; the first ripple brings the pool.
TEST_F(MapPopup, ATouchOnTheGroundRipplesOnTheLiveMap) {
  OpenLiveMap();
  const Ref<SceneObject> camera = SceneObject::FindAnywhere("MapCamera");
  const Vector3 ground = map->MapView()->PlaceToWorld(map->MapView()->Center());
  const Vector3 from = camera->Position();
  // The ray runs from the camera to the middle of the map, which gives the effect a point on the
  // ground without a tap on the screen.
  MapObjectClickManager::Instance()->PlayGroundEffect({from, (ground - from).Normalized()});
  const Ref<SceneObject> ripple = SceneObject::FindAnywhere("ClickEffect");
  ASSERT_TRUE(ripple && ripple->ActiveSelf());
  // The height may lie anywhere from 0.6 below the ground to 0.4 above it; what counts is that the
  // ripple is at the ground and not, say, at the camera.
  EXPECT_NEAR(ripple->Position().y, ground.y - 0.1f, 0.5f);
  app->WaitUntil([&] { return !ripple->ActiveSelf(); });
}

TEST_F(MapPopup, AGrantedRespawnBringsNewMonstersAndChargesOnce) {
  OpenLiveMap();
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  // The phone and the server each keep a balance. Both are noted beforehand, because both have to
  // fall by the price exactly once.
  const auto serverPoints = static_cast<uint64_t>(server.Member()["points"].AsInt64());
  const size_t summoned = PinCount(BELT_MONSTER_TYPE);
  app->Tap("Regen_Btn");
  // Taken from the text the player sees, and before the popup closes. stoull stops at the first
  // character that is no digit, so this relies on a price written without a thousands separator.
  const uint64_t price = std::stoull(app->TextOf("Price_Text"));
  app->Tap("Yes_Btn");
  app->WaitForText(UIRespawnPopUp::RESPAWNED);
  WaitForPins();
  EXPECT_EQ(server.LastRequest("AI810").Value("type"), "1");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points - price);
  EXPECT_EQ(static_cast<uint64_t>(server.Member()["points"].AsInt64()), serverPoints - price);
  EXPECT_EQ(PlayerInfo::GetInstnace()->MyInfo().daily_direct_respawn_cnt, 1);
  // The bought monsters take the place of the old ones. If they were added to them, the count
  // would have grown.
  EXPECT_EQ(PinCount(BELT_MONSTER_TYPE), summoned);
}

// While the bought monsters are on their way no second respawn can be bought: its grant would take the first one's
// reply, and the phone would charge once for the server's two charges.
TEST_F(MapPopup, NoRespawnIsSoldWhileTheLastIsOnItsWay) {
  OpenLiveMap();
  // Opening the map has already asked for the monsters, so requests are counted from here; the
  // purchase may add one and no more.
  const int refetches = server.Count("AI810");
  // The delay keeps the first purchase open while the second press on the respawn button is made
  // and answered with the notice.
  server.Delay("AI810", 1000);
  app->Tap("Regen_Btn");
  app->Tap("Yes_Btn");
  app->Tap("Regen_Btn");
  EXPECT_TRUE(app->SeesText("재소환이 끝나면 이용 해주세요."));
  EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>());
  app->Tap("확인");
  app->WaitForText(UIRespawnPopUp::RESPAWNED);
  EXPECT_EQ(server.Count("AI810"), refetches + 1);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(),
            static_cast<uint64_t>(server.Member()["points"].AsInt64()));
}

// One point short is refused on the phone, with the popup left open; exactly the price is enough, and leaves nothing.
TEST_F(MapPopup, ARespawnNeedsThePriceAndExactlyThePriceIsEnough) {
  OpenLiveMap();
  // The first row holds the price of the day's first respawn, which is the one bought here, as the
  // count is still 0.
  const auto* row = Row<DailyRespawnLPDataTable>(1);
  ASSERT_TRUE(row);
  // With a price of 0 nobody could be a point short, and need_lp - 1 would wrap round to a huge
  // balance instead.
  ASSERT_GT(row->need_lp, 0u);
  auto& player = *PlayerInfo::GetInstnace();
  const int refetches = server.Count("AI810");

  player.SetHaveLeafletPoint(row->need_lp - 1);
  app->Tap("Regen_Btn");
  app->Tap("Yes_Btn");
  app->WaitForText(UIRespawnPopUp::NOT_ENOUGH_POINTS);
  app->Tap("확인");
  EXPECT_TRUE(FindOpenPopup<UIRespawnPopUp>());
  EXPECT_EQ(player._i_haveLeafletPoint(), row->need_lp - 1);
  EXPECT_EQ(player.MyInfo().daily_direct_respawn_cnt, 0);
  EXPECT_EQ(server.Count("AI810"), refetches);

  player.SetHaveLeafletPoint(row->need_lp);
  // This is the popup left open by the refusal, so the balance has to be read at the press and not
  // remembered from when the popup opened.
  app->Tap("Yes_Btn");
  app->WaitForText(UIRespawnPopUp::RESPAWNED);
  EXPECT_EQ(player._i_haveLeafletPoint(), 0u);
  EXPECT_EQ(player.MyInfo().daily_direct_respawn_cnt, 1);
  EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>());
}

TEST_F(MapPopup, APlaceThatIsNoNumberCostsOnlyItsOwnPin) {
  // The first monster's longitude is a word and the second's is a number. Of the two entries one
  // pin must come, with idx 2, and the other leaves a line in the log.
  server.PatchReply("AI216", R"({"monsterData": [
      {"evt_idx": 101, "idx": 1, "serialNo": 1, "balance_serialno": 1, "lng": "동쪽", "lat": "37.5682", "store_logo": ""},
      {"evt_idx": 101, "idx": 2, "serialNo": 1, "balance_serialno": 1, "lng": "126.9783", "lat": "37.5682",
       "store_logo": ""}]})");
  OpenLiveMap();
  ASSERT_EQ(PinCount(MONSTER_TYPE), 1u);
  EXPECT_EQ(map->GetNormalState().Pins(MONSTER_TYPE).front().As<MapHuntPin>()->Idx(), 2);
  EXPECT_TRUE(app->Logged("A map pin has no place"));
}

TEST_F(MapPopup, ARespawnIsNotOfferedWhileTheMonstersAreComingAnyway) {
  // Set before opening, so the map's own request for monsters is refused and they remain due. A
  // respawn would then charge for what is coming anyway.
  server.Refuse("AI810", "fail", "몬스터를 불러오지 못했습니다.");
  OpenMap();
  Confirm("몬스터를 불러오지 못했습니다.");
  app->WaitUntil([&] { return map->CurrentState() == MAP_STATE::NORMAL_STATE; });
  app->Tap("Regen_Btn");
  EXPECT_TRUE(app->SeesText("재소환이 끝나면 이용 해주세요."));
  EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>());
}

TEST_F(MapPopup, TheRespawnPopupShowsTheDaysLimitAndClosesWhenTheMonstersComeByThemselves) {
  OpenLiveMap();
  // The price table has one row for each respawn of the day, so its length is the day's limit, and
  // a count equal to it means that none is left.
  const int limit = static_cast<int>(Rows<DailyRespawnLPDataTable>().size());
  ASSERT_GT(limit, 0);
  PlayerInfo::GetInstnace()->MyInfo().daily_direct_respawn_cnt = static_cast<uint8_t>(limit);
  app->Tap("Regen_Btn");
  app->WaitFor("UIRespawnPopUp");
  // The same number fills both places: with a limit of 5 the text would read (하루 최대 : (5/5)회).
  EXPECT_EQ(app->TextOf("NumberOfCharges_Text"), Format("(하루 최대 : ({0}/{0})회)", limit));
  EXPECT_FALSE(app->Find("Yes_Btn")->Require<Button>()->Interactable());
  EXPECT_TRUE(app->Find("Yes_Btn")->Child<Image>("Coin_Img")->IsGrey());
  // With the day's respawns used up there is no next price, so its text is not found at all, and
  // the button beside it is grey and dead.
  EXPECT_FALSE(app->Find("Price_Text"));

  // One second more than the regeneration still needs, so the monsters fall due while the popup is
  // open, and it has to close without a tap.
  app->Skip(MapRequestDataController::RenewalMonsterPositionResponse()->remainder_regen_time + 1);
  EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>());
}

TEST_F(MapPopup, TheBonusPopupCountsTheCaughtMonstersAndNeedsSome) {
  // No map has been opened yet, so there are no monsters to count, and the popup is gone again
  // after one step.
  ShowPopup<UILPBonusPopUp>();
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UILPBonusPopUp>());

  OpenLiveMap();
  auto& monsters = MapRequestDataController::RenewalMonsterPositionResponse()->summon_random_monster;
  // The response is changed in place, and the popup reads the same object: one monster with status
  // 2 counts as caught, which gives 1 out of them all.
  monsters.at(0).is_status = 2;
  ShowPopup<UILPBonusPopUp>();
  app->Wait(0.5);
  EXPECT_TRUE(app->SeesText(Format("잡은 소환 몬스터 1 / {0}", monsters.size())));
  app->Tap("No_Btn");
  app->WaitUntil([] { return !FindOpenPopup<UILPBonusPopUp>(); });
}

TEST_F(MapPopup, FindingTheWayOpensDirectionsFromThePlayer) {
  auto& live = OpenLiveMap();
  app->Tap("FindPath_Btn");
  ASSERT_EQ(phone.browser->opened.size(), 1u);
  // x is the longitude and y the latitude. The address wants the latitude first, so y goes into
  // the first place.
  const Vector2 player = live.GetOwnerPos();
  EXPECT_THAT(phone.browser->opened.back(), testing::HasSubstr(Format("/maps/dir///@{0},{1}z/", player.y, player.x)));
  EXPECT_THAT(phone.browser->opened.back(), testing::EndsWith("?hl=ko"));
}

// In the main scene, where the red dots are kept.
class MapAtHome : public MapPopup {
 protected:
  // This takes the place of MapPopup's SetUp and does not call it, so the permissions have to be
  // provided here again.
  void SetUp() override {
    StartAtHome();
    Provide<Permissions>(permissions);
  }
};

TEST_F(MapAtHome, TheBadgesShowTheirRealStateFromTheStart) {
  // One badge is set off and the other on before the map opens. Badges that merely kept some
  // default, both on or both off, would fail one of the two checks.
  RedDotManager::Instance()->UpdateReddotState(RedDotManager::ReddotType::Boss, RedDotManager::ReddotState::Inactive);
  RedDotManager::Instance()->UpdateReddotState(RedDotManager::ReddotType::Mileage, RedDotManager::ReddotState::Active);
  OpenLiveMap();
  EXPECT_FALSE(map->Child("BossReddot_Img")->ActiveSelf());
  EXPECT_TRUE(map->Child("FixMonsterReddot_Img")->ActiveSelf());
}

using PreHunt = AppTest;

TEST_F(PreHunt, ABossShowsItsOwnRowAndTheStartRunsOnce) {
  SignIn();
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(0);
  int started = 0;
  auto& param = UIMonsterHuntingPopUp::Param();
  // The number has to be that of a row in the boss table, since the expected texts are read from
  // the same row below.
  param.SerialNo = 100000;
  param.CallBack = {this, [&] { ++started; }};
  ShowPopup<UIMonsterHuntingPopUp>(param);
  app->Wait(0.5);
  const auto* boss = Row<BossMonsterDataTable>(100000);
  ASSERT_TRUE(boss);
  EXPECT_EQ(app->TextOf("HP_Text"), Format("HP : {0}", boss->hp));
  EXPECT_EQ(app->TextOf("LimitTime_Text"), Format("제한시간 : {0}", boss->gameplaytimevalue));
  EXPECT_EQ(app->TextOf("Reward_Text"), Format("{0}", boss->lp));
  EXPECT_EQ(app->TextOf("UsingBattery_Text"), Format("(  -{0})", boss->batteryvalue));
  EXPECT_EQ(app->TextOf("LPPoint_Text"), "");
  app->Tap("Start_Btn");
  // The second tap follows with no step between, before the popup can have gone through another
  // frame, and must not run the callback again.
  app->Tap("Start_Btn");
  EXPECT_EQ(started, 1);
}

// Counts the presses that reach it.
class CountingPin final : public UIMapPinBase {
 public:
  void OnDown() override { ++downs; }
  int downs = 0;
};

// A pin whose click reaches it through the press relay among its children.
Ref<CountingPin> RelayedPin(const std::string& name) {
  const auto pin = SceneObject::Create(name);
  SceneObject::Create("Pin_Btn", pin)->AddComponent<UIEventReciever>();
  return pin->AddComponent<CountingPin>();
}

void Click(const Ref<CountingPin>& pin) {
  using EVENT_TYPE = UIEventReciever::EVENT_TYPE;
  // Calls the click handler that the relay holds, with no pointer or hit test involved, so the
  // outcome depends only on the pin's own rule about when a press counts.
  pin->Object()->GetComponentInChildren<UIEventReciever>()->Slot(EVENT_TYPE::CLICK)(EVENT_TYPE::CLICK, {}, "");
}

// The pause between presses is shared by all pins: a press on one also holds off the next press on
// another.
TEST(ScreenPins, APressSoonAfterTheLastOfAnyPinIsIgnored) {
  Driver driver;
  const auto first = RelayedPin("First");
  const auto second = RelayedPin("Second");
  driver.Step();
  Click(first);
  driver.Step();  // 1/60 s later
  Click(second);
  // The sum is 1 because the second pin's press came one frame after the first pin's and was
  // dropped, although the second pin had not been pressed before.
  EXPECT_EQ(first->downs + second->downs, 1);
  driver.Step(2);
  Click(second);
  // A count of 1 and not 2 shows that the earlier press was thrown away, not kept and delivered
  // once the pause was over.
  EXPECT_EQ(second->downs, 1);
}

}  // namespace
}  // namespace Trovi
