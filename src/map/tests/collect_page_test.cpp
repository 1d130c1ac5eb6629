#include "map/collect/collect_page.h"

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/subscription.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_popups.h"
#include "map/collect/registration.h"
#include "map/data/map_request_data_controller.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_camera_move_ctrl.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/token_pins.h"
#include "map/popup/ui_map_popup.h"
#include "map/tests/map_fixture.h"
#include "platform/geo.h"
#include "platform/location.h"
#include "platform/permissions.h"
#include "platform/settings.h"
#include "records/system.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using SUB_STATE = CollectPage::COLLECT_SUB_STATE;

class Collect : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // Up to the moment the last pin of the first answers has been made.
  NormalState& OpenLivePage() {
    page = OpenCollectPage();
    app->WaitUntil([&] { return page->CurSubStateType() == SUB_STATE::NORMAL_STATE; });
    app->WaitForIdle();
    app->WaitUntil([&] { return page->GetNormalState()->Queue().empty(); });
    app->Wait(NormalState::PIN_CREATE_DELAY + 0.1);
    return *page->GetNormalState();
  }
  size_t PinCount(MapPinBase::PIN_TYPE kind) const { return page->GetNormalState()->Pins(kind).size(); }
  // A state that gave up keeps the block over the page, saying why, and no longer turns its spinner.
  void ExpectBlockSays(std::string_view message) const {
    const auto block = page->Child(CollectPageStateBase::BLOCK_IMG);
    EXPECT_TRUE(block->ActiveSelf());
    EXPECT_EQ(block->Child<Text>("Loading_Text")->Value(), message);
    EXPECT_FALSE(block->Child("Loading_Spinner")->ActiveSelf());
  }

  Ref<CollectPage> page;
};

TEST_F(Collect, ThePageStartsInItsFirstStateAndReachesTheMap) {
  page = OpenCollectPage();
  EXPECT_FALSE(CollectPage::Instance());
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::MAX_STATE);
  app->Step();
  EXPECT_EQ(CollectPage::Instance(), page);
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::PERMISSION_LOCATION_STATE);
  app->WaitUntil([&] { return page->CurSubStateType() == SUB_STATE::NORMAL_STATE; });
  EXPECT_EQ(page->GetSubState(static_cast<int>(SUB_STATE::NORMAL_STATE)), page->GetNormalState());
  for (const int outside : {-1, 3}) EXPECT_EQ(page->GetSubState(outside), nullptr) << outside;
  EXPECT_FALSE(page->Child("Block_Img")->ActiveSelf());
}

// With the permission granted and a position at hand, the location state comes one frame after the permission state,
// and the map in that same frame.
TEST_F(Collect, AGrantedPermissionAndAPositionAtHandReachTheMapOneFrameAfterTheStart) {
  const auto permissions = std::make_shared<ScriptedPermissions>();
  Provide<Permissions>(permissions);
  auto& location = Use<Location>();
  location.Start();
  app->WaitUntil([&] { return location.HasPosition(); });
  page = OpenCollectPage();
  app->Step();
  ASSERT_EQ(page->CurSubStateType(), SUB_STATE::PERMISSION_LOCATION_STATE);
  app->Step();
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::NORMAL_STATE);
  EXPECT_EQ(page->CurSubState(), page->GetNormalState());
  EXPECT_EQ(permissions->asked, 0);
}

// The page hidden during the frame that the granted permission waits, the switch comes as soon as it shows again: the
// wait is behind it.
TEST_F(Collect, AGrantedPermissionsSwitchStoppedByTheHidingComesAsThePageShowsAgain) {
  Provide<Permissions>(std::make_shared<ScriptedPermissions>());
  auto& location = Use<Location>();
  location.Start();
  app->WaitUntil([&] { return location.HasPosition(); });
  page = OpenCollectPage();
  app->Step();
  page->Exit();
  app->Step(3);
  ASSERT_EQ(page->CurSubStateType(), SUB_STATE::PERMISSION_LOCATION_STATE);
  page->Enter();
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::NORMAL_STATE);
}

// The pool's templates carry the store and event pin classes; each pin measures its range from the player.
TEST_F(Collect, PinsAreMadeInThePoolsClassesAndMeasureFromThePlayer) {
  server.PatchReply("AI216", R"({"monsterData": [
      {"evt_idx": 101, "idx": 7, "serialNo": 1, "balance_serialno": 2, "lng": "126.9780", "lat": "37.5665",
       "store_logo": ""}]})");
  BatteryManager::Instance()->SetBatteryCount(5);
  auto& live = OpenLivePage();
  ASSERT_EQ(PinCount(MONSTER_TYPE), 1u);
  const auto monster = live.Pins(MONSTER_TYPE).front();
  EXPECT_TRUE(monster.As<MapEventMonsterPin>());
  EXPECT_NE(live.LastOwnerPos(), Vector2());
  for (const auto& list : {MONSTER_TYPE, BELT_MONSTER_TYPE, TOKEN_TYPE, STORE_TOKEN_TYPE, RANDOM_TOKEN_TYPE}) {
    for (const auto& pin : live.Pins(list)) EXPECT_EQ(pin->GetOwnerPos(), live.LastOwnerPos());
  }
  for (const auto& pin : live.Pins(STORE_TOKEN_TYPE)) EXPECT_TRUE(pin.As<MapEventRecognitionPin>());
  for (const auto& pin : live.Pins(TOKEN_TYPE)) EXPECT_TRUE(pin.As<MapEventTokenPin>());

  // Standing beside it, the player is within range, and the pre-hunt popup asks for the monster's balancing row.
  monster->MapPinClick();
  app->WaitUntil([] { return FindOpenPopup<UIMonsterHuntingPopUp>() != nullptr; });
  EXPECT_EQ(UIMonsterHuntingPopUp::Param().SerialNo, 2u);
}

// Each range answer replaces the monster and token pins of the one before, those still queued too; a token is a store
// token unless its type is "DEFAULT". Summoned monsters already met get no pin but keep their places in the count.
TEST_F(Collect, EachAnswerReplacesThePinsOfTheOneBefore) {
  auto& live = OpenLivePage();
  const Vector2 player = live.LastOwnerPos();
  const std::string lng = std::to_string(player.x);
  const auto lat = [&](int step) { return std::to_string(player.y + 0.0005 * step); };
  API::GetRangeMapDataResponse first;
  for (uint64_t i = 1; i <= 4; ++i) first.monsterData.push_back({.idx = i, .lng = lng, .lat = lat(1)});
  API::GetRangeMapDataResponse second;
  second.monsterData.push_back({.idx = 9, .lng = lng, .lat = lat(2)});
  for (const char* type : {"DEFAULT", "", "EVENT"}) {
    second.tokenData.push_back({.lng = lng, .lat = lat(3), .st_evt_type = type});
  }
  API::RenewalMonsterPositionResponse summoned;
  for (const uint8_t met : {0, 1, 0})
    summoned.summon_random_monster.push_back({.lat = lat(4), .lng = lng, .is_status = met, .serialno = 1});

  live.CompleteMapData(first);
  live.CompleteMapData(second);
  live.CompleteMapData(second);
  live.CompleteRandomMonsterData(summoned);
  app->WaitUntil([&] { return live.Queue().empty(); });
  app->Wait(NormalState::PIN_CREATE_DELAY + 0.1);

  ASSERT_EQ(PinCount(MONSTER_TYPE), 1u);
  EXPECT_EQ(live.Pins(MONSTER_TYPE).front().As<MapHuntPin>()->Idx(), 9);
  EXPECT_EQ(PinCount(TOKEN_TYPE), 1u);
  EXPECT_EQ(PinCount(STORE_TOKEN_TYPE), 2u);
  std::vector<int64_t> belt;
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) belt.push_back(pin.As<MapHuntPin>()->Idx());
  EXPECT_THAT(belt, testing::ElementsAre(0, 2));
}

// A monster's store event is the first of the answer's events with its evt_idx, as on the map popup.
TEST_F(Collect, AMonsterPinTakesTheFirstEventOfItsIndex) {
  auto& live = OpenLivePage();
  const Vector2 player = live.LastOwnerPos();
  API::GetRangeMapDataResponse range;
  range.eventData = {{.evt_idx = 3, .evt_name = "first"}, {.evt_idx = 3, .evt_name = "second"}};
  range.monsterData.push_back(
      {.evt_idx = 3, .idx = 1, .lng = std::to_string(player.x), .lat = std::to_string(player.y + 0.001)});
  live.CompleteMapData(range);
  app->WaitUntil([&] { return PinCount(MONSTER_TYPE) == 1; });
  const auto& event = live.Pins(MONSTER_TYPE).front().As<MapStoreMonsterPin>()->EventData();
  ASSERT_TRUE(event);
  EXPECT_EQ(event->evt_name, "first");
}

TEST_F(Collect, AMonsterTheServerRefusesLosesOnlyItsOwnPin) {
  auto& live = OpenLivePage();
  ASSERT_FALSE(live.Pins(BELT_MONSTER_TYPE).empty());
  const size_t summoned = PinCount(BELT_MONSTER_TYPE);
  const auto belt = live.Pins(BELT_MONSTER_TYPE).back().As<MapHuntPin>();
  belt->ErrorMonsterMsg(belt->Idx());
  EXPECT_EQ(PinCount(BELT_MONSTER_TYPE), summoned - 1);
  if (!live.Pins(MONSTER_TYPE).empty()) {
    const size_t stores = PinCount(MONSTER_TYPE);
    const auto store = live.Pins(MONSTER_TYPE).front().As<MapHuntPin>();
    live.RemoveMonsterPin(store->Idx());
    EXPECT_EQ(PinCount(MONSTER_TYPE), stores - 1);
  }
}

// Each active airdrop takes the next laid-out place, in the configuration's order; an inactive one takes none.
TEST_F(Collect, EachActiveAirdropTakesTheNextPlaceInItsOrder) {
  auto& live = OpenLivePage();
  auto config = std::make_shared<API::GetAppConfigResponse>(*GlobalConfig::GetInstance()->Config);
  config->airdropData = {
      {.symbol = "QRB", .status = 1}, {.symbol = "OFF", .status = 0}, {.symbol = "ETH", .status = 1}};
  GlobalConfig::GetInstance()->Config = config;
  const Vector2 player = live.LastOwnerPos();
  const std::vector<Vector2> places{player + Vector2(0.001f, 0), player + Vector2(0, 0.001f)};
  live.CompleteRandomTokenData(places);
  app->WaitUntil([&] { return live.Queue().empty() && PinCount(RANDOM_TOKEN_TYPE) == 2; });
  std::vector<std::pair<std::string, Vector2>> made;
  for (const auto& pin : live.Pins(RANDOM_TOKEN_TYPE))
    made.emplace_back(pin.As<MapRandomTokenPin>()->Symbol(), pin->Pos());
  EXPECT_THAT(made,
              testing::ElementsAre(std::pair{std::string("QRB"), places[0]}, std::pair{std::string("ETH"), places[1]}));
}

// Until the summoned monsters have come, the bonus and the respawn say so instead of opening.
TEST_F(Collect, TheBonusAndTheRespawnWaitForTheSummonedMonsters) {
  server.Delay("AI810", 20000);
  page = OpenCollectPage();
  app->WaitUntil([&] { return page->CurSubStateType() == SUB_STATE::NORMAL_STATE; });
  ASSERT_TRUE(MapRequestDataController::IsRespawnMonsterRefresh());
  for (const char* button : {"Bonus_Btn", "Respawn_Btn"}) {
    app->Tap(button);
    app->WaitForText("재소환이 끝나면 진행 가능합니다.");
    EXPECT_FALSE(FindOpenPopup<UILPBonusPopUp>()) << button;
    EXPECT_FALSE(FindOpenPopup<UIRespawnPopUp>()) << button;
    app->Tap("확인");
    app->WaitUntil([&] { return !app->SeesText("재소환이 끝나면 진행 가능합니다."); });
  }
}

// Every range answer asks for the token totals, stores them and tells whoever shows them.
TEST_F(Collect, TheTokenTotalsComeWithEachRangeAnswer) {
  server.PatchReply("AI412", R"({"total_token_count": "1000", "total_issue_token_count": "250"})");
  int told = 0;
  Subscription listening;
  listening.Add(NormalState::SetTokenRemainder(), this, [&] { ++told; });
  OpenLivePage();
  app->WaitUntil([&] { return told > 0; });
  EXPECT_EQ(GlobalConfig::GetInstance()->TotalTokenCount, "1000");
  EXPECT_EQ(GlobalConfig::GetInstance()->TotalIssueTokenCount, "250");
  EXPECT_GE(server.Count("AI412"), 1);
}

TEST_F(Collect, ABonusAddsItsPointsAndCelebratesThem) {
  auto& live = OpenLivePage();
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  API::GetBonusLPResponse bonus;
  bonus.bonus_leaflet_point = 1500;
  live.CompleteBonusLP(bonus);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points + 1500);
  const auto popup = FindOpenPopup<UIBonusEffectPopUp>();
  ASSERT_TRUE(popup);
  EXPECT_EQ(popup->Child<Text>("LP_Text")->Value(), "1,500");
}

// Answers that come while another page of the bar shows wait in the queue; the page shown again makes their pins.
TEST_F(Collect, AnswersWhileThePageIsHiddenBecomePinsOnceItShowsAgain) {
  auto& live = OpenLivePage();
  page->Object()->SetActive(false);
  const Vector2 player = live.LastOwnerPos();
  API::GetRangeMapDataResponse range;
  range.monsterData.push_back({.idx = 1, .lng = std::to_string(player.x), .lat = std::to_string(player.y + 0.001)});
  live.CompleteMapData(range);
  app->Wait(NormalState::PIN_CREATE_DELAY * 3);  // a running creator would have made it by now
  EXPECT_EQ(live.Queue().size(), 1u);
  EXPECT_EQ(PinCount(MONSTER_TYPE), 0u);
  page->Object()->SetActive(true);
  app->WaitUntil([&] { return PinCount(MONSTER_TYPE) == 1 && live.Queue().empty(); });
}

TEST_F(Collect, TheAdventPanelShowsOnlyTheFiveMonstersItKnows) {
  auto& live = OpenLivePage();
  auto& events = *EventStatusCheckManager::Instance();
  events.RequestStatus();
  app->WaitUntil([&] { return events.StatusData() != nullptr; });
  const auto panel = page->Child(NormalState::PROBABILITY_UP_PANEL);
  const auto picture = panel->Child<Image>("Advent_Img");
  struct Case {
    int advent;
    bool shown;
    const char* sprite;
  };
  for (const Case& each : {Case{0, false, ""},
                           {1, true, "Pinky"},
                           {2, true, "Choco"},
                           {3, true, "Dounur"},
                           {4, true, "Creamy"},
                           {5, true, "Pibbo"},
                           {6, false, ""},
                           {255, false, ""}}) {
    events.StatusData()->monster_advent_event = static_cast<uint8_t>(each.advent);
    live.UpdateEventStatus();
    EXPECT_EQ(panel->ActiveSelf(), each.shown) << each.advent;
    if (each.shown) {
      EXPECT_EQ(picture->GetSprite().Name(), each.sprite) << each.advent;
    }
  }
}

TEST_F(Collect, UntilTheFirstTutorialsAreDoneQueuedPinsAreMadeHidden) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.wallet = 0;
  auto& live = OpenLivePage();
  ASSERT_FALSE(live.Pins(BELT_MONSTER_TYPE).empty());
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) EXPECT_FALSE(pin->Object()->ActiveSelf());
  EXPECT_TRUE(live.OwnerPin()->Object()->ActiveSelf());
  live.MapEnable(true);
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) EXPECT_TRUE(pin->Object()->ActiveSelf());
}

// The wallet tutorial's pass shows the pins again while the queue still makes more, and stops once it finds the queue
// empty after its wait.
TEST_F(Collect, ShowingAllPinsRepeatsWhileTheQueueHoldsEntriesAndEndsWhenItIsEmpty) {
  auto& live = OpenLivePage();
  ASSERT_FALSE(live.Pins(BELT_MONSTER_TYPE).empty());
  const auto beltShown = [&] { return live.Pins(BELT_MONSTER_TYPE).front()->Object()->ActiveSelf(); };
  page->Object()->SetActive(false);  // no creator takes the entry
  API::GetRangeMapDataResponse waiting;
  waiting.monsterData.push_back({.idx = 1, .lng = "126.9780", .lat = "37.5665"});
  live.CompleteMapData(waiting);
  ASSERT_EQ(live.Queue().size(), 1u);

  live.HideAllPinList();
  const RoutineHandle pass = MapPinPullManager::Instance()->StartRoutine(live.ShowAllPinListCo());
  EXPECT_TRUE(beltShown());
  live.HideAllPinList();
  app->WaitUntil(beltShown);

  live.ReleaseAllPinList(MONSTER_TYPE);
  live.HideAllPinList();
  app->WaitUntil([&] { return !pass.IsRunning(); });
  EXPECT_FALSE(beltShown());
}

// The feed hides the map with it: the tiles and pins go, but the map keeps its data fresh meanwhile and after.
TEST_F(Collect, AHiddenMapLosesItsTilesAndPinsButKeepsRefreshingItsRange) {
  auto& live = OpenLivePage();
  const auto map = page->MapView();
  live.MapEnable(false);
  EXPECT_FALSE(map->TilesEnabled());
  EXPECT_TRUE(map->Object()->ActiveInHierarchy());
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) EXPECT_FALSE(pin->Object()->ActiveSelf());
  // A pin made while the map is hidden stays hidden with it.
  const Vector2 player = live.LastOwnerPos();
  API::GetRangeMapDataResponse range;
  range.monsterData.push_back({.idx = 1, .lng = std::to_string(player.x), .lat = std::to_string(player.y + 0.001)});
  live.CompleteMapData(range);
  app->WaitUntil([&] { return PinCount(MONSTER_TYPE) == 1; });
  EXPECT_FALSE(live.Pins(MONSTER_TYPE).front()->Object()->ActiveSelf());
  live.MapEnable(true);
  EXPECT_TRUE(map->TilesEnabled());
  for (const auto& pin : live.Pins(BELT_MONSTER_TYPE)) EXPECT_TRUE(pin->Object()->ActiveSelf());
  EXPECT_TRUE(live.Pins(MONSTER_TYPE).front()->Object()->ActiveSelf());

  const int asked = server.Count("AI216");
  app->Skip(MapRequestDataController::REFRESH_MAP_RANGE_DATA_TIME + 1);
  app->WaitUntil([&] { return server.Count("AI216") > asked; });
}

// Each view asks the tile provider for its own style and draws it with its own shader.
TEST_F(Collect, TheViewToggleReloadsTheTilesInTheViewsStyleAndShader) {
  auto& live = OpenLivePage();
  const auto map = page->MapView();
  using VIEW = NormalState::VIEW_TYPE;
  EXPECT_EQ(map->ProviderField("Map ID"), live.ViewData(VIEW::VEIW_3D_TYPE).MapID);
  EXPECT_EQ(map->TileShader(), "shader/TileSet");
  EXPECT_FALSE(map->AllowZoom);

  const auto lens = Camera::Main();
  EXPECT_EQ(lens->FieldOfView(), 40);

  // The button shows the view just chosen.
  const auto viewImage = page->Child<Image>("View_Img");
  const int tiles = server.Count("/tiles/");
  live.MapBtnClick(viewImage);
  EXPECT_EQ(map->ProviderField("Map ID"), live.ViewData(VIEW::VEIW_2D_TYPE).MapID);
  EXPECT_EQ(map->TileShader(), "shader/TilesetShader");
  EXPECT_EQ(map->Zoom(), 18);
  EXPECT_EQ(lens->FieldOfView(), 60);
  EXPECT_EQ(viewImage->GetSprite().Name(), "2dview");
  EXPECT_TRUE(map->AllowZoom);
  EXPECT_TRUE(map->TileAddressPattern().ends_with("style=" + live.ViewData(VIEW::VEIW_2D_TYPE).MapID));
  app->WaitUntil([&] { return server.Count("/tiles/") > tiles; });
  live.MapBtnClick(viewImage);
  EXPECT_EQ(map->Zoom(), 16);
  EXPECT_EQ(map->TileShader(), "shader/TileSet");
  EXPECT_EQ(lens->FieldOfView(), 40);
  EXPECT_EQ(viewImage->GetSprite().Name(), "3dview");
}

// The 3D view's camera stands behind the player's pin, with north up the screen, and a drag swings it round; the
// flat view's camera looks straight down from its dummy, north up as well, and the mover rests.
TEST_F(Collect, EachViewHoldsItsCameraWithNorthUpAndOnlyThe3DViewTurnsOnADrag) {
  auto& live = OpenLivePage();
  const auto map = page->MapView();
  const auto camera = Camera::Main()->Object();
  const auto mover = camera->GetComponent<MapCameraMoveCtrl>();
  ASSERT_TRUE(mover && mover->Enabled());
  EXPECT_FALSE(map->AllowOrbit);
  const GeoPoint player(live.LastOwnerPos());
  const auto screenOf = [&](double bearing) {
    return map->PlaceToScreen(platform::Geo::Destination(player, 0.05, bearing)).value_or(Vector2());
  };
  const auto expectNorthUp = [&](const char* view) {
    const Vector2 here = map->PlaceToScreen(player).value_or(Vector2());  // screen y runs up
    EXPECT_GT(screenOf(90).x, here.x + 10) << view;                       // east to the right
    EXPECT_NEAR(screenOf(90).y, here.y, 2) << view;
    EXPECT_NEAR(screenOf(0).x, here.x, 2) << view;  // north straight up
    EXPECT_GT(screenOf(0).y, here.y + 10) << view;
  };
  expectNorthUp("3D");
  const Vector3 target = live.OwnerPin()->CamTarget()->Position();
  EXPECT_NEAR(Distance(camera->Position(), target), 800, 1);

  mover->AddDestY(90);
  const float level = map->PlaceToScreen(player).value_or(Vector2()).y;
  app->WaitUntil([&] { return std::abs(screenOf(0).y - level) < 2; });  // north now lies to one side
  EXPECT_NEAR(Distance(camera->Position(), target), 800, 1);

  live.MapBtnClick(nullptr);
  app->Step();
  EXPECT_FALSE(mover->Enabled());
  EXPECT_FALSE(map->AllowOrbit);
  EXPECT_NEAR((camera->Rotation() * Vector3::Forward()).y, -1, 1e-4);
  expectNorthUp("2D");
  live.MapBtnClick(nullptr);
  EXPECT_TRUE(mover->Enabled());
}

// Once the player has moved the map, a new position moves only the player's pin; the my-location button centres the
// map on the player at the view's own zoom and has it follow again.
TEST_F(Collect, APannedMapStaysWhereItIsUntilTheMyLocationButton) {
  using MOVE = NormalState::MOVE_TYPE;
  auto& live = OpenLivePage();
  const auto map = page->MapView();
  live.MapBtnClick(nullptr);  // the flat view pans
  const Vector3 origin = map->Object()->Position();
  map->Pan(origin, origin + Vector3(100, 0, 0));
  EXPECT_EQ(live.MoveType(), MOVE::POSTION_TYPE);
  const GeoPoint panned = map->Center();
  const Vector2 walked = live.LastOwnerPos() + Vector2(0, 0.001f);
  Use<Location>().OnLocationChanged(walked);
  EXPECT_EQ(map->Center(), panned);
  EXPECT_EQ(live.OwnerPin()->Pos(), walked);
  EXPECT_EQ(live.LastOwnerPos(), walked);

  map->SetZoom(19);
  live.MyLocationClick();
  EXPECT_EQ(live.MoveType(), MOVE::OWNER_FOLLOW_TYPE);
  EXPECT_EQ(map->Zoom(), 18);
  EXPECT_NEAR(map->Center().lat, walked.y, 1e-6);
  const Vector2 further = walked + Vector2(0, 0.001f);
  Use<Location>().OnLocationChanged(further);
  EXPECT_NEAR(map->Center().lat, further.y, 1e-6);
}

// Moving to a boss swings the 3D camera round that boss's pin; the my-location button brings it back to the player.
TEST_F(Collect, TheCameraFollowsTheBossMovedToAndTheMyLocationButtonBringsItBack) {
  auto& live = OpenLivePage();
  const Vector2 player = live.LastOwnerPos();
  API::GetBossEventListResponse bosses;
  auto& event = bosses.event_data.emplace_back();
  event.boss_data.push_back({.spot_idx = 9,
                             .boss_monster_lat = std::to_string(player.y + 0.003),
                             .boss_monster_lng = std::to_string(player.x)});
  live.CompleteGetBossEventList(bosses);
  ASSERT_EQ(live.Pins(BOSS_TYPE).size(), 1u);
  const auto boss = live.Pins(BOSS_TYPE).front().As<MapBossPin>();
  const auto camera = Camera::Main()->Object();
  const auto lookingAt = [&](const Ref<SceneObject>& target) {
    const Vector3 ahead = camera->Rotation() * Vector3::Forward();
    return Distance(camera->Position() + ahead * Distance(camera->Position(), target->Position()), target->Position()) <
           1;
  };

  live.BossPinMove(event.boss_data.front());
  app->Step(2);
  EXPECT_TRUE(lookingAt(boss->CamTarget()));
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::POSTION_TYPE);
  live.MyLocationClick();
  app->Step(2);
  EXPECT_TRUE(lookingAt(live.OwnerPin()->CamTarget()));
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::OWNER_FOLLOW_TYPE);
}

// Two events may use one store's spot: the boss moved to is the pin made from that very record, not the first pin of
// its spot.
TEST_F(Collect, MovingToABossTurnsTheCameraToThatRecordsOwnPin) {
  auto& live = OpenLivePage();
  const Vector2 player = live.LastOwnerPos();
  API::GetBossEventListResponse bosses;
  for (const double north : {0.003, -0.003}) {
    bosses.event_data.emplace_back().boss_data.push_back({.spot_idx = 9,
                                                          .boss_monster_lat = std::to_string(player.y + north),
                                                          .boss_monster_lng = std::to_string(player.x)});
  }
  live.CompleteGetBossEventList(bosses);
  ASSERT_EQ(live.Pins(BOSS_TYPE).size(), 2u);
  const auto second = live.Pins(BOSS_TYPE).back().As<MapBossPin>();
  live.BossPinMove(bosses.event_data.back().boss_data.front());
  app->Step(2);
  const auto camera = Camera::Main()->Object();
  const Vector3 ahead = camera->Rotation() * Vector3::Forward();
  const Vector3 target = second->CamTarget()->Position();
  EXPECT_LT(Distance(camera->Position() + ahead * Distance(camera->Position(), target), target), 1);
}

// A boss event's end takes its pins away but keeps the last list; a running one asks for the list again.
TEST_F(Collect, TheBossPinsGoWithTheEventAndTheLastListStays) {
  auto& live = OpenLivePage();
  auto& events = *EventStatusCheckManager::Instance();
  events.RequestStatus();
  app->WaitUntil([&] { return events.StatusData() != nullptr; });
  app->WaitForIdle();  // a boss list asked for by the status itself is in
  const Vector2 player = live.LastOwnerPos();
  API::GetBossEventListResponse bosses;
  bosses.event_data.emplace_back().boss_data.push_back(
      {.spot_idx = 4, .boss_monster_lat = std::to_string(player.y), .boss_monster_lng = std::to_string(player.x)});
  live.CompleteGetBossEventList(bosses);
  ASSERT_EQ(live.Pins(BOSS_TYPE).size(), 1u);
  EXPECT_TRUE(live.Pins(BOSS_TYPE).front()->Object()->ActiveSelf());

  events.StatusData()->boss_monster_event_status = 0;
  live.UpdateEventStatus();
  EXPECT_TRUE(live.Pins(BOSS_TYPE).empty());
  ASSERT_TRUE(live.bossEventListData());
  EXPECT_EQ(live.bossEventListData()->event_data.size(), 1u);

  const int asked = server.Count("AI811");
  events.StatusData()->boss_monster_event_status = 1;
  live.UpdateEventStatus();
  app->WaitUntil([&] { return server.Count("AI811") > asked; });
}

// Tutorial step 3 points at the player's pin: an empty pin stood there gives its place on the screen, and stays.
TEST_F(Collect, TheTutorialMonsterDummyStandsWhereThePlayersPinShows) {
  app->Show(R"(Group { script: "PlayTutorialManager"; property bool firstVisits: false })");
  auto& live = OpenLivePage();
  live.SetTutorialMonsterPinRect();
  app->Step(2);
  const auto marker = SceneObject::Root().Find("EmptyTutorialPin");
  ASSERT_TRUE(marker);
  EXPECT_LT(Distance(marker->Position(), live.OwnerPin()->Object()->Position()), 1e-3f);
  const auto shown = page->MapView()->PlaceToScreen(GeoPoint(live.LastOwnerPos()));
  ASSERT_TRUE(shown);
  const Vector2 expected = page->Object()->Require<RectTransform>()->ScreenToLocal(*shown);
  const auto dummy = page->Child<RectTransform>(NormalState::TUTORIAL_MONSTER_PIN_DUMMY);
  EXPECT_NEAR(dummy->Object()->LocalPosition().x, expected.x, 3);
  EXPECT_NEAR(dummy->Object()->LocalPosition().y, expected.y, 3);
  EXPECT_EQ(dummy->Size(), Vector2(115, 220));
}

// The map popup, opened over the page, moves the same map with the same camera: while it is open it pans and zooms the
// map as the map does by itself, and once it closes the page takes the map back where the player stands.
TEST_F(Collect, TheMapPopupOverThePageHasTheMapUntilItCloses) {
  auto& live = OpenLivePage();
  const auto map = page->MapView();
  const auto mover = Camera::Main()->Object()->GetComponent<MapCameraMoveCtrl>();
  const Vector2 player = live.LastOwnerPos();
  UIMapPopUp::Open(GeoPoint(player.x + 0.01, player.y));
  app->WaitUntil([] { return FindOpenPopup<UIMapPopUp>() != nullptr; });
  app->Step(2);
  EXPECT_TRUE(map->AllowPan && map->AllowZoom && map->AllowOrbit);
  EXPECT_FALSE(mover->Enabled());

  map->SetCenter(GeoPoint(player.x + 0.02, player.y));
  HidePopup<UIMapPopUp>();
  app->WaitUntil([&] { return mover->Enabled(); });
  EXPECT_FALSE(map->AllowPan || map->AllowZoom || map->AllowOrbit);
  EXPECT_NEAR(map->Center().lng, player.x, 1e-5);
  EXPECT_EQ(live.MoveType(), NormalState::MOVE_TYPE::OWNER_FOLLOW_TYPE);
  EXPECT_TRUE(SceneObject::Root().Find("MapCamera")->ActiveSelf()) << "the page still shows the map";
}

TEST_F(Collect, TheRespawnRefetchesThePagesOwnMapAndChargesOnce) {
  OpenLivePage();
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  app->Tap("Respawn_Btn");
  const uint64_t price = std::stoull(app->TextOf("Price_Text"));
  app->Tap("Yes_Btn");
  app->WaitForText(UIRespawnPopUp::RESPAWNED);
  const auto paid =
      std::ranges::count_if(server.Requests("AI810"), [](const auto& seen) { return seen.Value("type") == "1"; });
  EXPECT_EQ(paid, 1);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points - price);
}

TEST_F(Collect, ARespawnPopupWithoutAMapChargesNothing) {
  const uint64_t points = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  auto& param = UIRespawnPopUp::Param();
  param = {};
  const auto popup = ShowPopup<UIRespawnPopUp>(param);
  EXPECT_FALSE(popup->Child<Button>(UIRespawnPopUp::YES_BTN)->Interactable());
  popup->ClickYes();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI810"), 0);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), points);
}

// The page's game button opens the scene's game popup wherever the page stands, and no notice of a missing screen.
// Once the map holds a boss event list, the popup's boss entry lists the events rather than saying it is no time.
TEST_F(Collect, TheGameButtonOpensTheGamePopUp) {
  auto& live = OpenLivePage();
  live.CompleteGetBossEventList({});
  app->Tap("Game_Btn");
  app->WaitFor("UIMainSceneGamePopUp");
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  app->Tap("Boss_Btn");
  app->WaitFor("UIBossEventListPopUp");
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
}

// The first entry of the belt is the header; an empty belt has none.
TEST_F(Collect, TheBeltListTakesItsHeaderOutOfTheRows) {
  struct Case {
    const char* belt;
    const char* header;
    std::vector<std::string> rows;
  };
  const Case cases[] = {
      {"[]", "", {}},
      {R"([{"monster_name": "몽글이", "lp_string": "10 LP"}])", "몽글이", {}},
      {R"([{"monster_name": "몽글이", "lp_string": "10 LP"}, {"monster_name": "불똥이", "lp_string": "20 LP"},
           {"monster_name": "도토리", "lp_string": "30 LP"}])",
       "몽글이",
       {"불똥이", "도토리"}},
  };
  for (const Case& each : cases) {
    server.PatchReply("AI797", std::string(R"({"belt_list": )") + each.belt + "}");
    const auto popup = ShowPopup<UIBeltListPopUp>();
    app->WaitForIdle();
    EXPECT_EQ(popup->Child<Text>(UIBeltListPopUp::MONSTER_NAME_TEXT)->Value(), each.header) << each.belt;
    std::vector<std::string> names;
    for (const auto& row : popup->Rows()) names.push_back(row.monster_name);
    EXPECT_EQ(names, each.rows) << each.belt;
    // The rows are numbered from 1, after the header.
    std::vector<std::string> numbers;
    for (const auto& cell : popup->Object()->GetComponentsInChildren<UIBeltListCell>(false)) {
      numbers.push_back(cell->Child<Text>(UIBeltListCell::ORDER_TEXT)->Value());
    }
    std::ranges::sort(numbers);
    const std::vector<std::string> expected =
        each.rows.empty() ? std::vector<std::string>() : std::vector<std::string>{"1", "2"};
    EXPECT_EQ(numbers, expected) << each.belt;
    HidePopup<UIBeltListPopUp>();
    app->Step();
  }
}

// Leaving for another page of the bar while the answer is pending, and coming back, goes on with the same question.
TEST_F(Collect, ARefusedPermissionKeepsThePageBlockedAndOffersTheSettings) {
  const auto permissions = std::make_shared<ScriptedPermissions>();
  permissions->granted = false;
  Provide<Permissions>(permissions);
  page = OpenCollectPage();
  app->Step(2);
  page->Exit();
  app->Step();
  page->Enter();
  app->Step();
  ASSERT_EQ(permissions->asked, 1);
  permissions->answered(Permissions::Answer::DontAskAgain);
  app->WaitForText(PermissionLocationState::DENIED_MESSAGE);
  const int opened = phone.gallery->settingsOpened;
  app->Tap("확인");
  EXPECT_EQ(phone.gallery->settingsOpened, opened + 1);
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::PERMISSION_LOCATION_STATE);
  ExpectBlockSays(PermissionLocationState::DENIED_MESSAGE);
}

// Only the frames in which the page shows count towards the five seconds.
TEST_F(Collect, WithoutAFirstPositionItSaysSoAfterFiveSecondsOfTheShownPage) {
  phone.location->hasSignal = false;
  page = OpenCollectPage();
  app->Wait(3);
  page->Exit();
  app->Wait(10);
  page->Enter();
  app->Wait(1.5);
  EXPECT_FALSE(app->SeesText(LocationStartState::NO_POSITION_MESSAGE));
  app->Wait(1);
  ASSERT_TRUE(FindOpenPopup<UINoticePopUp>());
  const int opened = phone.gallery->settingsOpened;
  app->Tap("확인");
  EXPECT_EQ(phone.gallery->settingsOpened, opened + 1);
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::LOCATION_START_STATE);
  ExpectBlockSays(LocationStartState::NO_POSITION_MESSAGE);
}

// A check that the page's hiding stopped goes on waiting for a position where it was: it does not go back to wait for
// the location switch, which the player turned off meanwhile.
TEST_F(Collect, AResumedPositionCheckGoesOnCountingWhereItStopped) {
  phone.location->hasSignal = false;
  page = OpenCollectPage();
  app->WaitUntil([&] { return page->CurSubStateType() == SUB_STATE::LOCATION_START_STATE; });
  app->Wait(3);
  page->Exit();
  phone.location->switchedOn = false;
  app->Wait(10);
  page->Enter();
  app->Wait(2.5);
  EXPECT_TRUE(app->SeesText(LocationStartState::NO_POSITION_MESSAGE));
  EXPECT_EQ(page->CurSubStateType(), SUB_STATE::LOCATION_START_STATE);
}

// The points come in groups of three, and none show nothing. The button comes only once the animator idles; until
// then, and after, the back key leaves the popup open.
TEST_F(Collect, TheBonusCanBeClosedOnlyOnceItsAnimationIdles) {
  const std::pair<uint32_t, const char*> cases[] = {{0, ""}, {999, "999"}, {1500, "1,500"}, {1234567, "1,234,567"}};
  for (const auto& [lp, shown] : cases) {
    UIBonusEffectPopUp::Param().LP = lp;
    const auto popup = ShowPopup<UIBonusEffectPopUp>(UIBonusEffectPopUp::Param());
    EXPECT_EQ(popup->Child<Text>("LP_Text")->Value(), shown) << lp;
    HidePopup<UIBonusEffectPopUp>();
    app->Step();
  }
  const auto popup = ShowPopup<UIBonusEffectPopUp>(UIBonusEffectPopUp::Param());
  const auto exit = popup->Child(UIBonusEffectPopUp::EXIT_BTN);
  app->Step(2);
  EXPECT_FALSE(popup->IsIdle());
  EXPECT_FALSE(exit->ActiveSelf());
  app->Back();
  app->Step();
  EXPECT_TRUE(FindOpenPopup<UIBonusEffectPopUp>());
  app->WaitUntil([&] { return popup->IsIdle(); });
  app->Step();
  EXPECT_TRUE(exit->ActiveSelf());
  EXPECT_TRUE(popup->Child(UIBonusEffectPopUp::RESULT_WIN)->ActiveSelf());
  app->Back();
  app->Step();
  ASSERT_TRUE(FindOpenPopup<UIBonusEffectPopUp>());
  app->Tap("확인");
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UIBonusEffectPopUp>());
}

// A battery bought or recharged while the belt is open asks for it again; a refused answer keeps the rows shown.
TEST_F(Collect, TheBeltAsksAgainWhenTheBatteriesChangeAndKeepsItsRowsOnARefusal) {
  server.PatchReply("AI797", R"({"belt_list": [{"monster_name": "몽글이", "lp_string": "10 LP"},
                                               {"monster_name": "불똥이", "lp_string": "20 LP"}]})");
  const auto popup = ShowPopup<UIBeltListPopUp>();
  app->WaitForIdle();
  ASSERT_EQ(popup->Rows().size(), 1u);
  const int asked = server.Count("AI797");
  server.PatchReply("AI797", R"({"result": "fail", "result_text": "잠시 후 다시 시도해 주세요."})");
  BatteryManager::Instance()->UpdateBatteryCountMsg(3);
  app->WaitForText("잠시 후 다시 시도해 주세요.");
  EXPECT_EQ(server.Count("AI797"), asked + 1);
  ASSERT_EQ(popup->Rows().size(), 1u);
  EXPECT_EQ(popup->Rows().front().monster_name, "불똥이");
  EXPECT_EQ(popup->Child<Text>(UIBeltListPopUp::MONSTER_NAME_TEXT)->Value(), "몽글이");
}

// While the belt is on its way the busy popup is the one waiting look: the empty list turns no spinner of its own.
TEST_F(Collect, TheBeltWaitsBehindTheBusyPopupAlone) {
  server.PatchReply("AI797", R"({"belt_list": [{"monster_name": "몽글이", "lp_string": "10 LP"}]})");
  server.Delay("AI797", 1000);
  const auto popup = ShowPopup<UIBeltListPopUp>();
  app->WaitFor("UIProgressBarPopUp");
  EXPECT_FALSE(popup->Object()->Find("ListLoading")->ActiveSelf());
  app->WaitForIdle();
  EXPECT_EQ(popup->Child<Text>(UIBeltListPopUp::MONSTER_NAME_TEXT)->Value(), "몽글이");
  EXPECT_FALSE(popup->Object()->Find("ListLoading")->ActiveSelf());
}

// Page n is the sprite n of the sheet n; the tap after the last page closes the guide and remembers it.
TEST_F(Collect, TheTutorialShowsAPageATapAndClosesAfterTheLast) {
  const auto popup = ShowPopup<UICollectPageTutorialPopUp>();
  EXPECT_EQ(popup->Page(), 1);
  EXPECT_FALSE(popup->EscapeClose());
  int taps = 0;
  while (FindOpenPopup<UICollectPageTutorialPopUp>() && taps < 10) {
    popup->ClickBtn();
    ++taps;
    app->Step();
  }
  EXPECT_EQ(taps, 4);  // the sheet has four pages
  EXPECT_EQ(Use<Settings>().GetInt(UICollectPageTutorialPopUp::KEY), 1);
}

}  // namespace
}  // namespace Trovi
