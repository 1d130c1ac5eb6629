#include <gmock/gmock.h>

#include "api/game_actions.h"
#include "api/social.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/popup_page_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/spread/ui_spread_video_list_item_right_menus.h"
#include "feed/widget/ui_video_player.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/top_bars.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/bar_scene/ui_main_scene_game_popup.h"
#include "main/battery/battery_manager.h"
#include "main/older/news/ui_news_popup.h"
#include "main/older/rolling/ui_notice_controller.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/pins/map_character_pin.h"
#include "platform/map/map_view.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"
#include "social/pages/ui_my_page_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class BarSceneTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  Ref<MainSceneManager> Open() {
    Scenes::Load(MainSceneManager::SCENE_NAME);
    app->WaitUntil([] {
      const auto scene = MainSceneManager::Instance();
      return scene && scene->curPageState() != PAGE_STATE::MaxPage;
    });
    app->WaitForIdle();
    return MainSceneManager::Instance();
  }

  static bool Shown(const Ref<Component>& part) { return part->Object()->ActiveSelf(); }

  static Ref<BottomBarBase> Bar(const char* name) { return MainSceneManager::Instance()->Child<BottomBarBase>(name); }
};

TEST_F(BarSceneTest, EachPageBringsItsOwnBarsAndTint) {
  const auto scene = Open();
  const auto blue = Bar("BlueBottomBar");
  const auto black = Bar("BlackBottomBar");
  const auto white = scene->Child<WhiteTopBar>("WhiteTopBar");
  EXPECT_EQ(scene->curPageState(), PAGE_STATE::CollectPage);
  EXPECT_TRUE(Shown(blue) && Shown(white));
  EXPECT_FALSE(Shown(black));
  EXPECT_EQ(blue->ActiveName(), "CollectPage");
  EXPECT_FALSE(blue->GetData("CollectPage")->Button->Interactable());
  // The chosen page's icon plays its pop.
  app->Step(2);
  EXPECT_EQ(blue->GetData("CollectPage")->SelectIconImg->Require<Animator>()->CurrentState(), "On");

  // The video page has a bar of its own and no top bar.
  scene->ChangeState(PAGE_STATE::SprinkledPage);
  EXPECT_TRUE(Shown(black));
  EXPECT_FALSE(Shown(blue) || Shown(white));
  EXPECT_EQ(black->ActiveName(), "SprinkledPage");
  EXPECT_EQ(UINoticeController::Instance()->NoticeBackGroundImage()->GetColor(), Color::FromArgb("#FF1C2029"));

  // Another bar object is reset as it comes back, and the shared bar moves its selection from page to page.
  scene->ChangeState(PAGE_STATE::ErectPage);
  EXPECT_EQ(blue->ActiveName(), "ErectPage");
  EXPECT_TRUE(blue->GetData("CollectPage")->Button->Interactable());
  scene->ChangeState(PAGE_STATE::ShopPage);
  EXPECT_EQ(blue->ActiveName(), "ShopPage");
  EXPECT_FALSE(Shown(scene->PageDataArray()[1].Page));

  // The wallet stands in the page's place until the next change, even to the same page.
  scene->ShowWalletPage();
  EXPECT_TRUE(scene->WalletPageShowing());
  EXPECT_EQ(blue->ActiveName(), "WalletPage");
  scene->ChangeState(PAGE_STATE::ShopPage);
  EXPECT_FALSE(scene->WalletPageShowing());
  EXPECT_TRUE(Shown(scene->PageDataArray()[3].Page));
  EXPECT_TRUE(app->SeesText("전단몰") && app->SeesText("캐시몰")) << "the shop page of its two malls";
  EXPECT_EQ(blue->ActiveName(), "ShopPage");
}

TEST_F(BarSceneTest, TheBarsButtonsSwitchPages) {
  Open();
  UIPopupManager::Instance()->HideAll();
  app->Tap("BlueBottomBar/SprinkledPage");
  EXPECT_EQ(MainSceneManager::Instance()->curPageState(), PAGE_STATE::SprinkledPage);
  app->Tap("BlackBottomBar/ErectPage");
  EXPECT_EQ(MainSceneManager::Instance()->curPageState(), PAGE_STATE::ErectPage);
}

// A popup held back for the main scene and a request covers the scene, so that no touch reaches it, until the
// request has ended; then the cover goes and the popup opens.
TEST_F(BarSceneTest, ADeferredPopupCoversTheSceneUntilItsRequestEnds) {
  const auto scene = Open();
  UIPopupManager::Instance()->HideAll();
  ASSERT_TRUE(scene->BlockImg);
  EXPECT_FALSE(scene->BlockImg->ActiveSelf());
  const auto pages = PopupPageManager::Instance();
  pages->StartRoutine(pages->ShowPopUp<UIMainSceneGamePopUp>(true));
  pages->OnSceneLoaded("MainScene");
  app->Step();
  const Vector2 entry = app->Find("BlueBottomBar/SprinkledPage")->Require<RectTransform>()->ScreenRect().Center();
  EXPECT_TRUE(scene->BlockImg->ActiveSelf());
  EXPECT_TRUE(PointerEvents::ObjectAt(entry)->IsInside(scene->BlockImg.Get()));
  EXPECT_FALSE(FindOpenPopup<UIMainSceneGamePopUp>());

  pages->EndRequest = true;
  app->Step();
  EXPECT_FALSE(scene->BlockImg->ActiveSelf());
  EXPECT_TRUE(FindOpenPopup<UIMainSceneGamePopUp>());
}

// The feed's first rows come after the page has gone: their players and side columns have never woken, and open their
// videos and show their uploaders all the same when the page is shown again.
TEST_F(BarSceneTest, TheVideoPageLeftAtOnceTakesItsRowsQuietly) {
  const auto scene = Open();
  scene->ChangeState(PAGE_STATE::SprinkledPage);
  scene->ChangeState(PAGE_STATE::CollectPage);
  app->WaitForIdle();
  app->Step(30);
  scene->ChangeState(PAGE_STATE::SprinkledPage);
  app->WaitForIdle();
  app->Step(30);
  EXPECT_EQ(scene->curPageState(), PAGE_STATE::SprinkledPage);
  const auto rows = SceneObject::FindAllAnywhere<UISpreadVideoListItem>();
  EXPECT_TRUE(std::ranges::any_of(rows, [](const auto& row) { return !row->Player()->GetVideoURL().empty(); }));
  for (const auto& row : rows) {
    if (row->Player()->GetVideoURL().empty()) continue;
    EXPECT_THAT(row->Menus()->Object()->Child<Text>("label_nickName")->Value(), testing::StartsWith("@"));
  }
  EXPECT_FALSE(app->SeesText("영상 정보 파싱에 오류가 있습니다"));
}

TEST_F(BarSceneTest, ABarWhoseGroupsDifferBuildsNoEntriesAndAnUnknownNameSelectsNothing) {
  const auto uneven = app->Show(R"(
    Panel {
      script: "BlueBottomBar"
      Item { objectName: "Active_ButtonGroup"; TapArea { objectName: "A" } TapArea { objectName: "B" } }
      Item { objectName: "DeActive_SelectGroup"; Item { objectName: "A" } Item { objectName: "B" } }
      Item { objectName: "DeActive_IconGroup"; Item { objectName: "A" } }
    })")
                          ->Require<BlueBottomBar>();
  EXPECT_TRUE(app->Logged("Not Equal Child Count"));
  EXPECT_EQ(uneven->GetData("A"), nullptr);

  const auto misnamed = app->Show(R"(
    Panel {
      script: "BlueBottomBar"
      Item { objectName: "Active_ButtonGroup"; TapArea { objectName: "A" } TapArea { objectName: "B" } }
      Item { objectName: "DeActive_SelectGroup"; Item { objectName: "A" } Item { objectName: "C" } }
      Item { objectName: "DeActive_IconGroup"; Item { objectName: "A" } Item { objectName: "B" } }
    })")
                            ->Require<BlueBottomBar>();
  EXPECT_TRUE(app->Logged("Not Equal Game Object Name"));
  ASSERT_NE(misnamed->GetData("A"), nullptr);
  EXPECT_EQ(misnamed->GetData("B"), nullptr);

  misnamed->Active("A");
  misnamed->Active("A");
  EXPECT_EQ(misnamed->ActiveName(), "A");
  EXPECT_FALSE(misnamed->GetData("A")->Button->Interactable());
  EXPECT_TRUE(misnamed->GetData("A")->SelectIconImg->ActiveSelf());
  misnamed->Active("Z");
  EXPECT_TRUE(app->Logged("Not Found Bottom Data = Z"));
  EXPECT_EQ(misnamed->ActiveName(), "");
  EXPECT_TRUE(misnamed->GetData("A")->Button->Interactable());
  EXPECT_FALSE(misnamed->GetData("A")->SelectBackImg->ActiveSelf());
}

TEST_F(BarSceneTest, TheWhiteBarsPointsReserveAndBadges) {
  const auto scene = Open();
  const auto bar = scene->Child<WhiteTopBar>("WhiteTopBar");
  const auto points = [&] { return bar->Child<Text>("LP_Text")->Value(); };
  const auto player = PlayerInfo::GetInstnace();

  struct Case {
    uint64_t points;
    const char* whenShown;
    const char* afterChange;
  };
  for (const Case& c : {Case{0, " LP", "0LP"}, Case{1234567, "1,234,567 LP", "1,234,567LP"}}) {
    player->SetHaveLeafletPoint(c.points + 1);
    player->SetHaveLeafletPoint(c.points);
    EXPECT_EQ(points(), c.afterChange);
    bar->Object()->SetActive(false);
    bar->Object()->SetActive(true);
    EXPECT_EQ(points(), c.whenShown);
  }

  const auto reserve = [&](const char* total, const char* issued) {
    GlobalConfig::GetInstance()->TotalTokenCount = total;
    GlobalConfig::GetInstance()->TotalIssueTokenCount = issued;
    NormalState::SetTokenRemainder()();
    return std::pair{bar->Child<Text>("TokenRemainder_Text")->Value(),
                     bar->Child<Slider>("TokenRemainder_Slider")->Value()};
  };
  EXPECT_EQ(reserve("0", "10"), (std::pair<std::string, float>{" 토큰 매장량 : 0%", 0}));
  EXPECT_EQ(reserve("0.0", "10"), (std::pair<std::string, float>{" 토큰 매장량 : 0%", 0}));
  EXPECT_EQ(reserve("1000", "250"), (std::pair<std::string, float>{" 토큰 매장량 : 75.00%", 0.75f}));

  const auto badge = [&](const char* name) { return bar->Child(name)->ActiveSelf(); };
  scene->UpdateRedDot(TopBarBase::RED_DOT_TYPE::MISSION_TYPE, true);
  EXPECT_TRUE(badge("Mission_RedDot") && badge("Main_RedDot"));
  bar->UpdateRedDot(TopBarBase::RED_DOT_TYPE::RANDOM_BOX_TYPE, true);
  scene->UpdateRedDot(TopBarBase::RED_DOT_TYPE::MISSION_TYPE, false);
  EXPECT_TRUE(badge("Main_RedDot"));
  bar->UpdateRedDot(TopBarBase::RED_DOT_TYPE::RANDOM_BOX_TYPE, false);
  EXPECT_FALSE(badge("Main_RedDot"));

  // The mission status that the server reports lights the badge.
  server.PatchReply("AI318", R"({"status": 1})");
  scene->RequestAllMissionStatus();
  app->WaitForIdle();
  EXPECT_TRUE(badge("Mission_RedDot"));
}

TEST_F(BarSceneTest, TheVideoHeaderColoursItsChoiceAndTellsWhenAPageCoversIt) {
  const auto bar = SceneObject::Instantiate("gallery/main/BlackTopBar")->GetComponentInChildren<BlackTopBar>();
  std::vector<BlackTopBar::Toggle_Type> toggles;
  int opened = 0;
  int closed = 0;
  bar->ToggleBtnMsg.Add(this, [&](Ref<Button>, BlackTopBar::Toggle_Type type) { toggles.push_back(type); });
  bar->TopBarPopUpOpenMsg.Add(this, [&] { ++opened; });
  bar->TopBarPopUpCloseMsg.Add(this, [&] { ++closed; });
  const auto colour = [&](const char* label) { return bar->Child<Text>(label)->GetColor(); };

  // The header opens on the recommended videos.
  EXPECT_EQ(colour("label_follow"), Color::FromArgb("#FFB4BAC6"));
  EXPECT_EQ(colour("label_recomment"), Color::FromArgb("#FFFFFFFF"));
  app->Tap("btn_following");
  EXPECT_EQ(colour("label_follow"), Color::FromArgb("#FFFFFFFF"));
  EXPECT_EQ(colour("label_recomment"), Color::FromArgb("#FFB4BAC6"));
  app->Tap("btn_recommend");
  EXPECT_EQ(colour("label_follow"), Color::FromArgb("#FFB4BAC6"));
  EXPECT_EQ(toggles, (std::vector{BlackTopBar::Toggle_Type::Following_Type, BlackTopBar::Toggle_Type::Recommend_Type}));

  app->Tap("btn_findHashtag");
  app->WaitForIdle();
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 0);
  app->Back();
  app->WaitForIdle();
  EXPECT_EQ(closed, 1);
  // Each close is told once, however often the page was opened before.
  app->Tap("btn_findHashtag");
  app->WaitForIdle();
  app->Back();
  app->WaitForIdle();
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(closed, 2);
}

// My page covers the map: opened from the top bar's nickname, it stops the map and its pins until it closes.
TEST_F(BarSceneTest, MyPageFromTheTopBarStopsTheMapUntilItCloses) {
  Open();
  UIPopupManager::Instance()->HideAll();  // the news of the first start
  const auto map = CollectPage::Instance()->MapView();
  NormalState& live = *CollectPage::Instance()->GetNormalState();
  const auto pinsShown = [&] { return live.OwnerPin()->Object()->ActiveSelf(); };
  ASSERT_TRUE(map->TilesEnabled() && pinsShown());
  app->Tap("WhiteTopBar/NickName_Btn");
  app->WaitUntil([] { return UIMyPagePopup::IsActive(); });
  EXPECT_FALSE(map->TilesEnabled());
  EXPECT_FALSE(pinsShown());

  // The map comes back only when my page is gone, however often it is asked for meanwhile.
  UISpreadPage::SetVisibleMap(true);
  app->Wait(0.5);
  EXPECT_FALSE(map->TilesEnabled());
  UIMyPagePopup::GetInstance()->LaunchPanel(false);
  app->WaitUntil([&] { return map->TilesEnabled() && pinsShown(); });
}

// Each time the video page's bar comes in, it raises the page's record button afresh and forgets the hashtag of the
// page seen before.
TEST_F(BarSceneTest, TheVideoBarClearsTheHashtagAndRaisesTheRecordButtonAsItComesIn) {
  const auto scene = Open();
  UIPopupManager::Instance()->HideAll();
  scene->ChangeState(PAGE_STATE::SprinkledPage);
  const Ref<SceneObject> button = scene->Child("btn_gotoRecordScene");
  app->WaitUntil([&] { return button->ActiveSelf(); });
  scene->ChangeState(PAGE_STATE::CollectPage);
  SpreadPageDataManager::AssignHashtag("노을");
  button->SetActive(false);

  scene->ChangeState(PAGE_STATE::SprinkledPage);
  EXPECT_EQ(SpreadPageDataManager::GetHashtag(), "");
  app->WaitUntil([&] { return button->ActiveSelf(); });
}

// The small header reads the points grouped and glued to "LP", and the first token's count as the server sent it; a
// member without a token keeps the last count, with no log line.
TEST_F(BarSceneTest, TheSmallHeaderShowsGroupedPointsAndTheFirstTokenAsSent) {
  const auto player = PlayerInfo::GetInstnace();
  auto& symbols = player->PlayerData.myPage.symbol_list;
  ASSERT_FALSE(symbols.empty());
  symbols.front().remainder_cnt = "1234.50";
  const auto header =
      SceneObject::Instantiate("gallery/main/MyInfoTopBar")->GetComponentInChildren<UIDefaultMyInfoTopBar>();
  app->Step();
  const auto text = [&](const char* name) { return header->Object()->Find<Text>(name)->Value(); };
  EXPECT_EQ(text("QRB_Text"), "1234.50");
  EXPECT_EQ(text("Battery_Text"), BatteryManager::Instance()->ToString());

  for (const auto& [points, shown] : {std::pair<uint64_t, const char*>{0, "0LP"}, {1234567, "1,234,567LP"}}) {
    player->SetHaveLeafletPoint(points + 1);
    player->SetHaveLeafletPoint(points);
    EXPECT_EQ(text("LP_Text"), shown);
  }

  symbols.clear();
  player->SetHaveLeafletPoint(5);
  EXPECT_EQ(text("QRB_Text"), "1234.50");
  EXPECT_FALSE(app->Logged("::Exception"));

  app->Tap(header->Object()->Find("LPPlus_Btn"));
  app->WaitUntil([] { return FindOpenPopup<UILPUsageHistoryPopUp>() != nullptr; });
}

TEST_F(BarSceneTest, AMemberWithoutTokensKeepsTheTokenTextAndTheLogSaysWhy) {
  PlayerInfo::GetInstnace()->PlayerData.myPage.symbol_list.clear();
  const auto bar = Open()->Child<WhiteTopBar>("WhiteTopBar");
  EXPECT_TRUE(app->Logged("::Exception WhiteTopBar>SEtQrbCount stackTrace:"));
  EXPECT_EQ(bar->Child<Text>("QRB_Text")->Value(), "");
}

TEST_F(BarSceneTest, TheNewsOpensOnTheRunsFirstStartOnlyWhenTheToursAreDoneAndTheSettingIsOn) {
  GlobalConfig::GetInstance()->SetDailyAlarmEnable(1);
  Open();
  EXPECT_TRUE(app->Sees("UINewsPopUp"));

  UIPopupManager::Instance()->HideAll();
  Open();
  EXPECT_FALSE(app->Sees("UINewsPopUp"));

  MainSceneFirstEnter() = true;
  GlobalConfig::GetInstance()->SetDailyAlarmEnable(0);
  Open();
  EXPECT_FALSE(app->Sees("UINewsPopUp"));
}

TEST_F(BarSceneTest, TheFlagForTheOwnPageOpensItOnTheNextStartOnly) {
  MainSceneManager::b_gotoMypageFlag() = true;
  Open();
  app->WaitFor("obj_uiFriendInfoPopup");
  EXPECT_FALSE(MainSceneManager::b_gotoMypageFlag());

  UIPopupManager::Instance()->HideAll();
  Open();
  EXPECT_FALSE(app->Sees("obj_uiFriendInfoPopup"));
}

// The bar asks every 180 s on its own and the scene every 1800 s besides, both from the start. Both wait on the
// command's one callback, so the first answer's lines join the bar's queue once.
TEST_F(BarSceneTest, TheBarAndTheSceneEachAskForRollingNoticesOnTheirOwnClock) {
  server.Reply("AI208", R"({"result": "ok", "result_text": "", "mainRollingMsg": ["하나", "둘"]})");
  Open();
  EXPECT_EQ(server.Count("AI208"), 2);
  const auto& lines = UINoticeController::Instance()->NoticeList();
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "둘"), 1);
  app->Skip(MainSceneManager::kRollingSeconds - 10);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI208"), 11);  // the bar's ten, the scene's first
  app->Skip(20);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI208"), 13);
}

// The member's own follower list asks for the missions again, since one of them counts followers; without this scene
// it only answers.
TEST_F(BarSceneTest, TheMembersFollowerListRefreshesTheMissionsOnlyInThisScene) {
  const auto followers = [this] {
    server.ClearLog();
    bool answered = false;
    auto& api = GetApi<API::MyFollowers>();
    api.CompleteMsg = {this, [&answered](const API::MyFollowersResponse&) { answered = true; }};
    api.Request();
    app->WaitUntil([&] { return answered; });
    app->WaitForIdle();
    return server.Count("AI318");
  };
  EXPECT_EQ(followers(), 0);
  Open();
  EXPECT_EQ(followers(), 1);
}

}  // namespace
}  // namespace Trovi
