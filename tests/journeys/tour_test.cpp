#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "app/wiring.h"
#include "ar_games/basketball/basketball_chest.h"
#include "ar_games/basketball/basketball_guide_popup.h"
#include "ar_games/basketball/ui_basket_ball.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "ar_games/second_game/token_find_data_manager.h"
#include "ar_games/second_game/token_find_manager.h"
#include "ar_games/second_game/ui_find_token.h"
#include "ar_hunt/ranking/ui_ranking_popup.h"
#include "core/config/global_config.h"
#include "core/config/main_tutorial_type.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/media/video_player.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "feed/spread/registration.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/tests/real_time.h"
#include "feed/widget/ui_video_player.h"
#include "journeys/hunt_steps.h"
#include "journeys/store_hunt_steps.h"
#include "journeys/store_steps.h"
#include "journeys/token_steps.h"
#include "journeys/wallet_rows.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/events/event_status_check_manager.h"
#include "main/missions/ui_mission_popup.h"
#include "main/shell/ui_main_page_manager.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/collect/registration.h"
#include "map/pins/monster_pins.h"
#include "map/popup/normal_state.h"
#include "map/sector/erect_page.h"
#include "map/sector/ui_estimated_actuin_area_popup.h"
#include "platform/files.h"
#include "platform/http.h"
#include "shop/coupons/ui_coupon_book_popup.h"
#include "shop/coupons/ui_coupon_book_result_popup.h"
#include "shop/coupons/ui_coupon_page.h"
#include "shop/mall/registration.h"
#include "shop/mall/shop_page_states.h"
#include "shop/viewer/ui_view_leaflet_popup.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"
#include "social/hashtag/older/ui_hashtag_page.h"
#include "social/invite/doors.h"
#include "social/invite/histories/history_loaders.h"
#include "social/invite/ui_invite_friend_popup.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/ui_my_page_popup.h"
#include "social/profile/ui_profile_popup.h"
#include "startup/announcements/ui_announcements_popup.h"
#include "support/app/app_rig.h"
#include "support/driver.h"
#include "support/oath_code.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/import/ui_make_video_popup_import_media.h"
#include "video_maker/shell/ui_make_video.h"
#include "wallet/older/ui_wallet_panel.h"
#include "wallet/page/ui_barcode_popup.h"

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

// A gallery entry in a scene of its own, keeping what the app has loaded, and given time to settle.
void ShowEntry(Driver& driver, std::string_view name, double seconds) {
  Scenes::Load("EmptyScene");
  driver.Step(2);
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (entry.name == name) entry.open();
  }
  driver.WaitForIdle();
  driver.Wait(seconds);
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

// Each entry's picture is saved under its name, so two entries of one name would keep only one of them.
TEST(Tour, EveryGalleryEntryHasANameOfItsOwn) {
  Driver driver;
  Trovi::ConnectApp();
  std::set<std::string_view> names;
  for (const GalleryEntry& entry : GalleryEntries()) EXPECT_TRUE(names.insert(entry.name).second) << entry.name;
}

// Closes every popup in the frame in which `answered` first holds, as the bench does once an entry has settled.
Routine CloseAllOnceAnswered(std::function<bool()> answered) {
  co_await Until([&answered] { return answered(); });
  Trovi::UIPopupManager::Instance()->HideAll();
}

// An entry whose routine goes on once the server's answer has come leaves the popup alone when the popup is closed
// in between.
TEST(Tour, GalleryRoutinesLetGoOfAClosedPopup) {
  Trovi::AppRig rig;
  rig.StartAtHome();
  Driver& app = *rig.app;
  const std::pair<std::string_view, std::function<bool()>> cases[] = {
      {"main/mission_detail", [] { return Trovi::UIMissionPopUp::MissionList().size() >= 4; }},
      {"startup/announcement_unfolded",
       [] {
         const auto popup = Trovi::FindOpenPopup<Trovi::UIAnnouncementsPopUp>();
         return popup && popup->NotificationList().size() > 1;
       }},
  };
  for (const auto& [name, answered] : cases) {
    SCOPED_TRACE(name);
    for (const GalleryEntry& entry : GalleryEntries()) {
      if (entry.name == name) entry.open();
    }
    // Started after the entry's own routine, it closes the popup in the frame that routine sees the answer in.
    Trovi::UIPopupManager::Instance()->StartRoutine(CloseAllOnceAnswered(answered));
    app.WaitUntil([] { return !Trovi::UIPopupManager::Instance()->GetLastPopUp(); });
    app.WaitForIdle();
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

// The wallet's wizards: registering an authenticator with the code that the sandbox shows, from the exchange that
// asked for it and goes on, then a withdrawal up to its last step.
TEST(Tour, WalletWizards) {
  AppRig rig;
  auto& app = *rig.app;
  rig.server.SeedMember(R"({"wallet_address": "0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c"})");
  rig.StartAtHome();
  app.Tap("전자지갑");
  app.WaitFor("큐알비");
  app.Tap(WalletRow(app, 0)->Child("Exchange_Btn"));
  rig.Confirm("OTP를 등록해 주세요.");
  app.Wait(1);
  app.Shot("wallet-otp");
  app.Tap("OTP 키 받기");
  app.WaitFor("다시 복사하기");
  app.Wait(1);
  app.Shot("wallet-otp-secret");
  app.Tap("인증 앱 설치하기");
  app.Type("Code_InputField", rig.server.Control("GET", "otp")["code"].AsString());
  app.Wait(1);
  app.Shot("wallet-otp-code");
  app.Tap("등록하기");
  rig.Confirm("OTP 등록 완료");

  // The exchange that asked for the registration goes on.
  app.WaitFor("1QRB = 120TP");
  app.Type("Exchange_InputField", "10");
  app.Wait(1);
  app.Shot("wallet-exchange");
  app.Tap("Close_Btn");
  app.WaitUntilGone("1QRB = 120TP");

  app.Tap(WalletRow(app, 0)->Child("Transfer_Btn"));
  app.Type("Count_InputField", "100");
  app.Type("Address_InputField", "0x9e1c5b7a3d2f4e6c8a0b1d3f5e7c9a2b4d6f8e0a");
  app.Wait(1);
  app.Shot("wallet-withdraw");
  app.Tap("WithDraw_Btn");
  app.Wait(1);
  app.Shot("wallet-withdraw-confirm");
  app.Tap("Next_Btn");
  app.Wait(1);
  app.Shot("wallet-withdraw-password");
  app.Tap("Close_Btn");
}

constexpr char kHunterId[] = "first.hunter@trovi.example";
constexpr char kHunterPassword[] = "hunt5678!";
// A member who has been through the app's own tutorial but never hunted.
constexpr char kFirstHunter[] = R"({"id": "first.hunter@trovi.example", "password": "hunt5678!", "nickname": "첫사냥",
  "phone": "01055551234", "points": 3000, "tutorial_status": {"main": 1, "monster_hunting": 0, "ar_basketball": 1,
  "ar_token": 1, "monster_boss": 1, "wallet": 1, "vip": 1}})";

// In a window that draws with OpenGL, the video's frames stay on the graphics card and reach the screen from there.
void ExpectFramesOnTheCard(Driver& app) {
  const Ref<SceneObject> display = app.Find("Video_Display");
  ASSERT_TRUE(display);
  const TexturePtr frame = display->GetComponent<RawImage>()->GetTexture();
  ASSERT_TRUE(frame && frame->Card()) << "the frame is drawn in memory";
  const Rect box = display->GetComponent<RectTransform>()->ScreenRect();
  const auto middle = [&] {
    const TexturePtr screen = Screen::Capture();
    return screen->GetPixel(static_cast<int>(box.Center().x), static_cast<int>(box.Center().y));
  };
  const Color before = middle();
  app.WaitInRealTime([] { return false; }, 0.5);
  const Color after = middle();
  EXPECT_GT(before.r + before.g + before.b, 0.1f) << "the window shows no picture where the video is";
  EXPECT_NE(before, after) << "the picture does not move";
}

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
  if (std::getenv("TROVI_SHOTS")) ExpectFramesOnTheCard(app);
  app.Shot("feed");
  app.Tap("Message_Img");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("feed-comments");
}

// The player's profile from the home header, another member's from a video of the video tab, their followers and
// their picture.
TEST(Tour, Profiles) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  app.Tap("Profile_Btn");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("profile-mine");
  HidePopup<UIProfilePopUp>();
  app.Tap("영상");
  app.WaitForText("퇴근길에 만난 남산 노을 #노을");
  app.Tap("NickName_Btn");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("profile-other");
  app.Tap("Follower_Btn");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("profile-followers");
  app.Tap("Back_Btn");
  app.WaitForIdle();
  const auto profile = FindOpenPopup<UIProfilePopUp>();
  app.Tap(profile->Object()->Child("Profile_Btn"));
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("profile-picture");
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
  // Players' words over the video, emoji and all.
  for (const Ref<Text>& label : SceneObject::FindAllAnywhere<Text>()) {
    if (label->Object()->Name() == "label_hashTag") label->SetPlainText("한강 노을 보러 왔어요 🌅✨ #노을");
    if (label->Object()->Name() == "label_nickName") label->SetPlainText("산책러🐾");
  }
  app.Wait(1);
  app.Shot("spread-emoji");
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

// The leaflet viewers from their gallery doors: a map leaflet's video under its lock and once it is free, and an
// event leaflet on the older panel with its celebration.
TEST(Tour, LeafletViewer) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  const auto open = [&](std::string_view name) {
    for (const GalleryEntry& entry : GalleryEntries()) {
      if (entry.name == name) entry.open();
    }
    app.WaitForIdle();
  };
  open("shop/leaflet_viewer_locked");
  const auto popup = Trovi::UIPopupManager::Instance()->GetOpenPopup<Trovi::UIViewLeafletPopUp>();
  ASSERT_TRUE(app.WaitInRealTime([&] { return popup->BottomAdver()->LockFill() < 1; }));
  app.Wait(1.5);
  app.Shot("leaflet-viewer-locked");
  app.Wait(Trovi::GlobalConfig::GetInstance()->_f_leafletCoolTime());
  app.Shot("leaflet-viewer-ready");
  app.Back();
  app.WaitUntilGone("UIViewLeafletPopUp");
  open("shop/leaflet_panel_event");
  app.WaitFor("PerfectClean_Confetti");
  app.Wait(1);
  app.Shot("leaflet-panel-event");
}

// The point history from the home page, then the day's random box after its rewarded advert, and a promotion code.
TEST(Tour, Boxes) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  app.Tap("TpHistory_Btn");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("tp-history");
  app.Tap("Exit_Btn");

  app.ScrollTo("Reward", "RandomBox_Btn");
  app.Tap("RandomBox_Btn");
  app.WaitForText("광고시청");
  app.Wait(1);
  app.Shot("box-advert-notice");
  app.Tap("확률 보기");
  app.Wait(1);
  app.Shot("box-probabilities");
  app.Tap("확인");
  app.Tap("광고 보기");
  app.WaitFor("RewardedSheet");
  app.Wait(1);
  app.Shot("box-rewarded-advert");
  app.Wait(5);
  app.Tap("RewardedSheet/Close_Btn");
  app.WaitFor("UIRandomBoxOpenPopUp/Result_Img");
  app.Wait(2.5);
  app.Shot("box-result");
  app.Tap("UIRandomBoxOpenPopUp/Result_Img");
  app.WaitUntilGone("UIRandomBoxOpenPopUp");

  app.ScrollTo("Reward", "QRB상품권");
  app.Tap("QRB상품권");
  app.Type("Code_InputField", "TP&GIFT=1000");
  app.Wait(1);
  app.Shot("promotion-code");
  app.Tap("TP 충전하기");
  rig.Confirm("1,000TP가 \n 충전되었습니다.");
}

// The leaflet mall: the shop page with its category panel and sticky strip, the two tabs, a category's coupons and a
// coupon.
TEST(Tour, ShopMall) {
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  const auto page = OpenShopPage();
  ASSERT_TRUE(page);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-page");
  app.Tap("치킨");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-category-panel");
  app.Tap("BEST");  // the longest list, which scrolls far enough for the strip
  app.WaitForIdle();
  app.Drag("Scroller", {0, 600}, 30);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-page-sticky-strip");

  OpenMallTabsPage();
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-leaflet-mall-tab");
  app.Tap("치킨");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-coupon-list");
  app.Tap("MoreInfo_Btn");
  app.WaitFor("UILeafletMallCouponDetailPopUp");
  app.Wait(1);
  app.Shot("shop-coupon-detail");
  app.Tap("Close_Btn");
  app.Tap("TopBar_Img/Back_Btn");
  app.Tap("캐시몰");
  app.Wait(1);
  app.Shot("shop-cash-mall-tab");
}

// The mall's steps of the main tutorial, from the gallery's door: the category lit on the leaflet-mall tab, and once it
// is pressed the coupon list's strip.
TEST(Tour, MallTutorial) {
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (entry.name == "shop/mall/tutorial_category") entry.open();
  }
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("shop-tutorial-category");
  app.Tap("한식");
  app.WaitFor("UILeafletMallCouponListPopUp");
  app.Wait(1);
  EXPECT_TRUE(app.Sees("가게별로 쿠폰을 골라 볼 수 있어요."));
  app.Shot("shop-tutorial-strip");
}

// The coupon page, which no door opens yet: the coupon book's collection with a coupon's detail, my coupons with one's
// barcode, the coupon book popup and the piece a basketball game won.
TEST(Tour, Coupons) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.server.SeedMember(R"({"basketball_wins": ["tour-basketball"]})");
  rig.StartAtHome();
  Trovi::UICouponPage::Open(false);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("coupons");
  app.Tap("DetailInfo_Btn");
  app.WaitFor("UICouponCollectionDetailPopUp");
  app.Wait(1);
  app.Shot("coupons-detail");
  app.Tap("Close_Btn");

  app.Tap("CouponInventory_Toggle");
  app.Wait(1);
  app.Shot("coupons-mine");
  app.Tap("CouponGet_Btn");
  app.WaitFor("UIMyInventoryCouponUsingPopUp");
  app.Wait(1);
  app.Shot("coupons-barcode");
  app.Tap("Close_Btn");

  Trovi::ShowPopup<Trovi::UICouponBookPopUp>();
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("coupon-book");
  app.Tap("Close_Btn");

  Trovi::GlobalConfig::GetInstance()->s_gameSessionID = "tour-basketball";
  Trovi::ShowPopup<Trovi::UICouponBookResultPopUp>();
  app.WaitForIdle();
  app.Wait(2);
  app.Shot("coupon-piece-won");
}

// The bar's map page and the screens it leads to, which no door of the app opens yet.
TEST(Tour, CollectPage) {
  AppRig rig;
  rig.SignIn();
  auto& app = *rig.app;
  const auto page = OpenCollectPage();
  app.WaitUntil([&] { return page->CurSubStateType() == CollectPage::COLLECT_SUB_STATE::NORMAL_STATE; });
  app.WaitForIdle();
  app.WaitUntil([&] { return page->GetNormalState()->Queue().empty(); });
  app.Wait(1);
  app.Shot("collect");
  app.Tap("BeltList_Btn");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("collect-belt");
  app.Tap("Close_Btn");
  app.Wait(1);
  app.Tap("Map_Btn");
  app.Wait(1);
  app.Shot("collect-flat");
  EventStatusCheckManager::Instance()->RequestStatus();  // as the main scene does: the ranking asks the games' gates
  app.WaitForIdle();
  ShowPopup<UIRankingPopUp>();
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("ranking");
  HidePopup<UIRankingPopUp>();
  ShowPopup<UIRankingPopUp>()->OfferSectorOwners();
  app.WaitForIdle();
  app.Tap("SectorOwner_Toggle");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("ranking-sectors");
  HidePopup<UIRankingPopUp>();
  OpenBarPage("Erect_Page")->Require<ErectPage>()->Enter();
  app.WaitForIdle();
  app.Shot("sector");
  ShowPopup<UIEstimatedActuinAreaPopUp>();
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("sector-auction");

  // Screens with no door, as the gallery opens them.
  ShowEntry(app, "map/screen_pins", 3.5);
  app.Shot("collect-screen-pins");
  ShowEntry(app, "main/main_button_group", 1);
  app.Shot("main-button-group");
}

// The bar-based main scene from the gallery's door: the map, its games, every page, and two of its guided tutorials.
TEST(Tour, BarMainScene) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  Driver& app = *rig.app;
  rig.SignIn();
  GlobalConfig::GetInstance()->SetDailyAlarmEnable(0);
  const auto settle = [&](const char* name) {
    app.WaitForIdle();
    app.Wait(1);
    app.Shot(name);
  };
  // The status bytes of a member who has played only the main tour, set once the scene's manager has set its own.
  struct Due final : Tracked {
    bool wallet = false;
    void Loaded(const std::string& /*scene*/) {
      Scenes::OnLoaded().RemoveAll(this);
      auto& status = TutorialStatus();
      (wallet ? status.wallet : status.vip) = 0;
      if (wallet) status.ar_token = 0;
    }
  } due;
  const auto open = [&] {
    Scenes::Load(MainSceneManager::SCENE_NAME);
    app.WaitFor("Game_Btn");
  };

  open();
  settle("bar-collect");
  app.Tap("Game_Btn");
  settle("bar-games");
  app.Tap("Close_Btn");
  app.Tap("BlueBottomBar/SprinkledPage");
  app.WaitFor("Recommend_Tab");
  settle("bar-video");
  app.Tap("BlackBottomBar/ErectPage");
  settle("bar-sector");
  app.Tap("BlueBottomBar/WalletPage");
  settle("bar-wallet");

  Scenes::OnLoaded().Add(&due, &Due::Loaded);
  open();
  app.WaitForIdle();
  app.Wait(1);
  app.Tap("Step_1/Next_Btn");
  settle("bar-vip-tutorial");

  due.wallet = true;
  Scenes::OnLoaded().Add(&due, &Due::Loaded);
  open();
  app.WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
  settle("bar-wallet-tutorial");
}

// A token spot's game, from its popup to the token found.
TEST(Tour, TokenFinding) {
  AppRig rig;
  rig.server.PatchState(TokenSteps::kOneQuiz);
  rig.StartAtHome();
  auto& app = *rig.app;
  TokenSteps::OpenTheNearestSpot(app, rig.phone);
  TokenSteps::PlayToTheQuiz(app);
  app.Tap("O");
  app.WaitFor("MissionSuccessPanel");
  app.Wait(1);
  app.Shot("token-found");
}

// A store event's pin on the map, and its product list.
TEST(Tour, StoreToken) {
  AppRig rig;
  rig.StartAtHome();
  Driver& app = *rig.app;
  HuntSteps::OnTheMap onMap(app, rig.phone);
  onMap.OpenFromHome();
  StoreSteps::TapTheBakerysPin(app, rig.phone, onMap);
  app.WaitFor("UIStoreTokenPopUp");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("store-token");
  app.Tap(FindOpenPopup<UIStoreTokenPopUp>()->Products().CellAt(2)->Object());
  app.Wait(0.5);
  app.Shot("store-token-croissant");
}

// The second token-finding game played to a find and its quiz, and the AR scenes' message popup and snapshot strip.
TEST(Tour, SecondTokenGame) {
  AppRig rig;
  rig.StartAtHome();
  Driver& app = *rig.app;
  rig.server.SeedMember(R"({"token_game": {"id": "TF1", "symbol": "QRB", "min": 1, "max": 2}})");
  TokenFindDataManager::SetMiningToken(false, "TF1", "");
  Scenes::Load("TokenFindScene");
  app.WaitFor("HelpClose_Btn");
  app.Wait(1);
  app.Shot("find-token-help");
  app.Tap("HelpClose_Btn");
  app.WaitFor("Summon_Btn", 2);
  app.Tap("Summon_Btn");
  app.WaitFor("Start_Btn", 5);
  app.Tap("Start_Btn");
  const Ref<TokenFindManager> game = TokenFindManager::Instance();
  const auto livePortal = [&]() -> Ref<SceneObject> {
    for (const Ref<SceneObject>& portal : game->BlackholePool()) {
      if (portal->ActiveSelf()) return portal;
    }
    return nullptr;
  };
  app.WaitUntil([&] { return livePortal() != nullptr; }, 8);
  app.Wait(1);
  app.Shot("find-token-search");
  const Ref<UIFindToken> screen = SceneObject::FindAnywhere<UIFindToken>();
  screen->StartRoutine(screen->OpenPortal(true, livePortal()));
  app.WaitFor("Quiz_Panel", 15);
  app.Wait(0.5);
  app.Shot("find-token-quiz");
  app.Tap("QuizO_Btn");
  app.WaitUntil([&] { return app.Sees("MissionSuccess_Panel") || app.Sees("MissionFail_Panel"); });
  app.Wait(0.5);
  app.Shot("find-token-result");

  ShowEntry(app, "ar_games/ar_game_popup", 1.5);
  app.Shot("ar-game-popup");
  ShowEntry(app, "ar_games/ar_snapshot_list", 1.5);
  app.Shot("ar-snapshot-list");
}

// A store event's product hunt, from the bakery's pin to the reward.
TEST(Tour, StoreHunt) {
  Trovi::AppRig rig;
  Trovi::StoreHuntSteps::HoldTheCake();
  rig.StartAtHome();
  Trovi::StoreHuntSteps::OpenTheBakery(*rig.app, rig.phone);
  Trovi::StoreHuntSteps::MineTheCake(*rig.app);
  Trovi::RecognitionFrames::Held().reset();
}

// The older wallet, from its gallery door: making the wallet, the tokens, a token's page, the deposit address, the
// withdrawal's first steps and the exchange.
TEST(Tour, OlderWallet) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.SignIn();
  const auto settle = [&] {
    app.WaitForIdle();
    app.Wait(0.8);
  };
  UIWalletPanel::Open();
  settle();
  app.Shot("older-wallet-make");
  app.Tap("btn_makeWallet");
  settle();
  app.Shot("older-wallet-list");
  app.Tap("QRB");
  settle();
  app.Shot("older-wallet-history");
  app.Tap("btn_letDeposit");
  settle();
  app.Shot("older-wallet-deposit");
  app.Tap("btn_exit");
  settle();
  app.Tap("btn_letWithdraw");
  settle();
  app.Shot("older-wallet-otp-setting");
  app.Tap("btn_next");
  settle();
  app.Shot("older-wallet-otp-secret");
  app.Back();
  app.Back();
  app.Back();
  settle();
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  app.Tap("btn_letWithdraw");
  settle();
  app.Type("input_qrbAmount", "1234.5");
  app.Type("input_depositAddress", "0x9e7d5c3b1a0f2e4d6c8b0a1f3e5d7c9b2a4f6e8d");
  settle();
  app.Shot("older-wallet-withdraw");
  app.Tap("btn_requestWithdraw");
  settle();
  app.Shot("older-wallet-withdraw-confirm");
}

// The wallet's token detail, the pay tab, its barcode and the older barcode with its promotion code.
TEST(Tour, WalletAndPay) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  app.Tap("전자지갑");
  app.Tap("전자지갑 만들기");
  app.Tap("확인");
  app.WaitFor("큐알비");
  app.Tap("Wallet_Btn");
  app.WaitForText("1250.5 QRB");
  app.Wait(1);
  app.Shot("wallet-token-detail");
  app.Tap("Back_Btn");

  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app.Tap("QRBPay_Toggle");
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("pay");
  app.Tap("Card_Btn");
  app.WaitForText("유효시간 : 02 : 59");
  app.Wait(1);
  app.Shot("pay-barcode");
  app.Tap("Back_Btn");

  UIBarcodePopUp::Open();
  app.Tap("Gs25Barcode_Btn");
  app.WaitForText("유효시간 : 02 : 59");
  app.Wait(1);  // the menu fades out as the barcode fades in
  app.Shot("pay-older-barcode");
  app.Tap("BarcodeClose_Btn");
  app.Tap("QRBGiftCard_Btn");
  app.Type("PromotionCode_InputField", "TROVI2026");
  app.Shot("pay-promotion-code");
}

// Staking from the home page's grade button: the invitation, the join wizard to its end, the staked home, its two
// small popups and the withdrawal wizard.
TEST(Tour, Staking) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.server.SetClock(rig.server.Now(), true);
  rig.server.Control("POST", "otp", Json::Object());
  const std::string secret = rig.server.Control("GET", "otp")["secret"].AsString();
  rig.StartAtHome();
  const auto shot = [&](const std::string& name) {
    app.Wait(0.6);
    app.Shot(name);
  };
  app.Tap("Staking_Btn");
  shot("staking-empty");
  app.Tap("스테이킹 가입하기");
  shot("staking-join-1");
  app.Tap("네, 가입할게요");
  shot("staking-join-2-terms");
  app.Tap("동의하고 계속");
  shot("staking-join-3-grade");
  app.Tap("다음");
  shot("staking-join-4-amount");
  app.Tap("Next_Btn");
  app.Type("Password_InputField", "trovi1234!");
  shot("staking-join-5-password");
  app.Tap("Next_Btn");
  app.Type("OTP_InputField", OathCode(secret, rig.server.Now()));
  shot("staking-join-6-code");
  app.Tap("스테이킹 가입");
  rig.Confirm("스테이킹 가입 완료.");
  shot("staking-waiting");
  app.Tap("등급 혜택");
  shot("staking-benefit");
  app.Tap("Close_Btn");
  app.Tap("이용 약관");
  shot("staking-terms");
  app.Tap("Close_Btn");
  app.Tap("Withdraw_Btn");
  shot("staking-withdraw-1");
  app.Tap("네, 철회할게요");
  shot("staking-withdraw-2-terms");
  app.Tap("동의하고 계속");
  shot("staking-withdraw-3-summary");
}

// The invitations of both generations, the two histories of my page and another member's page.
TEST(Tour, Invitations) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.phone.device->contacts = {{.name = "김하늘", .phone = "010-2345-6789"},
                                {.name = "이도윤", .phone = "+82 10-3456-7890"},
                                {.name = "박서연", .phone = "01098765432"}};
  rig.SignIn();
  ShowPopup<UIInviteFriendPopUp>();
  app.WaitForText("김하늘");
  app.Wait(1);
  app.Shot("invite-friends");
  app.Tap("Close_Btn");
  OpenInvitationPage();
  app.WaitForText("보상 받기");
  app.Wait(1.5);
  app.Shot("older-invite-friends");
  app.Back();
  LeafletHistoryLoader::OpenWholeHistory();
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("leaflet-history");
  app.Back();
  NotificationHistoryLoader::OpenWholeHistory();
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("push-history");
  app.Back();
  OpenFriendPage("9001");
  app.WaitForText("냥냥펀치");
  app.Wait(1);
  app.Shot("friend-page");
}

TEST(Tour, MyPage) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  Driver& app = *rig.app;
  rig.SignIn();
  const Ref<UIMyPagePopup> page = OpenMyPage();
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("my-page");
  const Rect first = page->List(UIMyPagePopup::VIDEO_LIST_TAB_TYPE::MY)
                         ->GetListItem(0)
                         ->Object()
                         ->Require<RectTransform>()
                         ->ScreenRect();
  app.Drag(first.Center(), first.Center() + Vector2{0, first.height * 2}, 20);
  app.Wait(1.5);
  app.Shot("my-page-scrolled");
  page->LaunchPanel(true);  // shown again, back at the top
  app.WaitForIdle();
  app.Tap("tab_favorite");
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("my-page-liked");
  app.Tap("tab_event");
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("my-page-events");
  app.Tap("tab_my");
  app.WaitForIdle();
  app.Wait(1);
  page->List(UIMyPagePopup::VIDEO_LIST_TAB_TYPE::MY)->ExecOnClickItem(1);
  app.WaitForIdle();
  app.Wait(2);
  app.Shot("my-page-video-list");
  app.Tap("btn_back");
  app.Step(2);
  app.Tap("btn_findFriend");
  app.WaitForIdle();
  app.Type("input_hashTag", "이");
  app.Tap("btn_searchTag");
  app.WaitForIdle();
  app.Wait(1.5);
  app.Shot("friend-search");
}

// From the reward tab through the ranking and the advert to the game's help; with `shots`, pictures of both.
void OpenBasketball(AppRig& rig, bool shots) {
  auto& app = *rig.app;
  rig.server.PatchState(R"({"content": {"rules": {"basketball_status": 1}}})");
  rig.StartAtHome();
  app.Tap("리워드");
  app.Tap("AR 농구");
  app.WaitFor("AR 농구 대회");
  app.Wait(1);
  if (shots) app.Shot("basketball-ranking");
  app.Tap("게임 시작");
  app.Tap("광고 보기");
  app.WaitFor("RewardedSheet");
  app.Wait(5.5);
  app.Tap("RewardedSheet/Close_Btn");
  app.WaitFor("HelpPanel", 20);
  app.Wait(1);
  if (shots) app.Shot("basketball-help");
  app.Tap("확인");
  app.Tap("피보 소환하기");
}

// Basketball: the ranking from the reward tab, the game's help, the mascot, the field in play, and the fail panel.
TEST(Tour, Basketball) {
  AppRig rig;
  auto& app = *rig.app;
  OpenBasketball(rig, true);
  app.Wait(1.5);
  app.Shot("basketball-summon");
  app.Wait(3);
  app.Shot("basketball-mission");
  app.WaitUntil([] {
    const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
    return screen && screen->CurrentState() == UIBasketBall::GAME_STATE::Play;
  });
  app.Drag(Vector2(225, 100), Vector2(228, 510));
  app.Step(20);
  app.Shot("basketball-throw");
  app.Tap("AROnOff_Toggle");
  app.Wait(0.5);
  app.Shot("basketball-ar-off");
  app.Tap("AROnOff_Toggle");
  app.WaitFor("FailPanel", 40);
  app.Wait(1);
  app.Shot("basketball-fail");

  // The picture guide, which nothing in the game opens yet.
  ShowPopup<UIBasketBallSceneTutorialPopUp>();
  app.WaitFor("Slide_Btn");
  app.Wait(0.5);
  app.Shot("basketball-picture-guide");
  app.Tap("Slide_Btn");
  app.Wait(0.5);
  app.Shot("basketball-picture-guide-swipe");
  app.Tap("Slide_Btn");
  app.Wait(0.5);
  app.Shot("basketball-picture-guide-goal");
}

// A won game, cut short: the chest where the mascot stood, open after a tap, and the coupon book it leads to.
TEST(Tour, BasketballWon) {
  AppRig rig;
  auto& app = *rig.app;
  rig.server.PatchReply("AI307", R"({"limit_time": 3, "target_score": 0})");
  rig.server.Delay("AI308", 3000);
  OpenBasketball(rig, false);
  app.WaitUntil(
      [] {
        const Ref<UIBasketBall> screen = SceneObject::FindAnywhere<UIBasketBall>();
        return screen && screen->CurrentState() == UIBasketBall::GAME_STATE::End;
      },
      30);
  app.Wait(0.5);
  app.Shot("basketball-chest");
  const Ref<BasketBallChest> chest = SceneObject::FindAnywhere<BasketBallChest>();
  const Vector3 point = Camera::Main()->WorldToScreen(chest->closed->Position() + Vector3(0, 2, 0));
  app.TapAt({point.x, point.y});
  app.Wait(0.4);
  app.Shot("basketball-chest-open");
  app.WaitFor("UICouponBookResultPopUp", 10);
  app.WaitForIdle();
  app.Wait(1);
  app.Shot("basketball-chest-reward");
}

// The video maker from its preview on: a clip of the server's as if just recorded, the sounds, the volumes and the
// upload.
TEST(Tour, VideoMakerPost) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  rig.StartAtHome();
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  Driver& app = *rig.app;
  for (const char* name :
       {"video_maker/preview", "video_maker/sound_popup", "video_maker/volume_popup", "video_maker/upload"}) {
    for (const GalleryEntry& entry : GalleryEntries()) {
      if (entry.name == name) entry.open();
    }
    app.WaitInRealTime([] { return false; }, 3);
    app.WaitForIdle();
    app.Shot(Replace(name, "/", "-"));
    if (const auto maker = UIMakeVideo::Existing()) maker->LaunchPanel(false);
    app.Wait(0.5);
  }
}

// A video from the gallery in the maker's import popup: its frames under the trim bar.
TEST(Tour, VideoMakerImport) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  AppRig rig;
  rig.StartAtHome();
  auto& app = *rig.app;
  // One of the server's clips, saved into the phone's gallery.
  bool saved = false;
  rig.phone.gallery->choice = Files::Combine(Use<DataFolders>().persistent, "Han river walk.mp4");
  Http::Client().Send({.url = GlobalConfig::GetInstance()->ContentsURLPrefix + "videos/clip08.mp4"},
                      Http::Done::Unowned([&](const HttpResponse& response) {
                        Files::Write(rig.phone.gallery->choice, response.body);
                        saved = response.Ok();
                      }));
  ASSERT_TRUE(app.WaitInRealTime([&] { return saved; }, 60));
  app.Tap("영상");
  app.Tap("Shot_Btn");
  app.Tap("btn_myAlbum");
  const auto popup = SceneObject::FindAnywhere<UIMakeVideo_popupImportMedia>();
  if (app.WaitInRealTime([] { return FFmpegCommandWrapper::instance()->IsProceeding(); }, 10)) {
    app.Shot("video-maker-import-extracting");
  }
  app.WaitInRealTime([&] { return popup->IsCompleteExtractImportMediaFile() && popup->IsReadySnapshotList(); }, 60);
  app.WaitInRealTime([] { return false; }, 0.5);
  app.Shot("video-maker-import");
}

}  // namespace
}  // namespace Trovi
