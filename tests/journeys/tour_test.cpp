#include <gtest/gtest.h>

#include "app/wiring.h"
#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/media/video_player.h"
#include "engine/scene/gallery.h"
#include "engine/ui/text.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "journeys/hunt_steps.h"
#include "main/shell/ui_main_page_manager.h"
#include "map/pins/monster_pins.h"
#include "map/popup/normal_state.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "support/app/app_rig.h"
#include "support/driver.h"

namespace engine {
namespace {

void Open(Driver& driver, std::string_view name) {
  SceneObject::Root().DestroyChildren();
  driver.Step();
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (entry.name == name) entry.open();
  }
  driver.Wait(1);
}

TEST(Tour, KitPages) {
  Driver driver;
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (!entry.name.starts_with("kit/")) continue;
    Open(driver, entry.name);
    EXPECT_FALSE(driver.VisibleTexts().empty()) << entry.name;
    driver.Shot(Replace(entry.name, "/", "-"));
  }
}

TEST(Tour, LongList) {
  Driver driver;
  Open(driver, "kit/long_list");
  EXPECT_TRUE(driver.Sees("산책하는 도토리"));

  driver.Drag("Ranking", {0, 300}, 4);
  driver.Wait(3);
  EXPECT_FALSE(driver.Sees("산책하는 도토리"));
  driver.Shot("list-flicked");

  driver.Tap("내 순위 보기");
  driver.WaitFor("73,419");
  driver.Wait(0.5);
  driver.Shot("list-my-rank");

  driver.Press(Key::End);
  driver.WaitFor("100,000");
  driver.Wait(0.5);
  driver.Shot("list-end");
}

// The first screen after the login, at the shapes of the phones most people hold, and each of its tabs.
TEST(Tour, Home) {
  for (const auto& [name, size] : {std::pair{"home-9x16", Vector2{450, 800}}, {"home-9x21", Vector2{450, 1050}}}) {
    Trovi::AppRig rig({.screenSize = size});
    rig.StartAtHome();
    rig.app->WaitForText("큐알비");
    rig.app->Wait(1);
    rig.app->Shot(name);
    rig.app->Tap("영상");
    rig.app->WaitForText("퇴근길에 만난 남산 노을 #노을");
    rig.app->Wait(1);
    rig.app->Shot(std::string(name) + "-videos");
  }
  Trovi::AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  app.WaitForText("큐알비");
  app.Wait(1);
  app.Shot("home");
  app.ScrollTo("Reward", "설정");
  app.Wait(0.5);
  app.Shot("home-shortcuts");

  app.Tap("전자지갑");
  app.Tap("전자지갑 만들기");
  app.Tap("확인");
  app.WaitFor("큐알비");
  app.Wait(1);
  app.Shot("home-wallet");

  app.Tap("영상");
  app.WaitForText("퇴근길에 만난 남산 노을 #노을");
  app.Wait(1);
  app.Shot("home-videos");
}

}  // namespace
}  // namespace engine

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;

constexpr char kHunterId[] = "first.hunter@trovi.example";
constexpr char kHunterPassword[] = "hunt5678!";
// A member who has been through the app's own tutorial but never hunted.
constexpr char kFirstHunter[] = R"({"id": "first.hunter@trovi.example", "password": "hunt5678!", "nickname": "첫사냥",
  "phone": "01055551234", "points": 3000, "tutorial_status": {"main": 1, "monster_hunting": 0, "ar_basketball": 1,
  "ar_token": 1, "monster_boss": 1, "wallet": 1, "vip": 1}})";

// The video tab's first video in the full-screen feed, once its first frame shows, and its comments.
TEST(Tour, Feed) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  app.Tap("영상");
  app.WaitForText("퇴근길에 만난 남산 노을 #노을");
  app.Tap("VideoCell_Btn");
  app.WaitInRealTime([&] { return app.Sees("Video_Display"); });
  app.WaitInRealTime([] { return false; }, 0.5);  // a few frames of it
  app.Shot("feed");
  app.Tap("Message_Img");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("feed-comments");
}

TEST(Tour, Map) {
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  app.ScrollTo("Reward", "포인트 획득(지도)");
  app.Tap("포인트 획득(지도)");
  app.WaitFor("Controls");
  app.WaitForIdle();
  const auto map = FindOpenPopup<UIMapPopUp>();
  app.WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
  app.Wait(1);
  app.Shot("map");
  app.Tap("EventDrop_Btn");
  app.Wait(1);
  app.Shot("map-drawer");
  app.Tap("자세히 보기");
  app.Wait(1);
  app.Shot("map-event");
  app.Tap("Map_Btn");
  app.Wait(1);
  app.Shot("map-one-event");
  app.Tap("Regen_Btn");
  app.Wait(1);
  app.Shot("map-respawn");
}

// The main road: a first hunter logs in, opens the map from home, is guided through the first hunt by a tap on a
// monster's pin, then hunts a summoned monster for real and comes back to the map.
TEST(Tour, Hunt) {
  AppRig rig;
  auto& app = *rig.app;
  rig.server.SeedMember(kFirstHunter);
  // This phone has been used before: it opens on the login, and has shown its first-visit overlays and advert.
  GlobalConfig::GetInstance()->SetFirstUsingUser(0);
  for (int overlay = 0; overlay < static_cast<int>(MAIN_TUTORIAL_TYPE::Max); ++overlay) {
    GlobalConfig::GetInstance()->SetTutorialProgress(static_cast<MAIN_TUTORIAL_TYPE>(overlay), 1);
  }
  UIMainPageManager::FirstLoad() = false;
  StartApp();
  app.WaitFor("btn_login");
  app.Type("input_id", kHunterId);
  app.Type("input_pw", kHunterPassword);
  app.Wait(0.5);
  app.Shot("road-login");
  app.Tap("btn_login");
  app.WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("road-home");

  HuntSteps::OnTheMap onMap(app, rig.phone);
  onMap.OpenFromHome();
  app.Shot("road-map");
  // A first hunter's tap on any monster's pin starts the guided hunt.
  onMap.StartHunt(onMap.WalkToNearest(BELT_MONSTER_TYPE));
  EXPECT_EQ(rig.server.LastRequest("AI820").Value("tutorial_flag"), "1");
  EXPECT_GT(HuntSteps::GuidedHunt(app, onMap.game), 0);
  onMap.BackOnTheMap();
  app.Shot("road-map-after-the-tutorial");
  EXPECT_EQ(rig.server.Member(kHunterId)["tutorial_status"]["monster_hunting"].AsInt(), 1);

  const int batteries = rig.server.Member(kHunterId)["batteries"].AsInt();
  const Ref<MapPinBase> pin = onMap.WalkToNearest(BELT_MONSTER_TYPE);
  ASSERT_TRUE(pin);
  const int64_t quarry = pin.As<MapHuntPin>()->Idx();
  onMap.StartHunt(pin);
  HuntSteps::TurnAndTap(app, onMap.game);
  HuntSteps::WaitOutTheCountdown(app);
  HuntSteps::Fight(app, onMap.game, 0.45f);
  EXPECT_TRUE(onMap.game->IsMissionSuccess);
  onMap.BackOnTheMap();
  app.Wait(1);
  app.Shot("road-map-after-the-hunt");

  const Json member = rig.server.Member(kHunterId);
  EXPECT_EQ(member["batteries"].AsInt(), batteries - 1);
  EXPECT_EQ(member["summoned"]["monsters"][static_cast<size_t>(quarry)]["is_status"].AsInt(), 1);
  for (const auto& left : onMap.Pins(BELT_MONSTER_TYPE)) EXPECT_NE(left.As<MapHuntPin>()->Idx(), quarry);
  // The header shows what the server holds, and the hunt's mileage reached the daily monsters' ladder.
  EXPECT_EQ(app.TextOf("FPCount_Text"), Format("{0:#,###}", member["points"].AsInt64()));
  EXPECT_GT(member["mileage"].AsInt(), 0);
  EXPECT_EQ(PlayerInfo::GetInstnace()->CurMileage(), member["mileage"].AsInt());
  app.Tap("FixMonster_Btn");
  app.WaitForText(Format("{0} 점", member["mileage"].AsInt()));
  app.Wait(1);
  app.Shot("road-daily-monsters");
}

// The spread page, as the gallery opens it, playing the sandbox's clips.
TEST(Tour, Spread) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  Driver& app = *rig.app;
  rig.SignIn();
  const Ref<UISpreadPage> page = OpenSpreadPage();
  app.WaitForIdle();
  const Ref<UIVideoPlayer> video = app.Find("uiVideoPlayer")->GetComponent<UIVideoPlayer>();
  ASSERT_TRUE(PlayUntil(app, [&] { return video->IsPlaying(); }));
  app.Wait(1);
  app.Shot("spread");
  app.Tap("Following_Tab");
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("spread-following");
}

// The hashtag screens: the home video tab's hashtag home, a search, a tag's grid; the feed's hashtag page and a
// challenge's detail page.
TEST(Tour, Hashtags) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  app.Tap("영상");
  app.Tap("HashTag_Btn");
  app.WaitFor("#몬스터");
  app.Wait(1.5);
  app.Shot("hashtag-home");
  app.Type("UIHashTagSearchPopUp/InputField", "야");
  app.Tap("UIHashTagSearchPopUp/Search_Btn");
  app.WaitFor("UIHashTagSearchSubCell");
  app.Wait(0.5);
  app.Shot("hashtag-search");
  app.Tap("UIHashTagSearchSubCell");
  app.WaitFor("UIHashTagPopUp");
  app.Wait(1.5);
  app.Shot("hashtag-grid");
  UIPopupManager::Instance()->HideAll();
  app.WaitUntilGone("UIHashTagPopUp");

  OpenSpreadPage();
  app.WaitForIdle();
  app.Tap("btn_hashtag");
  const auto hashtags = UIHashtagPage::GetInstance();
  app.WaitUntil([&] { return !hashtags->TagList()->a_listItemData.empty(); });
  app.Wait(1.5);
  app.Shot("hashtag-page");
  app.Tap(hashtags->TagList()->Object()->GetComponentsInChildren<UIHashtagPageListItem>(false).front()->Object()->Child(
      "btn_more"));
  app.WaitFor("obj_hashtagThumbnailPage");
  app.Wait(1.5);
  app.Shot("hashtag-detail");
  app.Tap("obj_hashtagThumbnailPage/btn_back");
  app.WaitUntilGone("obj_hashtagThumbnailPage");

  app.Type("obj_hashtagPage/input_search", "몬");
  app.Tap("obj_hashtagPage/btn_searchHashTag");
  app.WaitFor("obj_hashtagSearchPopup/list_searchResult/label_hashtag");
  app.Wait(1);
  app.Tap("obj_hashtagSearchPopup/list_searchResult/label_hashtag");
  app.WaitFor("list_searchResultThumbnail");
  app.Wait(1.5);
  app.Shot("hashtag-search-videos");
}

}  // namespace
}  // namespace Trovi
