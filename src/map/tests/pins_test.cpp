#include <set>

#include <gmock/gmock.h>

#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/token_finding/ui_fix_token_popup.h"
#include "ar_games/token_finding/ui_random_token_popup.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "ar_hunt/game/hand_off.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/scene/input.h"
#include "engine/ui/text.h"
#include "engine/world/renderer.h"
#include "main/battery/battery_manager.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_camera_move_ctrl.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/pins/monster_pins.h"
#include "map/pins/token_pins.h"
#include "map/tests/map_fixture.h"
#include "net/command/api_data_base.h"
#include "net/tables/lookups.h"
#include "net/tables/table_lists.h"
#include "support/near.h"

namespace Trovi {
namespace {

using PIN_TYPE = MapPinBase::PIN_TYPE;
using TokenData = API::GetRangeMapDataResponse::TokenData;

constexpr char kTooFar[] = "레이더 밖";

class PinTest : public MapFixture {
 protected:
  void SetUp() override {
    MapFixture::SetUp();
    BatteryManager::Instance()->SetBatteryCount(5);
  }

  // A pin of that kind whose owner stands at City Hall.
  template <class Pin>
  Ref<Pin> Make(PIN_TYPE type, MapPinBase::MapPinBaseParam& param, GeoPoint at = kSeoulCityHall) {
    param.Lng = at.lng;
    param.Lat = at.lat;
    const Ref<Pin> pin = MapPinPullManager::Instance()->Get(type)->Object()->template Require<Pin>();
    pin->GetOwnerPosMsg = {this, [] { return kSeoulCityHall.ToVector(); }};
    pin->Init(param);
    return pin;
  }

  Ref<MapEventTokenPin> Spot(int32_t distance, GeoPoint at, PIN_TYPE type = PIN_TYPE::TOKEN_TYPE) {
    auto& param = MapEventTokenPin::Param();
    param.TokenData = TokenData{.distance = distance};
    return Make<MapEventTokenPin>(type, param, at);
  }

  // And closes whatever notice there is.
  bool SeesTooFar() {
    app->Step();
    const bool seen = app->SeesText(kTooFar);
    while (FindOpenPopup<UINoticePopUp>()) {
      HidePopup<UINoticePopUp>();
      app->Step();
    }
    return seen;
  }

  std::string Picture(const std::string& name) const { return server.Url() + "/pictures/" + name + ".png"; }

  static GeoPoint North(double km) { return Geo::Destination(kSeoulCityHall, km, 0); }
};

// The pins ahead come a few each frame; a kind asked for before its own are in gets one at once.
TEST_F(PinTest, ThePoolMakesPinsAheadOverFramesAndMoreWhenItRunsShort) {
  const Ref<SceneObject> idle = SceneObject::FindAnywhere(MapPinPullManager::MAP_PIN_PARENT_NAME);
  app->WaitUntil([&] { return idle->ChildCount() >= 71; });
  EXPECT_EQ(idle->ChildCount(), 71);
  std::vector<Ref<MapPinBase>> taken;
  for (int each = 0; each < 11; ++each) taken.push_back(MapPinPullManager::Instance()->Get(PIN_TYPE::BOSS_TYPE, scene));
  EXPECT_EQ(idle->ChildCount(), 61);
  EXPECT_TRUE(taken.back()->Object()->ActiveSelf());
  EXPECT_EQ(taken.back()->Object()->Parent(), scene);

  MapPinPullManager::Instance()->Release(taken[0], PIN_TYPE::BOSS_TYPE);
  MapPinPullManager::Instance()->Release(taken[0], PIN_TYPE::BOSS_TYPE);
  MapPinPullManager::Instance()->Release(nullptr, PIN_TYPE::BOSS_TYPE);
  EXPECT_FALSE(taken[0]->Object()->ActiveSelf());
  EXPECT_EQ(MapPinPullManager::Instance()->Get(PIN_TYPE::BOSS_TYPE), taken[0]);
  EXPECT_EQ(MapPinPullManager::Instance()->Get(PIN_TYPE::BOSS_TYPE)->Object()->Parent(), idle->Parent());
  EXPECT_THROW(MapPinPullManager::Instance()->Get(PIN_TYPE::MAX_TYPE), std::out_of_range);
}

TEST_F(PinTest, EachKindOfPinHasItsOwnReach) {
  // Monsters and airdrops: half the earn circle and 8 m.
  GlobalConfig::GetInstance()->f_mapDiameterKM = 1;
  auto& belt = MapBeltMonsterPin::Param();
  belt.Serialno = 1;
  Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.509))->MapPinClick();
  EXPECT_TRUE(SeesTooFar());
  Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.507))->MapPinClick();
  EXPECT_FALSE(SeesTooFar());
  EXPECT_TRUE(FindOpenPopup<UIMonsterHuntingPopUp>());
  HidePopup<UIMonsterHuntingPopUp>();

  GlobalConfig::GetInstance()->f_mapDiameterKM = 1.5;
  auto& airdrop = MapRandomTokenPin::Param();
  Make<MapRandomTokenPin>(PIN_TYPE::RANDOM_TOKEN_TYPE, airdrop, North(0.76))->MapPinClick();
  EXPECT_TRUE(SeesTooFar());
  Make<MapRandomTokenPin>(PIN_TYPE::RANDOM_TOKEN_TYPE, airdrop, North(0.755))->MapPinClick();
  EXPECT_FALSE(SeesTooFar());

  // Token spots: their own circle, and a store's 10 m more.
  struct Case {
    int32_t distance;
    PIN_TYPE type;
    double metres;
    bool reached;
  };
  for (const Case& each :
       {Case{50, PIN_TYPE::TOKEN_TYPE, 49, true}, Case{50, PIN_TYPE::TOKEN_TYPE, 51, false},
        Case{50, PIN_TYPE::STORE_TOKEN_TYPE, 59, true}, Case{50, PIN_TYPE::STORE_TOKEN_TYPE, 61, false},
        Case{0, PIN_TYPE::TOKEN_TYPE, 5000, true}, Case{-1, PIN_TYPE::TOKEN_TYPE, 5000, true},
        Case{-1, PIN_TYPE::STORE_TOKEN_TYPE, 8, true}, Case{-1, PIN_TYPE::STORE_TOKEN_TYPE, 10, false}}) {
    const Ref<SceneObject> pin = MapPinPullManager::Instance()->Get(each.type)->Object();
    auto& param = MapEventTokenPin::Param();
    param.TokenData = TokenData{.distance = each.distance};
    param.Lng = kSeoulCityHall.lng;
    param.Lat = North(each.metres / 1000).lat;
    const Ref<MapSpotPin> spot = pin->Require<MapSpotPin>();
    spot->GetOwnerPosMsg = {this, [] { return kSeoulCityHall.ToVector(); }};
    spot->Init(param);
    EXPECT_EQ(spot->IsRange(), each.reached) << each.distance << " " << each.metres;
    EXPECT_EQ(SeesTooFar(), !each.reached);
  }
}

// A spot asks what it holds before its game opens; a store spot asks for the store's products. An airdrop opens its
// game without asking, but not while the line to the server is busy.
TEST_F(PinTest, ATappedSpotAsksWhatItHoldsAndAnAirdropWaitsForAFreeLine) {
  auto& param = MapEventTokenPin::Param();
  param.TokenData = TokenData{.st_no = 4, .evt_idx = 5, .spot_idx = 6, .distance = 50};
  server.Reply("AI414", R"({"result": "ok", "result_text": "", "tokens": []})", Sandbox::kAlways);
  Make<MapEventTokenPin>(PIN_TYPE::TOKEN_TYPE, param, North(0.02))->MapPinClick();
  app->WaitUntil([] { return FindOpenPopup<UIFixTokenPopUp>() != nullptr; });
  EXPECT_EQ(server.LastRequest("AI414").Value("st_no"), "4");
  EXPECT_EQ(UIFixTokenPopUp::Param().TokenData.spot_idx, 6);
  HidePopup<UIFixTokenPopUp>();

  server.Reply("AI300", R"({"result": "ok", "result_text": ""})");
  Make<MapEventRecognitionPin>(PIN_TYPE::STORE_TOKEN_TYPE, param, North(0.055))->MapPinClick();
  app->WaitUntil([] { return FindOpenPopup<UIStoreTokenPopUp>() != nullptr; });
  const SeenRequest store = server.LastRequest("AI300");
  EXPECT_EQ(std::tuple(store.Value("st_no"), store.Value("evt_idx"), store.Value("spot_idx")),
            std::tuple("4", "5", "6"));
  HidePopup<UIStoreTokenPopUp>();
  app->Step();

  auto& airdrop = MapRandomTokenPin::Param();
  airdrop.AirdropData = {.symbol = "TRV", .min = 1, .max = 5, .status = 1};
  const Ref<MapRandomTokenPin> drop = Make<MapRandomTokenPin>(PIN_TYPE::RANDOM_TOKEN_TYPE, airdrop, North(0.1));
  server.Delay("AI414", 500);
  Make<MapEventTokenPin>(PIN_TYPE::TOKEN_TYPE, param, North(0.02))->MapPinClick();
  drop->MapPinClick();
  app->Step();
  EXPECT_FALSE(FindOpenPopup<UIRandomTokenPopUp>());
  app->WaitUntil([] { return FindOpenPopup<UIFixTokenPopUp>() != nullptr; });
  HidePopup<UIFixTokenPopUp>();
  drop->MapPinClick();
  app->WaitUntil([] { return FindOpenPopup<UIRandomTokenPopUp>() != nullptr; });
  EXPECT_EQ(UIRandomTokenPopUp::Param().Symbol, "TRV");
  EXPECT_EQ(UIRandomTokenPopUp::Param().max, 5);
}

// Without batteries an airdrop offers them before it measures anything; a spot asks what it holds all the same, its
// game's popup being the one that counts them.
TEST_F(PinTest, WithoutBatteriesAnAirdropOffersThemFirstAndASpotStillAsks) {
  BatteryManager::Instance()->SetBatteryCount(0);
  auto& airdrop = MapRandomTokenPin::Param();
  airdrop.AirdropData = {.symbol = "TRV", .min = 1, .max = 5, .status = 1};
  Make<MapRandomTokenPin>(PIN_TYPE::RANDOM_TOKEN_TYPE, airdrop, North(30))->MapPinClick();
  app->WaitForText("구매하시겠습니까?");
  EXPECT_FALSE(app->SeesText(kTooFar));
  EXPECT_FALSE(FindOpenPopup<UIRandomTokenPopUp>());
  HidePopup<UINoticePopUp>();

  auto& param = MapEventTokenPin::Param();
  param.TokenData = TokenData{.st_no = 4, .distance = 50};
  server.Reply("AI414", R"({"result": "ok", "result_text": "", "tokens": []})");
  Make<MapEventTokenPin>(PIN_TYPE::TOKEN_TYPE, param, North(0.02))->MapPinClick();
  app->WaitUntil([] { return FindOpenPopup<UIFixTokenPopUp>() != nullptr; });
  EXPECT_EQ(server.Count("AI414"), 1);
}

// A boss pin answers from any distance, the start popup being the one that checks it; a pooled pin that stands for
// another event before the ranking comes still opens the event that was tapped.
TEST_F(PinTest, ABossPinAsksForTheRankingFromAfarAndOpensTheEventThatWasTapped) {
  auto& param = MapBossPin::Param();
  param.EventData.boss_evt_no = 1;
  param.EventData.store_name = "화덕공방";
  param.EventData.boss_event_radius = 500;
  const Ref<MapBossPin> boss = Make<MapBossPin>(PIN_TYPE::BOSS_TYPE, param, North(30));
  server.Delay("AI812", 500);
  boss->MapPinClick();
  param.EventData.boss_evt_no = 2;
  param.EventData.store_name = "꼬꼬마을";
  boss->Init(param);
  app->WaitUntil([] { return FindOpenPopup<UIBossStartPopUp>() != nullptr; });
  EXPECT_EQ(server.LastRequest("AI812").Value("boss_evt_no"), "1");
  EXPECT_FALSE(app->SeesText(kTooFar));
  EXPECT_EQ(FindOpenPopup<UIBossStartPopUp>()->Child<Text>("Location_Text")->Value(), "화덕공방");
  EXPECT_EQ(UIBossStartPopUp::Param().EventData.boss_evt_no, 1u);
  EXPECT_DOUBLE_EQ(UIBossStartPopUp::Param().UserLng, kSeoulCityHall.ToVector().x);
  EXPECT_DOUBLE_EQ(UIBossStartPopUp::Param().UserLat, kSeoulCityHall.ToVector().y);
}

// Only an event's or a member's spot names its owner; the other spots leave a label of their template as it is.
TEST_F(PinTest, OnlyAnEventsOrAMembersSpotNamesItsOwner) {
  struct Case {
    std::string script;
    std::string picture;  // empty: the pin's own image is the picture
    bool named;
  };
  for (const Case& each : {Case{"MapEventTokenPin", "LogoImage", true}, Case{"MapUserTokenPin", "LogoImage", true},
                           Case{"MapTokenPin", "ProfileImage", false},
                           Case{"MapEventRecognitionPin", "LogoImage", false}, Case{"MapStoreTokenPin", "", false}}) {
    const std::string picture =
        each.picture.empty() ? "" : "Sprite3D { objectName: \"" + each.picture + "\"; width: 48; height: 48 }";
    const Ref<SceneObject> object = app->Show(R"(import kit3d
      Group3D {
        script: ")" + each.script + R"("
        Sprite3D { objectName: "Shadow"; width: 40 }
        Sprite3D {
          objectName: "PinImage"; script: "BoxCollider"; colliderLayer: "MapObject"; width: 64; height: 64
          )" + picture + R"(
          Text3D { objectName: "Label"; size: 14 }
          Sprite3D { objectName: "CircleImage"; width: 1 }
        }
      })");
    auto& param = MapEventTokenPin::Param();
    param.TokenData = TokenData{.distance = 50, .mb_id = "trovi_kim"};
    object->Require<MapSpotPin>()->Init(param);
    EXPECT_EQ(object->Child<TextMesh>("Label")->Value(), each.named ? "trovi_kim" : "") << each.script;
    object->Destroy();
  }
}

TEST_F(PinTest, CirclesCoverTheirKilometresAndASpotWithoutOneNeverShowsIt) {
  const auto across = [](Ref<SceneObject> circle) {
    return circle->WorldPose().scale.x * circle->GetComponent<SpriteRenderer>()->Size().x;
  };
  const Ref<MapEventTokenPin> spot = Spot(50, North(0.2));
  const Ref<SceneObject> circle = spot->Object()->Child("CircleImage");
  EXPECT_NEAR(across(circle), map->UnitsPerKm() * 0.1f, 0.01);
  map->SetZoom(17);
  app->Step();
  spot->UpdatePos();
  EXPECT_NEAR(across(circle), map->UnitsPerKm() * 0.1f, 0.01);

  auto& me = MapCharacterPin::Param();
  GlobalConfig::GetInstance()->f_mapDiameterKM = 1.5;
  const Ref<MapPinBase> player = Make<MapCharacterPin>(PIN_TYPE::CHAR_TYPE, me);
  EXPECT_NEAR(across(player->Object()->Child("CircleImage")), map->UnitsPerKm() * 1.5f, 0.01);

  const Ref<MapEventTokenPin> bare = Spot(-1, North(0.3));
  const Ref<SceneObject> none = bare->Object()->Child("CircleImage");
  EXPECT_FALSE(none->ActiveInHierarchy());
  bare->PinEnable(false);
  bare->PinEnable(true);
  EXPECT_FALSE(none->ActiveInHierarchy());
  EXPECT_TRUE(bare->Object()->Child("PinImage")->ActiveInHierarchy());
  spot->PinEnable(false);
  EXPECT_FALSE(circle->ActiveInHierarchy());
}

// A pin that a filter hid and the pool took back comes out whole when it is handed out again.
TEST_F(PinTest, APinHiddenByAFilterComesBackFromThePoolWithItsShadow) {
  const Ref<MapEventTokenPin> spot = Spot(50, North(0.1));
  spot->PinEnable(false);
  MapPinPullManager::Instance()->Release(spot, PIN_TYPE::TOKEN_TYPE);
  const Ref<MapEventTokenPin> again = Spot(50, North(0.2));
  ASSERT_EQ(again, spot);
  EXPECT_TRUE(again->Object()->Child("PinImage")->ActiveInHierarchy());
  EXPECT_TRUE(again->Object()->Child("Shadow")->ActiveInHierarchy());
}

// A creator may fill the records of two kinds of spot before it places either.
TEST_F(PinTest, EachKindOfSpotHasARecordOfItsOwn) {
  const std::set<const void*> records = {&MapEventTokenPin::Param(), &MapUserTokenPin::Param(), &MapTokenPin::Param(),
                                         &MapEventRecognitionPin::Param(), &MapStoreTokenPin::Param()};
  EXPECT_EQ(records.size(), 5);
  auto& event = MapEventTokenPin::Param();
  event.TokenData = TokenData{.distance = 50, .mb_id = "trovi_kim"};
  MapUserTokenPin::Param().TokenData = TokenData{.distance = 50, .mb_id = "trovi_lee"};
  EXPECT_EQ(Make<MapEventTokenPin>(PIN_TYPE::TOKEN_TYPE, event, North(0.1))->TokenData().mb_id, "trovi_kim");
}

// A pooled pin shows pictures of every shape in the room of its template's own, and that again without one.
TEST_F(PinTest, ADownloadedPictureTakesTheRoomOfTheTemplatesOwn) {
  const Ref<MapEventTokenPin> spot = Spot(50, North(0.1));
  const Ref<SpriteRenderer> logo = spot->Object()->Child<SpriteRenderer>("LogoImage");
  const Vector2 room = logo->Size();
  const Vector3 scale = logo->Object()->LocalScale();
  ASSERT_GT(room.x, 0);
  for (const std::string& url : {Picture("banner/boss"), Picture("avatar/cat"), std::string()}) {
    auto& param = MapEventTokenPin::Param();
    param.TokenData = TokenData{.distance = 50, .mb_profile_image = url};
    spot->Init(param);
    app->WaitForIdle();
    EXPECT_EQ(logo->GetSprite().GetTexture() != nullptr, !url.empty()) << url;
    EXPECT_THAT(logo->Size(), IsNear(room)) << url;
    EXPECT_THAT(logo->Object()->LocalScale(), IsNear(scale)) << url;
  }
}

TEST_F(PinTest, APinThatGoesBeforeItsPictureArrivesIsNotCalled) {
  server.Delay("/pictures/", 300, Sandbox::kAlways);
  auto& param = MapEventMonsterPin::Param();
  param.LogoURL = Picture("store/cafe");
  Make<MapEventMonsterPin>(PIN_TYPE::MONSTER_TYPE, param)->Object()->Destroy();
  auto& spot = MapEventTokenPin::Param();
  spot.TokenData.mb_profile_image = Picture("avatar/dog");
  Make<MapEventTokenPin>(PIN_TYPE::TOKEN_TYPE, spot)->Object()->Destroy();
  app->WaitForIdle();
  EXPECT_EQ(server.Count("/pictures/"), 2);
}

// Numbers from 100000 are bosses: a summoned monster's points and cost come from the row of its own table.
TEST_F(PinTest, ASummonedMonstersLabelAndCostComeFromTheTableOfItsNumber) {
  MonsterBalancingDataTable normal;
  normal.serialno = 99999;
  normal.monster_no = 1;
  normal.lp = 1500;
  normal.battery_value = 2;
  const auto table = std::make_shared<MonsterBalancingDataTable_List>();
  table->Add(normal);
  DataTableManager::Instance()->AddDataTable(table);
  const auto* boss = Row<BossMonsterDataTable>(100000);
  ASSERT_TRUE(boss);
  ASSERT_EQ(boss->lp, 1000u);
  ASSERT_EQ(boss->batteryvalue, 3);
  BatteryManager::Instance()->SetBatteryCount(2);

  struct Case {
    uint64_t serialno;
    std::string label;
    bool affordable;
  };
  for (const Case& each : {Case{99999, "1,500", true}, Case{100000, "1,000", false}}) {
    auto& belt = MapBeltMonsterPin::Param();
    belt.Serialno = each.serialno;
    const Ref<MapBeltMonsterPin> pin = Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.1));
    EXPECT_EQ(pin->Object()->GetComponentInChildren<TextMesh>()->Value(), each.label);
    pin->MapPinClick();
    app->Step();
    EXPECT_EQ(static_cast<bool>(FindOpenPopup<UIMonsterHuntingPopUp>()), each.affordable) << each.serialno;
    HidePopup<UIMonsterHuntingPopUp>();
  }
}

// The store monster without a logo shows its kind's own picture from the pin sheet, and speaks of a monster when far.
TEST_F(PinTest, AStoreMonsterUnderItsOwnPictureTakesItFromThePinSheet) {
  const Ref<SceneObject> object = MapPinPullManager::Instance()->Get(PIN_TYPE::MONSTER_TYPE, scene)->Object();
  const Ref<MapMonsterPin> pin = object->AddComponent<MapMonsterPin>();
  pin->GetOwnerPosMsg = {this, [] { return kSeoulCityHall.ToVector(); }};
  const Ref<SpriteRenderer> picture = object->Child(MapPinBase::PIN_IMAGE)->Require<SpriteRenderer>();
  const std::string templates = picture->GetSprite().Name();
  auto& param = MapMonsterPin::Param();
  param.Lng = kSeoulCityHall.lng;
  param.Lat = North(0.6).lat;
  for (const uint64_t kind : {2, 4}) {
    param.SerialNo = kind;
    pin->Init(param);
    EXPECT_EQ(picture->GetSprite().Name(), Row<MonsterDataTable>(kind)->pin_name);
  }
  param.SerialNo = 999;
  pin->Init(param);
  EXPECT_EQ(picture->GetSprite().Name(), templates);

  pin->MapPinClick();
  app->Step();
  EXPECT_TRUE(app->SeesText("선택한 몬스터가"));
}

// A refresh may hand the pin to another monster while its popup is open: the popup goes with the pin, and a hunt
// already asked for keeps the monster that was tapped.
TEST_F(PinTest, AHuntStartsForTheMonsterThatWasTappedWhateverThePinBecomesLater) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 1;
  auto& belt = MapBeltMonsterPin::Param();
  belt.Idx = 3;
  belt.Serialno = 100000;
  const Ref<MapBeltMonsterPin> pin = Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.1));
  pin->MapPinClick();
  app->Step();
  ASSERT_TRUE(FindOpenPopup<UIMonsterHuntingPopUp>());
  MapPinPullManager::Instance()->Release(pin, PIN_TYPE::BELT_MONSTER_TYPE);
  app->Step(2);
  EXPECT_FALSE(FindOpenPopup<UIMonsterHuntingPopUp>());

  // The sandbox's own monster at index 3 is where it put it; the reply is what counts here.
  server.Reply("AI820", R"({"result": "ok", "result_text": "", "game_session_id": "s1", "monster_type": 2,
                            "serialno": 100000, "monster_lat": "37.5675", "monster_lng": "126.978", "mb_mileage": 42})");
  const uint32_t batteries = BatteryManager::Instance()->Data().battery_quantity;
  pin->Init(belt);
  pin->MapPinClick();
  // What the popup's start button runs; the pin is handed on within the same frame, before any reply can come.
  UIMonsterHuntingPopUp::Param().CallBack();
  belt.Idx = 8;
  belt.Serialno = 1;
  pin->Init(belt);
  app->WaitUntil([] { return CurrentHunt().GameSessionID == "s1"; });

  const SeenRequest sent = server.LastRequest("AI820");
  EXPECT_EQ(sent.Value("index"), "3");
  EXPECT_EQ(sent.Value("tutorial_flag"), "0");
  EXPECT_EQ(sent.Value("user_lat"), "37.5665");
  EXPECT_EQ(CurrentHunt().MonsterIdx, 3);
  EXPECT_EQ(static_cast<int>(CurrentHunt().CurMonsterType), 18);
  EXPECT_EQ(PlayerInfo::GetInstnace()->CurMileage(), 42);
  const auto* boss = Row<BossMonsterDataTable>(100000);
  ASSERT_TRUE(boss);
  EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, batteries - boss->batteryvalue);
}

TEST_F(PinTest, AStoreMonstersHuntLeavesTheSummonedMonsterOfTheLastHuntAlone) {
  CurrentHunt().MonsterIdx = 6;
  server.Reply("AI805",
               R"({"result": "ok", "result_text": "", "game_session_id": "s2", "monster_type": 1, "serialno": 1,
                            "monster_lat": "37.5670", "monster_lng": "126.978", "mb_mileage": 7, "is_coupon": 1,
                            "coupon_info": {"cp_image": "", "cp_title": "아메리카노 1잔", "cp_contents": ""}})");
  auto& param = MapEventMonsterPin::Param();
  param.Idx = 12;
  param.BalanceSerialNo = 1;
  const uint32_t batteries = BatteryManager::Instance()->Data().battery_quantity;
  Make<MapEventMonsterPin>(PIN_TYPE::MONSTER_TYPE, param, North(0.05))->MapPinClick();
  app->Tap("Start_Btn");
  app->WaitUntil([] { return CurrentHunt().GameSessionID == "s2"; });
  EXPECT_EQ(server.LastRequest("AI805").Value("monster_idx"), "12");
  EXPECT_EQ(static_cast<int>(CurrentHunt().CurMonsterType), 9);
  EXPECT_EQ(CurrentHunt().MonsterIdx, 6);
  EXPECT_EQ(CurrentHunt().FixedMonsterCouponData.cp_title, "아메리카노 1잔");
  EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity,
            batteries - BatteryManager::Instance()->CostOf(USING_BATTERY_TYPE::MonsterHunting));
}

// The server takes the batteries and the store's monster of the day, and its answer is lost on the way: the start is
// sent once, and the player is told to look rather than that the monster is gone.
TEST_F(PinTest, AStoreMonstersStartWhoseAnswerIsLostIsNeverSentAgain) {
  const GeoPoint spot{126.975050, 37.570547};  // the sandbox's first spot, a store's monster
  auto& param = MapEventMonsterPin::Param();
  param.Idx = 1;
  param.BalanceSerialNo = 1;
  const Ref<MapEventMonsterPin> pin = Make<MapEventMonsterPin>(PIN_TYPE::MONSTER_TYPE, param, spot);
  pin->GetOwnerPosMsg = {this, [spot] { return spot.ToVector(); }};
  const int batteries = server.Member()["batteries"].AsInt();
  server.Fault("AI805", "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  pin->MapPinClick();
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI805"), 1);
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 1);
  EXPECT_FALSE(app->SeesText("몬스터가 이미 사라졌습니다."));
  EXPECT_EQ(CurrentHunt().GameSessionID, "");
}

TEST_F(PinTest, AMonsterThatTheServerWillNotHuntLeavesTheMapAndCostsNothing) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 1;
  auto& belt = MapBeltMonsterPin::Param();
  belt.Idx = 4;
  belt.Serialno = 1;
  const Ref<MapBeltMonsterPin> pin = Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.1));
  std::vector<int64_t> gone;
  pin->ErrorMonsterMsg = {this, [&](int64_t idx) { gone.push_back(idx); }};
  const uint32_t batteries = BatteryManager::Instance()->Data().battery_quantity;
  server.Refuse("AI820", "monster_empty", "몬스터가 이미 사라졌습니다.");
  pin->MapPinClick();
  app->Tap("Start_Btn");
  app->WaitForText("몬스터가 이미 사라졌습니다.");
  EXPECT_EQ(gone, std::vector<int64_t>{4});
  EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, batteries);
  EXPECT_EQ(CurrentHunt().GameSessionID, "");
}

// The first hunt is the guided one, whatever was tapped, and its batteries are not the pin's to spend; a reply that
// names no kind of monster costs the batteries and leaves the player on the map, its session and coupon written.
TEST_F(PinTest, AFirstHuntIsTheTutorialsAndAnUnknownKindOfMonsterStaysOnTheMap) {
  app->Show(R"(Group { script: "PlayTutorialManager"; property bool firstVisits: false })");
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.monster_hunting = 0;
  auto& belt = MapBeltMonsterPin::Param();
  belt.Idx = 5;
  belt.Serialno = 1;
  const Ref<MapBeltMonsterPin> pin = Make<MapBeltMonsterPin>(PIN_TYPE::BELT_MONSTER_TYPE, belt, North(0.1));
  server.Refuse("AI820", "busy", "잠시 후 다시 시도해주세요.");
  const uint32_t batteries = BatteryManager::Instance()->Data().battery_quantity;
  pin->MapPinClick();
  app->Tap("Start_Btn");
  app->WaitForText("잠시 후 다시 시도해주세요.");
  app->Tap("확인");
  EXPECT_EQ(server.LastRequest("AI820").Value("tutorial_flag"), "1");
  EXPECT_EQ(BatteryManager::Instance()->Data().battery_quantity, batteries);

  server.Reply("AI805", R"({"result": "ok", "result_text": "", "game_session_id": "s3", "monster_type": 3,
                            "serialno": 1, "monster_lat": "37.5670", "monster_lng": "126.978", "mb_mileage": 7,
                            "is_coupon": 1, "coupon_info": {"cp_image": "", "cp_title": "쿠폰", "cp_contents": ""}})");
  auto& store = MapEventMonsterPin::Param();
  store.BalanceSerialNo = 1;
  Make<MapEventMonsterPin>(PIN_TYPE::MONSTER_TYPE, store, North(0.05))->MapPinClick();
  app->Tap("Start_Btn");
  app->WaitUntil([&] { return BatteryManager::Instance()->Data().battery_quantity < batteries; });
  app->Step(2);
  EXPECT_FALSE(SceneController::GetInstance()->IsSwitching());
  EXPECT_EQ(CurrentHunt().GameSessionID, "s3");
  EXPECT_EQ(CurrentHunt().MonsterLat, "37.5670");
  EXPECT_EQ(CurrentHunt().CurFixedMonsterHuntingType, HuntHandOff::FixedMonsterHuntingType::Coupon);
  EXPECT_EQ(CurrentHunt().FixedMonsterCouponData.cp_title, "쿠폰");
}

TEST_F(PinTest, TheCameraOrbitsTheTargetAndItsAngleWrapsRound) {
  const Ref<SceneObject> camera = SceneObject::Create("OrbitCamera", scene);
  const Ref<MapCameraMoveCtrl> orbit = camera->AddComponent<MapCameraMoveCtrl>();
  auto& me = MapCharacterPin::Param();
  const Ref<MapCharacterPin> player = Make<MapCharacterPin>(PIN_TYPE::CHAR_TYPE, me);
  orbit->Init(player->CamTarget(), player->CamInitDummy());
  const float distance = Distance(camera->Position(), player->CamTarget()->Position());
  orbit->AddDestY(-5);
  EXPECT_FLOAT_EQ(orbit->DestY(), 355);
  orbit->AddDestY(10);
  EXPECT_FLOAT_EQ(orbit->DestY(), 5);
  orbit->AddDestY(85);
  app->Wait(5);
  EXPECT_NEAR(Distance(camera->Position(), player->CamTarget()->Position()), distance, 0.1);
  // A quarter turn round the vertical: the camera, which began south of the player, now stands to the west or east.
  const Vector3 offset = camera->Position() - player->CamTarget()->Position();
  EXPECT_LT(std::abs(offset.z), 5);
  EXPECT_GT(std::abs(offset.x), 100);

  // While a finger rests on the 2D layer the camera holds still, and turns on once it is lifted.
  const Ref<SceneObject> cover =
      app->Show("Canvas { Rectangle { anchors.fill: parent; property bool blocksPointer: true } }");
  orbit->AddDestY(90);
  Input::PostPointer(Input::Button::Primary, {100, 100}, true);
  app->Step(2);
  const Vector3 held = camera->Position();
  app->Step(10);
  EXPECT_THAT(camera->Position(), IsNear(held));
  Input::PostPointer(Input::Button::Primary, {100, 100}, false);
  app->Step(2);
  cover->Destroy();
  app->Wait(1);
  EXPECT_GT(Distance(camera->Position(), held), 1);
}

}  // namespace
}  // namespace Trovi
