#include <algorithm>

#include <gmock/gmock.h>

#include "api/wallet.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/full_screen/ui_full_video_list_popup.h"
#include "journeys/wallet_rows.h"
#include "main/badges/red_dot_manager.h"
#include "main/events/event_banner_manager.h"
#include "main/events/ui_event_banner_cell.h"
#include "main/home/reward/ui_best_video_cell.h"
#include "main/home/reward/ui_reward_sub_state.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/ui_video_list_cell.h"
#include "main/home/videos/ui_video_sub_state.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/shortcuts/ui_short_cut_cell.h"
#include "net/command/web_net_manager.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/configuration.h"
#include "social/profile/ui_profile_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

// The colours of the template's balance boxes.
constexpr Color kDigitInk = Color::Rgb(0x191F28);
constexpr Color kFillerInk = Color::Rgb(0xE5E8EB);
// The colour of an off tab's label.
constexpr Color kSoftInk = Color::Rgb(0x6B7684);

class Home : public AppTest {
 protected:
  // The seven balance boxes, millions first, with "_" before a box that is drawn as a filler.
  std::string Digits() const {
    std::string shown;
    for (int box = 7; box >= 1; --box) {
      const auto text = app->Find("Point_" + std::to_string(box) + "_Back")->GetComponentInChildren<Text>();
      EXPECT_THAT(text->GetColor(), testing::AnyOf(kDigitInk, kFillerInk));
      shown += text->GetColor() == kFillerInk ? "_" : text->Value();
    }
    return shown;
  }

  // Which of the three tabs show their label in the on colour, in tab order: "100" for the reward tab alone.
  std::string TabLabelsOn() const {
    std::string on;
    for (const char* tab : {"Reward_Toggle", "ElectronicWallet_Toggle", "Video_Toggle"}) {
      const Color color = app->Find(tab)->Child<Text>("Label")->GetColor();
      EXPECT_THAT(color, testing::AnyOf(kDigitInk, kSoftInk)) << tab;
      on += color == kDigitInk ? '1' : '0';
    }
    return on;
  }

  // "latest 0", "best 1", … for each list asked for since the log was last cleared.
  std::vector<std::string> VideoPagesAskedFor() const {
    std::vector<std::string> pages;
    for (const SeenRequest& request : server.Requests("AI762")) {
      pages.push_back(request.Value("data_type") + " " + request.Value("page"));
      EXPECT_EQ(request.Value("limit"), "20");
    }
    return pages;
  }

  UIHomePage::UIVideoSubState& VideoTab() const {
    return static_cast<UIHomePage::UIVideoSubState&>(*UIHomePage::Current()->SubStateArray()[2]);
  }

  void ScrollVideosToTheEnd() {
    for (int flick = 0; flick < 40 && !app->SeesText(lastLatestVideo); ++flick) {
      app->Drag("Video_List", {0, 700}, 4);
      app->Wait(0.5);
    }
    app->WaitForIdle();
  }

  // Scrolls the video tab to its end until it has asked for its second page, then opens the feed at its first video.
  std::shared_ptr<UIFullVideoListPopUp::VideosListParam> OpenTheFeedWhileTheNextPageComes() {
    for (int flick = 0; flick < 40 && VideoTab().CurPage() < 2; ++flick) {
      app->Drag("Video_List", {0, 700}, 4);
      app->Wait(0.1);
    }
    VideoTab().VideoPlay(0);
    app->WaitUntil([] { return FindOpenPopup<UIFullVideoListPopUp>() != nullptr; });
    return FindOpenPopup<UIFullVideoListPopUp>()->VideoListParam();
  }

  void ChooseVideos(std::string_view kind) {
    app->Tap("Video_DropDown");
    app->Tap(kind);
    app->WaitForIdle();
  }

  Ref<UIElectronicWalletCell> WalletRow(int row) { return Trovi::WalletRow(*app, row); }

  // A member who has a wallet, from the home page onto its wallet tab.
  void EnterWalletTab(const std::string& shown = "큐알비", int iconDelay = 0) {
    server.SeedMember(R"({"wallet_address": "0x1b2d3f4a5c6e7f8091a2b3c4d5e6f708192a3b4c"})");
    StartAtHome();
    if (iconDelay > 0) server.Delay("/pictures/token/QRB.png", iconDelay);
    app->Tap("전자지갑");
    app->WaitFor(shown);
  }

  // The oldest of the sandbox's videos, the last of every list that holds all of them.
  const std::string lastLatestVideo = "트로비와 함께라면 #산책";
};

TEST_F(Home, ALoginLeadsThroughTheFirstAdvertAndTheFirstVisitTipsToTheHomePage) {
  Scenes::Load("SplashScene_new");
  app->Tap("이미 계정이 있어요");
  LogIn("walker@trovi.example", "trovi1234!");
  app->WaitFor("AdvertSheet");
  app->Shot("home-first-advert");
  app->Tap("Close_Btn");
  app->WaitUntilGone("UIInterstitialADPopUp");
  app->WaitFor("TipNext_Btn");
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); });
  app->Wait(1);
  app->Shot("home-first-visit");
  for (int tip = 0; tip < 10 && app->Sees("TipNext_Btn"); ++tip) {
    app->Tap("TipNext_Btn");
    app->Wait(0.5);
  }
  EXPECT_FALSE(app->Sees("TipNext_Btn"));
  app->WaitForText("큐알비");
  EXPECT_FALSE(server.Requests("AI727").empty()) << "the day's random box is asked for at login";
  EXPECT_EQ(app->TextOf("NickName_Text"), "산책왕");
  EXPECT_EQ(Digits(), "__12500");
  EXPECT_THAT(app->TextOf("BannerCount_Text"), testing::EndsWith("/5"));  // they turn while the prices come
  EXPECT_FALSE(app->Find("BestVideo_List")->GetComponent<RecyclingList>()->VisibleCells<Component>().empty());

  // A return to the main scene, as from an AR scene, shows no advert.
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
  app->WaitUntil([] { return !SceneController::GetInstance()->IsSwitching(); });
  app->WaitFor("Home_Page");
  app->Wait(1);
  EXPECT_FALSE(app->Sees("UIInterstitialADPopUp"));
}

TEST_F(Home, ShowsTheMembersFiguresBannersPricesAndBestVideos) {
  StartAtHome();
  EXPECT_EQ(app->TextOf("NickName_Text"), "산책왕");
  EXPECT_EQ(app->TextOf("Id_Text"), "walker@trovi.example");
  EXPECT_EQ(Digits(), "__12500");
  app->WaitFor("1/5");
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("best 1"));
  EXPECT_GT(app->Find("BestVideo_List")->GetComponent<RecyclingList>()->VisibleCells<Component>().size(), 2u);

  // The prices come at the ticker's next turn, ten seconds on, while the banners turn every eight.
  app->WaitForText("큐알비");
  EXPECT_EQ(app->TextOf("Value_Text"), "128.5");
  app->Shot("home");
  // Both strips turn on by themselves.
  const auto shows = [&](const char* target, const char* text) {
    app->WaitUntil([&] { return app->TextOf(target) == text; }, 15);
  };
  shows("BannerCount_Text", "2/5");
  shows("CoinQuote/Title_Text", "티엠큐");
  // A drag moves on by one from wherever the banners have turned to.
  const int shown = app->TextOf("BannerCount_Text")[0] - '0';
  app->Drag("ADBannerPanel", {-400, 0});
  shows("BannerCount_Text", Format("{0}/5", shown % 5 + 1).c_str());

  // Coming back to the home page shows the next token at once.
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  app->Step(2);
  EXPECT_EQ(app->TextOf("CoinQuote/Title_Text"), "오를라");

  // Prices are asked for again 600 s after the last answer.
  EXPECT_EQ(server.Count("AI610"), 1);
  app->Skip(601);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), 2);
}

// Any change of the player redraws the header; a new picture replaces the one shown only once it has come, and one
// that cannot be had leaves none.
TEST_F(Home, TheHeaderFollowsThePlayerAndKeepsItsPictureUntilTheNextArrives) {
  StartAtHome();
  const auto picture = app->Find("Profile_Img")->GetComponent<RawImage>();
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; }, 10);
  const TexturePtr before = picture->GetTexture();

  // The VIP icon is named by the row of the member's grade in the VIP table.
  const auto vipIcon = [&] { return app->Find("Level_Img")->Require<Image>()->GetSprite().Name(); };
  EXPECT_EQ(vipIcon(), "level_2");
  PlayerInfo::GetInstnace()->MyInfo().vip_info.vip_serialno = 3;

  PlayerInfo::GetInstnace()->SetUserName("동네탐험가");
  EXPECT_EQ(app->TextOf("NickName_Text"), "동네탐험가");
  EXPECT_EQ(vipIcon(), "level_3");
  const auto& videos =
      static_cast<UIHomePage::UIRewardSubState&>(*UIHomePage::Current()->SubStateArray()[0]).BestVideos().Videos();
  ASSERT_FALSE(videos.empty());
  PlayerInfo::GetInstnace()->SetProfileImageUrl(VideoThumbUrl(videos.front().thumb_url));
  EXPECT_EQ(picture->GetTexture(), before);
  app->WaitUntil([&] { return picture->GetTexture() && picture->GetTexture() != before; }, 10);

  // Each change asks the cache again, so a picture that the cache now holds under the same address shows, as after
  // the picture change popup pools its upload under the address the server keeps.
  const TexturePtr replaced = Texture::Create(4, 4);
  SnapShotDownloadManager::Instance()->PullList()[PlayerInfo::GetInstnace()->_s_profileImageUrl()].Texture = replaced;
  PlayerInfo::GetInstnace()->SetUserName("산책왕");
  EXPECT_TRUE(picture->GetTexture() == replaced);

  PlayerInfo::GetInstnace()->SetProfileImageUrl(VideoThumbUrl("/no/such/picture.png"));
  app->WaitUntil([&] { return picture->GetTexture() == nullptr; }, 10);
}

// Coming back to the reward tab rewinds the best videos without asking for them again.
TEST_F(Home, TheRewardTabRewindsItsBestVideosOnEachReturn) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  const auto strip = app->Find("BestVideo_List")->GetComponent<RecyclingList>();
  app->WaitUntil([&] { return strip->VisibleCells<Component>().size() > 2; }, 10);
  app->Drag("BestVideo_List", {-500, 0});
  app->WaitUntil([&] { return strip->ScrollPosition() > 100; }, 10);
  server.ClearLog();
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  EXPECT_EQ(strip->ScrollPosition(), 0);
  app->WaitForIdle();
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre());
}

// The configuration's period is 60 s: the first ping goes out one period after the main screen starts.
TEST_F(Home, TheMainScreenPingsTheServerOnceEachPeriodOfTheConfiguration) {
  StartAtHome();
  const int before = server.Count("/ping");
  app->Skip(61);
  app->WaitUntil([&] { return server.Count("/ping") == before + 1; });
  app->Skip(61);
  app->WaitUntil([&] { return server.Count("/ping") == before + 2; });
  EXPECT_EQ(server.Requests("/ping").back().Header("Cookie").rfind("PHPSESSID=", 0), 0u);
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
}

// A slow banner list and slow pictures show the kit's spinners, never a picture that is not a banner's.
TEST_F(Home, TheBannerStripSpinsUntilItsBannersComeThenShowsEachOnesPicture) {
  StartAtHome();
  server.Delay("AI747", 1500);
  server.Delay("/pictures/banner/", 1500, Sandbox::kAlways);
  Scenes::Load(Scenes::CurrentName());
  app->WaitFor("ADBannerPanel/ListLoading");
  app->WaitFor("1/5");
  EXPECT_FALSE(app->Sees("ADBannerPanel/ListLoading"));
  app->WaitFor("ADBannerPanel/Banner_Loading");
  const auto& banners = EventBannerManager::Instance()->BannerDataList();
  app->WaitUntil(
      [&] { return std::ranges::all_of(banners, [](const auto& banner) { return banner.BannerTexture != nullptr; }); });
  app->Step();
  EXPECT_FALSE(app->Sees("ADBannerPanel/Banner_Loading"));

  // Each banner shows its own picture, those whose cells came after it as well.
  const auto strip = app->Find("ADBannerPanel")->GetComponent<RecyclingList>();
  for (int banner = 1; banner <= 5; ++banner) {
    app->WaitForText(Format("{0}/5", banner));
    for (const auto& cell : strip->VisibleCells<UIEventBannerCell>()) {
      EXPECT_NE(cell->Object()->GetComponentInChildren<RawImage>()->GetTexture(), nullptr) << banner;
    }
    app->Drag("ADBannerPanel", {-400, 0});
  }
}

// A refused banner list takes the strip's spinner away, as the notice says why, on the home page and on the pay page
// whose strip was not listening when it failed.
TEST_F(Home, ARefusedBannerListStopsTheStripsSpinners) {
  server.Refuse("AI747", "error", "배너를 가져오지 못했습니다.");
  StartAtHome();
  app->Tap("확인");
  EXPECT_FALSE(app->Sees("ADBannerPanel/ListLoading"));
  app->Tap("QRBPay_Toggle");
  app->WaitFor("CardPanel");
  EXPECT_FALSE(app->Sees("QRBPay_Page/ADBannerPanel/ListLoading"));
}

TEST_F(Home, RefusedPricesLeaveTheTickerLoadingAndAskNoMore) {
  server.Refuse("AI610", "error", "시세를 가져오지 못했습니다.");
  StartAtHome();
  app->Tap("확인");
  EXPECT_EQ(app->TextOf("CoinQuote/Title_Text"), "시세 불러 오는 중");
  app->Skip(700);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI610"), 1);
  EXPECT_EQ(app->TextOf("CoinQuote/Title_Text"), "시세 불러 오는 중");
}

TEST_F(Home, TheBalanceBoxesShowZeroAndCapLongBalances) {
  server.SeedMember(R"({"points": 0})");
  StartAtHome();
  EXPECT_EQ(Digits(), "______0");

  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(10'000'000);
  EXPECT_EQ(Digits(), "9999999");
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(305);
  EXPECT_EQ(Digits(), "____305");
}

TEST_F(Home, TheVideoTabPagesToTheEndOfEachKind) {
  StartAtHome();
  server.ClearLog();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  app->Shot("home-videos");
  ScrollVideosToTheEnd();
  EXPECT_TRUE(app->SeesText(lastLatestVideo));
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("latest 0", "latest 2", "latest 3", "latest 4"));
  EXPECT_EQ(VideoTab().Videos().size(), 62u);

  server.ClearLog();
  ChooseVideos("팔로잉 영상");
  EXPECT_EQ(VideoTab().Videos().size(), 20u);
  ScrollVideosToTheEnd();
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("follow 0", "follow 2"));
  EXPECT_EQ(VideoTab().Videos().size(), 29u);

  server.ClearLog();
  ChooseVideos("추천 영상");
  EXPECT_TRUE(app->SeesText("낙엽 사이에 숨은 도토리 #산책"));
  ScrollVideosToTheEnd();
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("best 0", "best 2", "best 3", "best 4"));
  EXPECT_EQ(VideoTab().Videos().size(), 62u);

  // Choosing the kind shown asks for nothing; coming back starts again from the latest.
  server.ClearLog();
  ChooseVideos("추천 영상");
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre());
  app->Tap("리워드");
  app->Tap("영상");
  app->WaitForIdle();
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("latest 0"));
}

// A caller's index outside the list or the three kinds opens nothing and asks for nothing.
TEST_F(Home, TheVideoTabIgnoresIndexesOutsideItsListAndKinds) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  app->WaitForIdle();
  server.ClearLog();
  auto& tab = VideoTab();
  for (const int index : {-1, 20}) {
    tab.VideoPlay(index);
    tab.OpenUserProfile(index);
    tab.ChangeVideoType(index);
  }
  tab.ChangeVideoType(static_cast<int>(UIHomePage::UIVideoSubState::VIDEO_TYPE::MAX_TYPE));
  app->WaitForIdle();
  EXPECT_EQ(FindOpenPopup<UIFullVideoListPopUp>(), nullptr);
  EXPECT_EQ(FindOpenPopup<UIProfilePopUp>(), nullptr);
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre());
  EXPECT_EQ(tab.Videos().size(), 20u);
}

// Only "true" is a like; the uploader of the player's own video opens as the player's own profile, any other as
// another's.
TEST_F(Home, TheVideoTabMarksOnlyTrueLikesAndOpensEachUploadersProfileAsWhoTheyAre) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  const uint64_t me = UIProfilePopUp::PlayerNumber();
  server.Reply("AI762", Format(R"({{"result": "ok", "result_text": "", "is_page": 1, "total_count": 2, "total_page": 1,
      "videos": [{{"idx": 1, "mb_no": {0}, "memo": "내가 찍은 산책 #산책", "is_like": "true", "thumb_url": "/a.jpg",
                   "user": {{"mb_nick": "산책왕"}}}},
                 {{"idx": 2, "mb_no": {1}, "memo": "남이 찍은 카페 #카페", "is_like": "TRUE", "thumb_url": "/b.jpg",
                   "user": {{"mb_nick": "냥냥펀치"}}}}]}})",
                               me, me + 1));
  app->Tap("영상");
  app->WaitForText("남이 찍은 카페 #카페");
  const auto cellOf = [&](std::string_view caption) {
    for (Ref<SceneObject> object = app->Find(caption); object; object = object->Parent()) {
      if (object->GetComponent<UIVideoListCell>()) return object;
    }
    return Ref<SceneObject>();
  };
  const auto mine = cellOf("내가 찍은 산책 #산책");
  const auto theirs = cellOf("남이 찍은 카페 #카페");
  ASSERT_TRUE(mine && theirs);
  EXPECT_TRUE(mine->Child("LikeOn")->ActiveSelf());
  EXPECT_FALSE(theirs->Child("LikeOn")->ActiveSelf());

  const struct {
    Ref<SceneObject> cell;
    const char* button;
    uint64_t number;
    UIProfilePopUp::UserType type;
  } taps[] = {{mine, "Thumnail_Btn", me, UIProfilePopUp::UserType::MySelf},
              {theirs, "NickName_Btn", me + 1, UIProfilePopUp::UserType::Other}};
  for (const auto& tap : taps) {
    app->Tap(tap.cell->Child(tap.button));
    app->WaitFor("UIProfilePopUp");
    EXPECT_EQ(UIProfilePopUp::Param().UserNumber, tap.number) << tap.button;
    EXPECT_EQ(UIProfilePopUp::Param().UserType, tap.type) << tap.button;
    HidePopup<UIProfilePopUp>();
    app->WaitUntilGone("UIProfilePopUp");
  }
}

TEST_F(Home, EmptyListsSaySo) {
  server.SeedMember(R"({"following": []})");
  server.PatchState(R"({"content": {"banners": []}})");
  server.Reply("AI762", R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 0,
                            "videos": []})");
  StartAtHome();
  EXPECT_TRUE(app->Sees("아직 인기 영상이 없어요"));
  EXPECT_FALSE(app->Sees("BannerCount_Text"));
  app->Shot("home-empty");
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  ChooseVideos("팔로잉 영상");
  EXPECT_TRUE(app->Sees("아직 영상이 없어요"));
  EXPECT_FALSE(app->Sees("영상을 불러오고 있어요"));
}

// A refused list says so in a notice: its spinner goes, and it does not claim to be empty.
TEST_F(Home, ARefusedVideoListTakesItsSpinnerAway) {
  server.Refuse("AI762", "error", "영상을 불러오지 못했습니다.", 2);
  StartAtHome();
  Confirm("영상을 불러오지 못했습니다.");
  EXPECT_FALSE(app->Sees("인기 영상을 불러오고 있어요"));
  EXPECT_FALSE(app->Sees("아직 인기 영상이 없어요"));

  app->Tap("영상");
  Confirm("영상을 불러오지 못했습니다.");
  EXPECT_FALSE(app->Sees("영상을 불러오고 있어요"));
  EXPECT_FALSE(app->Sees("아직 영상이 없어요"));

  // A refused further page takes its footer away and leaves the rows shown.
  ChooseVideos("추천 영상");
  ASSERT_EQ(VideoTab().Videos().size(), 20u);
  server.Refuse("AI762", "error", "영상을 불러오지 못했습니다.");
  const auto list = app->Find("Video_List")->GetComponent<RecyclingList>();
  for (int flick = 0; flick < 20 && server.Count("AI762") < 4; ++flick) {
    app->Drag("Video_List", {0, 700}, 4);
    app->Wait(0.5);
  }
  Confirm("영상을 불러오지 못했습니다.");
  EXPECT_EQ(list->Count(), 20);
  EXPECT_EQ(VideoTab().Videos().size(), 20u);
}

TEST_F(Home, AReplyForAListNoLongerShownIsDropped) {
  StartAtHome();
  server.ClearLog();
  server.Delay("AI762", 1500);
  app->Tap("영상");
  ChooseVideos("추천 영상");
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("latest 0", "best 0"));
  const auto& videos = VideoTab().Videos();
  ASSERT_EQ(videos.size(), 20u);
  EXPECT_EQ(videos.front().memo, "낙엽 사이에 숨은 도토리 #산책");
  EXPECT_EQ(VideoTab().CurPage(), 1u);
}

// The feed opened while the tab's next page is on its way takes that page too, without asking for it again.
TEST_F(Home, AFeedOpenedWhileTheNextPageIsOnItsWayGetsThatPage) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  server.ClearLog();
  server.Delay("AI762", 1500);
  for (int flick = 0; flick < 40 && VideoTab().CurPage() < 2; ++flick) {
    app->Drag("Video_List", {0, 700}, 4);
    app->Wait(0.1);
  }
  ASSERT_EQ(VideoTab().Videos().size(), 20u);
  VideoTab().VideoPlay(0);
  app->WaitUntil([] { return FindOpenPopup<UIFullVideoListPopUp>() != nullptr; });
  const auto feed = FindOpenPopup<UIFullVideoListPopUp>()->VideoListParam();
  EXPECT_TRUE(feed->IsAsking());
  app->WaitUntil([&] { return feed->GetVideoListCount() == 40; });
  EXPECT_EQ(VideoTab().Videos().size(), 40u);
  EXPECT_EQ(feed->CurPage, 2u);
  EXPECT_FALSE(feed->IsAsking());
  app->WaitForIdle();
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("latest 2"));
}

// A short page puts the last video in view, so the tab asks for the next page as the page comes; the feed waiting for
// that page still takes it, and does not ask for it again.
TEST_F(Home, AFeedWaitingForAShortPageTakesItThoughTheTabAsksOnAtOnce) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  server.ClearLog();
  server.Fault("AI762", "patch", 1,
               Json::Object({{"reply", Json::Parse(R"({"videos": [{"idx": 900, "mb_no": 7, "memo": "짧은 쪽의 영상",
                                                        "thumb_url": "/short.jpg", "is_like": "false",
                                                        "user": {"mb_nick": "산책왕"}}]})")},
                             {"delay_ms", 1500}}));
  const auto feed = OpenTheFeedWhileTheNextPageComes();
  app->WaitUntil([this] { return server.Count("AI762") == 2; });
  app->WaitForIdle();
  EXPECT_EQ(VideoTab().Videos().size(), 41u);
  EXPECT_EQ(feed->GetVideoListCount(), 21);
  EXPECT_EQ(feed->CurPage, 2u);
  EXPECT_THAT(VideoPagesAskedFor(), ElementsAre("latest 2", "latest 3"));
}

// Another kind chosen while the next page is on its way shows the list's loading look alone, without the loading
// row that followed the last video.
TEST_F(Home, AnotherKindChosenWhileAPageIsOnItsWayDropsTheLoadingRow) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  server.Delay("AI762", 3000);
  for (int flick = 0; flick < 40 && VideoTab().CurPage() < 2; ++flick) {
    app->Drag("Video_List", {0, 700}, 4);
    app->Wait(0.1);
  }
  const auto list = app->Find("Video_List")->GetComponent<RecyclingList>();
  ASSERT_EQ(list->Count(), 21);
  app->Tap("Video_DropDown");
  app->Tap("팔로잉 영상");
  EXPECT_EQ(list->Count(), 0);
  app->WaitUntil([&] { return list->Count() == 20; });
  EXPECT_EQ(VideoTab().Videos().size(), 20u);
}

// Should the tab's page be refused, the feed that waited for it asks for no further page, as the tab does not.
TEST_F(Home, AFeedWhoseAwaitedPageIsRefusedAsksNoFurther) {
  StartAtHome();
  app->Tap("영상");
  app->WaitForText("퇴근길에 만난 남산 노을 #노을");
  server.ClearLog();
  server.Fault("AI762", "result", 1, Json::Object({{"text", "영상을 불러오지 못했습니다."}, {"delay_ms", 1500}}));
  const auto feed = OpenTheFeedWhileTheNextPageComes();
  Confirm("영상을 불러오지 못했습니다.");
  EXPECT_FALSE(feed->IsAsking());
  EXPECT_EQ(feed->CurPage, 2u);
  EXPECT_FALSE(feed->IsRequest(19));
}

TEST_F(Home, TheBestStripAndTheVideoTabEachGetTheirOwnPage) {
  StartAtHome();
  const auto home = UIHomePage::Current();
  auto& reward = static_cast<UIHomePage::UIRewardSubState&>(*home->SubStateArray()[0]);
  server.Delay("AI762", 1500);
  reward.BestVideos().RequestGetBestVideosData();
  home->ChangeSubToggle(SUB_TYPE::VIDEO_TYPE, true);
  app->WaitForIdle();
  EXPECT_EQ(VideoTab().Videos().front().memo, "퇴근길에 만난 남산 노을 #노을");
  ASSERT_EQ(reward.BestVideos().Videos().size(), 20u);
  EXPECT_EQ(reward.BestVideos().Videos().front().memo, "낙엽 사이에 숨은 도토리 #산책");
}

// The thumbnails are asked for with the list, not only those of the cells in view, each at the least size that covers
// a cell's picture: the files are 360 by 640.
TEST_F(Home, TheBestStripAsksForEveryThumbnailWithItsListAtTheSizeOfItsCells) {
  StartAtHome();
  auto& reward = static_cast<UIHomePage::UIRewardSubState&>(*UIHomePage::Current()->SubStateArray()[0]);
  app->WaitUntil([&] { return reward.BestVideos().Videos().size() == 20u; });
  const auto missing = [&] {
    const std::vector<SeenRequest> seen = server.Requests("any");
    return std::ranges::count_if(reward.BestVideos().Videos(), [&](const auto& video) {
      return std::ranges::none_of(seen,
                                  [&](const SeenRequest& request) { return request.path.ends_with(video.thumb_url); });
    });
  };
  app->WaitUntil([&] { return missing() == 0; });

  const auto cells = app->Find("BestVideo_List")->GetComponent<RecyclingList>()->VisibleCells<Component>();
  ASSERT_FALSE(cells.empty());
  for (const auto& cell : cells) {
    const Ref<RawImage> picture = cell->Object()->Child<RawImage>("Thumb_Img");
    app->WaitUntil([&] { return picture->GetTexture() != nullptr; });
    const Texture::Cover box = picture->ShownBox();
    const TexturePtr shown = picture->GetTexture();
    EXPECT_GE(shown->Width(), box.width);
    EXPECT_GE(shown->Height(), box.height);
    EXPECT_LT(shown->Width(), 360) << box.width << " by " << box.height;
  }
}

// The last video's cell is first made only when the strip reaches it, long after its thumbnail has come: the cell
// shows it at once, and the picture is not fetched again.
TEST_F(Home, AThumbnailThatCameWhileItsVideoWasOutOfViewShowsWhenItComesIntoView) {
  StartAtHome();
  auto& reward = static_cast<UIHomePage::UIRewardSubState&>(*UIHomePage::Current()->SubStateArray()[0]);
  app->WaitUntil([&] { return reward.BestVideos().Videos().size() == 20u; });
  const auto strip = app->Find("BestVideo_List")->GetComponent<RecyclingList>();
  const std::string last = reward.BestVideos().Videos().back().thumb_url;
  const auto pooled = [&] {
    return std::ranges::any_of(SnapShotDownloadManager::OfScene()->PullList(), [&](const auto& entry) {
      return entry.first.find(last) != std::string::npos && entry.second.Texture != nullptr;
    });
  };
  app->WaitUntil(pooled);
  ASSERT_EQ(strip->CellAt<UIBestVideoCell>(19), nullptr);

  server.ClearLog();
  strip->JumpTo(19);
  app->Step();
  const Ref<UIBestVideoCell> cell = strip->CellAt<UIBestVideoCell>(19);
  ASSERT_NE(cell, nullptr);
  EXPECT_NE(cell->Object()->Child<RawImage>("Thumb_Img")->GetTexture(), nullptr);
  EXPECT_FALSE(cell->Object()->Child("Loading")->ActiveSelf());
  app->WaitForIdle();
  EXPECT_TRUE(std::ranges::none_of(server.Requests("any"),
                                   [&](const SeenRequest& request) { return request.path.ends_with(last); }));
}

TEST_F(Home, AWalletIsMadeAndListsItsTokens) {
  StartAtHome();
  server.ClearLog();
  app->Tap("전자지갑");
  app->WaitFor("아직 전자지갑이 없어요");
  EXPECT_EQ(server.Count("AI603"), 0);
  app->Tap("전자지갑 만들기");
  app->WaitForText("전자 지갑이 만들어졌습니다.");
  app->WaitForIdle();
  EXPECT_THAT(server.Codes(), ElementsAre("AI600", "AI603"));
  app->Tap("확인");
  app->WaitFor("큐알비");
  EXPECT_FALSE(PlayerInfo::GetInstnace()->_s_walletAddress().empty());
  EXPECT_TRUE(app->SeesText("1250.5"));
  EXPECT_TRUE(app->SeesText(" 기준"));
  app->Shot("home-wallet");

  // A withdraw-restricted token says so even without a one-time password; an exchange asks for one first.
  app->Tap(WalletRow(2)->Child("Transfer_Btn"));
  Confirm("출금 제한 코인 입니다.");
  // Closing the registration it offers asks for the list again, as every popup a row opens does.
  app->WaitForIdle();
  const int before = server.Count("AI603");
  app->Tap(WalletRow(2)->Child("Exchange_Btn"));
  Confirm("OTP를 등록해 주세요.");
  app->WaitFor("OTP 키 받기");
  app->Tap("Close_Btn");
  app->WaitUntilGone("OTP 키 받기");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), before + 1);

  // Closing a token's detail asks for the list again, so that its balances are fresh.
  app->WaitFor("큐알비");
  app->WaitForIdle();
  const int listed = server.Count("AI603");
  app->Tap(WalletRow(0)->Child("Wallet_Btn"));
  app->WaitFor("CopyAddress_Btn");
  app->WaitForIdle();  // the detail's own request is answered: the back key is not for the busy popup
  app->Back();
  app->WaitUntilGone("CopyAddress_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI603"), listed + 1);

  // So does closing a transfer or an exchange that did nothing.
  PlayerInfo::GetInstnace()->SetHasOTPKey(true);
  for (const auto& [button, field] :
       {std::pair{"Transfer_Btn", "Count_InputField"}, std::pair{"Exchange_Btn", "Exchange_InputField"}}) {
    app->WaitForIdle();
    const int shown = server.Count("AI603");
    app->Tap(WalletRow(0)->Child(button));
    app->WaitFor(field);
    app->Tap("Close_Btn");
    app->WaitUntilGone(field);
    app->WaitForIdle();
    EXPECT_EQ(server.Count("AI603"), shown + 1) << button;
  }

  // A reply without rows leaves the rows shown as they were.
  app->WaitForIdle();
  const auto list = app->Find("Wallet_List")->GetComponent<RecyclingList>();
  const int rows = list->Count();
  const int asked = server.Count("AI603");
  server.Reply("AI603", R"({"result": "ok", "result_text": "", "wallet_data": []})");
  app->Tap("Refresh_Btn");
  app->WaitUntil([&] { return server.Count("AI603") == asked + 1; });
  app->WaitForIdle();
  EXPECT_EQ(list->Count(), rows);
  EXPECT_TRUE(app->SeesText("큐알비"));
  EXPECT_FALSE(app->SeesText("지갑에 토큰이 없어요"));
}

// With no rows shown yet, a reply without rows gives the list its empty look, where its spinner would turn for good.
TEST_F(Home, AWalletWithoutTokensShowsItsEmptyLook) {
  server.Reply("AI603", R"({"result": "ok", "result_text": "", "wallet_data": []})");
  EnterWalletTab("지갑에 토큰이 없어요");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("Wallet_List/ListLoading"));
}

// A row is drawn before its icon has come, without one, and takes the icon as it arrives.
TEST_F(Home, AWalletRowShowsItsIconOnceItIsDownloaded) {
  EnterWalletTab("큐알비", 3000);
  const Ref<RawImage> picture = WalletRow(0)->Child<RawImage>("Icon_Img");
  const auto icon = [&] { return picture->GetTexture(); };
  EXPECT_EQ(icon(), nullptr);
  app->WaitUntil([&] { return icon() != nullptr; });
}

// An icon still on its way when a reply without rows comes reaches the row that was kept for it.
TEST_F(Home, AWalletRowKeptByAReplyWithoutRowsStillTakesItsIcon) {
  EnterWalletTab("큐알비", 6000);
  server.Reply("AI603", R"({"result": "ok", "result_text": "", "wallet_data": []})");
  app->Tap("Refresh_Btn");
  const auto& list = GetApi<API::GetWalletList>();
  app->WaitUntil([&] { return !list.IsInFlight(); });
  EXPECT_TRUE(app->SeesText("큐알비"));
  const Ref<RawImage> picture = WalletRow(0)->Child<RawImage>("Icon_Img");
  ASSERT_EQ(picture->GetTexture(), nullptr);
  app->WaitUntil([&] { return picture->GetTexture() != nullptr; });
}

// An exchange that asked for a one-time password goes on once the password is registered, and the notice that says
// so is read first; a registration left halfway opens nothing.
TEST_F(Home, AnExchangeGoesOnOnceItsOtpIsRegistered) {
  EnterWalletTab();
  app->Tap(WalletRow(0)->Child("Exchange_Btn"));
  Confirm("OTP를 등록해 주세요.");
  app->WaitFor("OTP 키 받기");
  app->Tap("Close_Btn");
  app->WaitUntilGone("OTP 키 받기");
  app->WaitForIdle();
  EXPECT_FALSE(app->Find("UIWalletLPExChangePopUp"));

  app->Tap(WalletRow(0)->Child("Exchange_Btn"));
  Confirm("OTP를 등록해 주세요.");
  app->Tap("OTP 키 받기");
  app->WaitFor("다시 복사하기");
  app->Tap("인증 앱 설치하기");
  app->Type("Code_InputField", server.Control("GET", "otp")["code"].AsString());
  app->Tap("등록하기");
  app->WaitForText("OTP 등록 완료");
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("1QRB = 120TP"));  // not over the notice
  app->Shot("otp-registered");
  Confirm("OTP 등록 완료");
  app->WaitFor("1QRB = 120TP");
  app->WaitForIdle();
  app->Shot("otp-exchange-goes-on");
  EXPECT_TRUE(server.Member()["has_otp"].AsBool());

  // Once registered, the exchange opens at once.
  app->Tap("Close_Btn");
  app->WaitUntilGone("1QRB = 120TP");
  app->Tap(WalletRow(0)->Child("Exchange_Btn"));
  app->WaitFor("1QRB = 120TP");
}

TEST_F(Home, TheShortcutsAndGameButtonsLeadToTheirPlaces) {
  StartAtHome();
  app->ScrollTo("Reward", "QRB쇼핑몰");
  app->Tap("QRB쇼핑몰");
  ASSERT_FALSE(phone.browser->opened.empty());
  EXPECT_THAT(phone.browser->opened.back(), testing::EndsWith("/pages/qrb-mall"));
  app->Tap("CoinQuote_Btn");
  EXPECT_THAT(phone.browser->opened.back(), testing::EndsWith("/pages/token-price"));

  phone.analytics->events.clear();
  app->Tap("영상 더보기");
  app->WaitFor("Video_List");
  EXPECT_EQ(UIHomePage::Current()->CurStateType(), SUB_TYPE::VIDEO_TYPE);
  EXPECT_THAT(phone.analytics->events, ElementsAre("select_content: Sub Menu Change = VIDEO_TYPE"));
  app->Tap("리워드");

  app->Tap("미션");
  app->WaitFor("UIMissionPopUp");
  app->Back();
  app->WaitUntilGone("UIMissionPopUp");
  app->ScrollTo("Reward", "설정");
  app->Tap("설정");
  app->WaitFor("UIConfigurationPopUp");
  app->Back();
  app->WaitUntilGone("UIConfigurationPopUp");

  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app->ScrollTo("Reward", "QRBPay");
  app->Tap("QRBPay");
  app->WaitFor("QRBPay_Page");
}

// The flag is spent on the home page's first frame: coming back to the page later opens no map by itself.
TEST_F(Home, TheMapOpensFromItsShortcutAndAfterAnArScene) {
  UIHomePage::OpenMapPopUp() = true;
  StartAtHome();
  app->WaitFor("UIMapPopUp");
  EXPECT_FALSE(UIHomePage::OpenMapPopUp());
  app->Back();
  app->WaitUntilGone("UIMapPopUp");
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UIMapPopUp"));

  app->ScrollTo("Reward", "포인트 획득(지도)");
  app->Tap("포인트 획득(지도)");
  app->WaitFor("UIMapPopUp");
}

// The eight shortcuts stand two a row in their order, each with its icon, and each is counted under its own label
// (the exchange's differs from what it says) as it opens its place.
TEST_F(Home, EachShortcutShowsItsIconAndIsCountedUnderItsOwnLabel) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  struct Shortcut {
    const char* name;
    const char* icon;
    const char* counted;
    const char* opens;  // a popup or a page, or a link of the configuration
  };
  const Shortcut shortcuts[] = {
      {"포인트 획득(지도)", "ico_event", "포인트 획득(지도)", "UIMapPopUp"},
      {"QRBPay", "mainnavi_qrbpay_on", "QRBPay", "QRBPay_Page"},
      {"QRB쇼핑몰", "ico_qrbmall", "QRB쇼핑몰", "qrb_mall"},
      {"QRB EX", "ico_qrbex", "QRBex", "qrb_exchange"},
      {"QRB 신용 카드", "ico_qrb-card", "QRB 신용 카드", "qrb_card"},
      {"QRB상품권", "ico_qrbcard", "QRB상품권", "UIPromotionCodePopUp"},
      {"공지사항", "ico_notice", "공지사항", "UIAnnouncementsPopUp"},
      {"설정", "ico_setting", "설정", "UIConfigurationPopUp"},
  };
  const auto list = UIHomePage::Current()->Child<RecyclingList>("ShortCut_List");
  app->WaitUntil([&] { return list->VisibleCells<UIShortCutCell>().size() == 4; });
  const auto rows = list->VisibleCells<UIShortCutCell>();
  for (size_t i = 0; i < std::size(shortcuts); ++i) {
    const auto slot = rows[i / 2]->Object()->Child(Format("Slot_{0}", i % 2 + 1));
    EXPECT_EQ(slot->Child<Text>("Name_Text")->Value(), shortcuts[i].name);
    EXPECT_EQ(slot->Child<Image>("Icon_Img")->GetSprite().Name(), shortcuts[i].icon) << shortcuts[i].name;
  }

  for (const Shortcut& shortcut : shortcuts) {
    SCOPED_TRACE(shortcut.name);
    phone.analytics->events.clear();
    phone.browser->opened.clear();
    app->ScrollTo("Reward", shortcut.name);
    app->Tap(shortcut.name);
    // Counted before it acts: the pay page counts its own change after it.
    ASSERT_FALSE(phone.analytics->events.empty());
    EXPECT_EQ(phone.analytics->events.front(), std::string("select_content: ") + shortcut.counted);
    const std::string_view opens = shortcut.opens;
    if (opens == "QRBPay_Page") {
      app->WaitFor(opens);
      app->Tap("Home_Toggle");
    } else if (opens.starts_with("UI")) {
      app->WaitFor(opens);
      app->Back();
      app->WaitUntilGone(opens);
    } else {
      EXPECT_THAT(phone.browser->opened, ElementsAre(Use<Configuration>().Link(opens)));
    }
  }
}

// Each switch of tab is counted once: a return that only re-enters the reward tab, or a request for the tab already
// shown, counts none.
TEST_F(Home, OtherPagesComeBackToTheRewardTabOrToTheTabTheyAskFor) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  const auto home = UIHomePage::Current();
  const auto tabChanges = [&] {
    std::vector<std::string> changes;
    for (const std::string& event : phone.analytics->events) {
      if (event.find("Sub Menu Change") != std::string::npos) changes.push_back(event);
    }
    phone.analytics->events.clear();
    return changes;
  };
  tabChanges();
  EXPECT_EQ(TabLabelsOn(), "100");
  app->Tap("영상");
  EXPECT_EQ(TabLabelsOn(), "001");
  EXPECT_THAT(tabChanges(), ElementsAre("select_content: Sub Menu Change = VIDEO_TYPE"));
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  EXPECT_EQ(home->CurStateType(), SUB_TYPE::REWARD_TYPE);
  EXPECT_EQ(TabLabelsOn(), "100");
  EXPECT_TRUE(app->Sees("Reward"));
  EXPECT_THAT(tabChanges(), ElementsAre("select_content: Sub Menu Change = REWARD_TYPE"));
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  home->ChangeSubToggle(SUB_TYPE::REWARD_TYPE, true);
  EXPECT_EQ(TabLabelsOn(), "100");
  EXPECT_THAT(tabChanges(), IsEmpty());

  app->Tap("QRBPay_Toggle");
  UIMainPageManager::Instance()->ChangeHomeSubState(static_cast<int>(SUB_TYPE::ELECTRONIC_WALLET_TYPE));
  EXPECT_EQ(UIMainPageManager::Instance()->CurPageType, PAGE_TYPE::HOME_PAGE_TYPE);
  EXPECT_EQ(home->CurStateType(), SUB_TYPE::ELECTRONIC_WALLET_TYPE);
  EXPECT_THAT(tabChanges(), ElementsAre("select_content: Sub Menu Change = ELECTRONIC_WALLET_TYPE"));
  app->WaitFor("아직 전자지갑이 없어요");
}

TEST_F(Home, TheBackKeyGoesHomeAndThenAsksToQuit) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] =
      1;  // TODO(PlayTutorialManager): it does this
  app->Tap("QRBPay_Toggle");
  app->WaitFor("QRBPay_Page");
  app->Back();
  app->WaitFor("Home_Page");
  EXPECT_FALSE(app->Sees("UINoticePopUp"));
  app->Back();
  app->WaitFor("정말로 종료하시겠습니까 ?");
}

// The shop and coupon toggles open the announcements and the community in place of a page, tapped or switched to.
TEST_F(Home, TheShopAndCouponTogglesOpenTheirPlacesAndKeepThePageShown) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  const auto pages = UIMainPageManager::Instance();
  app->Tap("QRBPay_Toggle");
  app->WaitFor("QRBPay_Page");
  const auto stillOnPay = [&] {
    EXPECT_EQ(pages->CurPageType, PAGE_TYPE::QRB_PAY_TYPE);
    EXPECT_TRUE(app->Find("QRBPay_Toggle")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(app->Find("Shop_Toggle")->GetComponent<Toggle>()->IsOn());
    EXPECT_FALSE(app->Find("Coupon_Toggle")->GetComponent<Toggle>()->IsOn());
    for (const char* toggle : {"QRBPay_Toggle", "Shop_Toggle", "Coupon_Toggle", "Home_Toggle"}) {
      EXPECT_EQ(app->Find(toggle)->Child("ActiveIcon")->ActiveSelf(), std::string_view(toggle) == "QRBPay_Toggle")
          << toggle;
    }
    EXPECT_TRUE(app->Sees("QRBPay_Page"));
    EXPECT_FALSE(app->Sees("Shop_Page"));
    EXPECT_FALSE(app->Sees("Coupon_Page"));
  };

  app->Tap("Shop_Toggle");
  app->WaitFor("UIAnnouncementsPopUp");
  stillOnPay();
  app->Back();
  app->WaitUntilGone("UIAnnouncementsPopUp");

  const std::string community = Use<Configuration>().Link("community");
  app->Tap("Coupon_Toggle");
  ASSERT_THAT(phone.browser->opened, ElementsAre(community));
  stillOnPay();

  pages->ChangeToggle(PAGE_TYPE::COUPON_TYPE);
  pages->ChangePage(PAGE_TYPE::COUPON_TYPE);
  EXPECT_THAT(phone.browser->opened, ElementsAre(community, community));
  stillOnPay();
  pages->ChangeToggle(PAGE_TYPE::SHOP_TYPE);
  pages->ChangePage(PAGE_TYPE::SHOP_TYPE);
  app->WaitFor("UIAnnouncementsPopUp");
  stillOnPay();
}

// Every page and tab that is entered is counted under its kind's name; the reward tab entered again as the home page
// comes back, or a tab's toggle set as it stands, counts nothing. The shop toggle counts the page shown again, then the
// notices.
TEST_F(Home, EachPageAndTabEnteredIsCountedOnceByItsKind) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  std::vector<std::string>& events = phone.analytics->events;
  events.clear();
  app->Tap("영상");
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  app->Tap("QRBPay_Toggle");
  app->Tap("Home_Toggle");
  UIHomePage::Current()->ChangeSubToggle(SUB_TYPE::REWARD_TYPE, true);
  app->Tap("Shop_Toggle");
  app->WaitFor("UIAnnouncementsPopUp");
  std::erase_if(events, [](const std::string& event) {
    return event.find("Menu Change") == std::string::npos && !event.ends_with("공지사항");
  });
  EXPECT_THAT(
      events,
      ElementsAre("select_content: Sub Menu Change = VIDEO_TYPE", "select_content: Main Menu Change = QRB_PAY_TYPE",
                  "select_content: Sub Menu Change = REWARD_TYPE", "select_content: Main Menu Change = HOME_PAGE_TYPE",
                  "select_content: Main Menu Change = QRB_PAY_TYPE",
                  "select_content: Main Menu Change = HOME_PAGE_TYPE",
                  "select_content: Main Menu Change = HOME_PAGE_TYPE", "select_content: 공지사항"));
}

// A badge follows its red dot while the main scene is open, on the toggles as on the shortcuts.
TEST_F(Home, TheToggleAndShortcutBadgesFollowTheirRedDots) {
  StartAtHome();
  const auto badge = [&](const char* toggle) { return app->Find(toggle)->Child("Reddot_Img")->ActiveSelf(); };
  for (const auto state : {ReddotState::Active, ReddotState::Inactive, ReddotState::Active}) {
    RedDotManager::Instance()->UpdateReddotState(ReddotType::Shop, state);
    EXPECT_EQ(badge("Shop_Toggle"), state == ReddotState::Active);
    RedDotManager::Instance()->UpdateReddotState(ReddotType::Coupon, state);
    EXPECT_EQ(badge("Coupon_Toggle"), state == ReddotState::Active);
  }

  // The map shortcut's badge follows the batteries while its row is on screen.
  const auto mapBadge = [&] {
    for (const Ref<Text>& name : app->Find("Home_Page")->GetComponentsInChildren<Text>(false)) {
      if (name->Value() == "포인트 획득(지도)") return name->Object()->Parent()->Child("Reddot_Img")->ActiveSelf();
    }
    ADD_FAILURE() << "no map shortcut on screen";
    return false;
  };
  for (const uint32_t batteries : {1u, 0u, 2u}) {
    RedDotManager::Instance()->UpdateBatteryReddot(batteries);
    EXPECT_EQ(mapBadge(), batteries > 0) << batteries;
  }
}

// A toggle that lacks its badge image leaves that badge unset; the rest of the main scene's start goes on.
TEST_F(Home, AToggleWithoutItsBadgeImageLeavesOnlyThatBadgeUnset) {
  app->Template(R"(import "../ui/prefab/mainpage"
    Group {
      Group { objectName: "UIPopupManager"; script: "UIPopupManager" }
      Group { objectName: "EventBannerManager"; script: "EventBannerManager" }
      Group { objectName: "RedDotManager"; script: "RedDotManager" }
      Group { objectName: "PlayTutorialManager"; script: "PlayTutorialManager" }
      Group { objectName: "AdNetworkManager"; script: "AdNetworkManager" }
      Group { objectName: "MediaPlayerPullManager"; script: "MediaPlayerPullManager" }
      Group { objectName: "VideoListDownLoadManager"; script: "VideoListDownLoadManager" }
      Group { objectName: "LevelUpEffect_Dummy" }
      Canvas {
        objectName: "UIMainPageManager"
        script: "UIMainPageManager"
        Panel { objectName: "PageParent"; anchors { fill: parent; bottomMargin: 120 } }
        Panel {
          objectName: "PageToggleGroup"
          script: "ToggleGroup"
          anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
          height: 120
          RowLayout {
            anchors.fill: parent
            PageToggle { objectName: "Home_Toggle"; text: "홈"; icon: "home" }
            PageToggle { objectName: "QRBPay_Toggle"; text: "페이"; icon: "payment" }
            PageToggle { objectName: "Coupon_Toggle"; text: "커뮤니티"; icon: "forum" }
            ToggleArea {
              objectName: "Shop_Toggle"
              Layout.fillWidth: true
              Layout.fillHeight: true
              Item { objectName: "ActiveIcon" }
            }
          }
        }
      }
    })",
                "scenes/MainScene");
  const int missionAsks = server.Count("AI318");
  StartAtHome();
  app->WaitFor("Home_Page");
  app->WaitUntil([&] { return server.Count("AI318") > missionAsks; });
  const auto couponBadge = [&] { return app->Find("Coupon_Toggle")->Child("Reddot_Img")->ActiveSelf(); };
  for (const auto state : {ReddotState::Active, ReddotState::Inactive}) {
    RedDotManager::Instance()->UpdateReddotState(ReddotType::Shop, state);
    RedDotManager::Instance()->UpdateReddotState(ReddotType::Coupon, state);
    EXPECT_EQ(couponBadge(), state == ReddotState::Active);
  }
}

TEST_F(Home, AResumeAfterTenMinutesStartsAgainFromTheSplashScene) {
  StartAtHome();
  app->Pause(590);
  app->Wait(2);
  EXPECT_EQ(server.Count("AI002"), 1);
  app->Pause(600);
  app->WaitUntil([] { return Scenes::CurrentName() == "SplashScene_new"; });
  app->WaitFor("Home_Page");
  EXPECT_EQ(server.Count("AI103"), 2);
}

}  // namespace
}  // namespace Trovi
