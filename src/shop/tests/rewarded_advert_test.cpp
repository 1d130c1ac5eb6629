/*
 * Checks what follows a rewarded advert, first at the manager and then through the screens.
 * RewardedAdverts puts a scripted video behind the manager, and its tests fire the video's
 * OnFinished and OnError by hand to see when the stored continuation runs. RewardedSheet plays the
 * desktop's sheet instead and judges by the AI728 requests that reach the server. The last test
 * covers the notice popup that offers the advert.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/qt/screen_reader.h"
#include "engine/ui/control.h"
#include "engine/ui/text.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/boxes/ui_ad_notice_popup.h"
#include "shop/random_box/random_box_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using ShowResult = RewardedVideo::ShowResult;

// Show only counts: no advert ends by itself, so a test decides when and how each one does.
struct ScriptedVideo final : RewardedVideo {
  void Initialize(const std::string& id) override { gameId = id; }
  bool IsReady(const std::string& /*placementId*/) const override { return ready; }
  void Show(const std::string& /*placementId*/) override { ++shown; }

  std::string gameId;
  bool ready = true;
  int shown = 0;
};

// MakeRewardedVideo hands out the same object each time, so the video that a test holds is the one
// that the manager drives.
struct VideoOnlyAdverts final : AdvertService {
  std::shared_ptr<BannerView> MakeBanner(const BannerOptions&) override { return nullptr; }
  std::shared_ptr<Interstitial> MakeInterstitial(const InterstitialOptions&) override { return nullptr; }
  std::shared_ptr<RewardedVideo> MakeRewardedVideo() override { return video; }
  std::shared_ptr<ScriptedVideo> video = std::make_shared<ScriptedVideo>();
};

class RewardedAdverts : public AppTest {
 protected:
  void SetUp() override {
    // The fake has to be provided before InitADS, which is where the manager sets up its video;
    // the game id recorded in the fake shows that it was reached.
    Provide<AdvertService>(network);
    manager->InitADS();
  }

  // Shows an advert whose continuation counts into `runs`.
  bool ShowCounting(int& runs) {
    // The continuation keeps a reference to the counter, so the counter must outlive every end
    // that can still run it.
    return manager->ShowRewardedAd(Action::Unowned([&runs] { ++runs; }));
  }

  std::shared_ptr<VideoOnlyAdverts> network = std::make_shared<VideoOnlyAdverts>();
  // Bound through network, so it must stay declared after it: members are initialised in the order
  // of declaration.
  ScriptedVideo& video = *network->video;
  Ref<RewardedAdManager> manager = RewardedAdManager::Instance();
};

// A skipped advert's continuation is dropped: a later error from the network must not open the box unasked.
TEST_F(RewardedAdverts, EachEndOfAnAdvertRunsTheContinuationAtMostOnce) {
  EXPECT_EQ(video.gameId, RewardedAdManager::ANDROID_ID);
  const struct {
    ShowResult result;
    int runs;
  } cases[] = {{ShowResult::Finished, 1}, {ShowResult::Failed, 1}, {ShowResult::Skipped, 0}};
  // Each case ends its advert and then reports an error too. Finished stays at 1 instead of
  // reaching 2, and Skipped stays at 0, because the first end has already used up or dropped the
  // continuation.
  for (const auto& [result, expected] : cases) {
    int runs = 0;
    EXPECT_TRUE(ShowCounting(runs));
    EXPECT_EQ(runs, 0);
    video.OnFinished(RewardedAdManager::REWARD_ID, result);
    EXPECT_EQ(runs, expected);
    video.OnError("a late notice");
    EXPECT_EQ(runs, expected);
  }
  EXPECT_EQ(video.shown, 3);
}

// With no video ready the continuation runs inside the call itself, and false tells the caller
// that nothing was shown.
TEST_F(RewardedAdverts, WithoutAReadyAdvertTheRewardFollowsAtOnce) {
  video.ready = false;
  int runs = 0;
  EXPECT_FALSE(ShowCounting(runs));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(video.shown, 0);
}

// There is room for one continuation only: the second show overwrites the first, so the error runs
// the second alone.
TEST_F(RewardedAdverts, AnErrorWhileShowingGrantsAndASecondShowReplacesTheFirst) {
  int first = 0;
  int second = 0;
  ShowCounting(first);
  ShowCounting(second);
  video.OnError("the video stalled");
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

// A continuation may ask for the next advert at once: the one it stores is the one the next end runs.
TEST_F(RewardedAdverts, AContinuationThatAsksForAnotherAdvertKeepsItsOwn) {
  int runs = 0;
  // The inner show happens while the outer continuation is still running. The manager must
  // therefore empty its slot before it runs what was there; clearing it afterwards would lose the
  // inner continuation, and runs would stay 0.
  manager->ShowRewardedAd(Action::Unowned([&] { ShowCounting(runs); }));
  video.OnFinished(RewardedAdManager::REWARD_ID, ShowResult::Finished);
  EXPECT_EQ(video.shown, 2);
  video.OnFinished(RewardedAdManager::REWARD_ID, ShowResult::Finished);
  EXPECT_EQ(runs, 1);
}

// The day's box through the desktop's rewarded sheet: a skip sends nothing, a watched advert opens the box.
class RewardedSheet : public AppTest {
 protected:
  // Adverts are not loaded here, so that a test can first plant a fault in their pictures.
  void SetUp() override {
    SignIn();
    RandomBoxManager::Instance()->RequestGetRandomBoxes();
  }

  void LoadAdverts() {
    RewardedAdManager::Instance()->InitADS();
    // This also waits for the reply to the box request made in SetUp, which the offer needs.
    app->WaitForIdle();
  }

  void OfferAndWatch() {
    RandomBoxManager::Instance()->OfferRandomBox();
    app->WaitForText("광고시청");
    app->Tap("광고 보기");
    app->WaitFor("RewardedSheet");
  }
};

TEST_F(RewardedSheet, ASkippedAdvertOpensNothingAndAWatchedOneOpensTheBox) {
  LoadAdverts();
  OfferAndWatch();
  // The sheet cannot be closed early: until the advert has been watched, skipping is the way out.
  EXPECT_FALSE(app->Find("RewardedSheet/Close_Btn")->Require<Control>()->Interactable());
  app->Tap("건너뛰기");
  app->WaitUntilGone("RewardedSheet");
  // Going idle first gives a wrongly sent request time to arrive, so the count of 0 means
  // something.
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI728"), 0);
  EXPECT_FALSE(app->Sees("UIRandomBoxOpenPopUp"));

  // The skip has not used up the box, so the same offer can be made again.
  OfferAndWatch();
  app->WaitUntil([&] { return app->Find("RewardedSheet/Close_Btn")->Require<Control>()->Interactable(); });
  app->Tap("RewardedSheet/Close_Btn");
  app->WaitFor("UIRandomBoxOpenPopUp");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI728").Value("id"), "1");
}

TEST_F(RewardedSheet, WithNoAdvertToHaveTheBoxOpensAtOnce) {
  // Planted before LoadAdverts, as the advert's picture must fail while it is being loaded.
  server.Fault("/pictures/advert_full/", "status", -1, Json::Object({{"status", 404}}));
  LoadAdverts();
  RandomBoxManager::Instance()->OfferRandomBox();
  app->WaitForText("광고시청");
  app->Tap("광고 보기");
  app->WaitFor("UIRandomBoxOpenPopUp");
  EXPECT_FALSE(app->Sees("RewardedSheet"));
}

// Each opening must fill the record again: the second one here shows no message, no probability button, and a watch
// button that only closes. Without auto-hide the watch button starts the advert and leaves the notice open.
TEST_F(AppTest, TheAdvertNoticeTakesItsRecordOnceAndClosesOnWatchOnlyWhenAsked) {
  StartAtHome();
  int watched = 0;
  // A reference, not a copy: the fields are set on the record that Param returns.
  auto& param = UIADNoticePopUp::Param();
  param.Message = "광고 시청 후 진행합니다.";
  param.YesAutoHide = false;
  param.ShowProbabiltyBtn = true;
  param.WatchADCallback = Action::Unowned([&watched] { ++watched; });
  auto popup = ShowPopup<UIADNoticePopUp>(param);
  app->WaitForText("광고 시청 후 진행합니다.");
  std::vector<std::string> texts;
  for (const auto& shown : ScreenReader::Texts(popup->Object().Get())) texts.push_back(shown.text);
  // The list is exact and in reading order, so a leftover title or default text would fail here.
  EXPECT_THAT(texts, testing::ElementsAre("광고 시청 후 진행합니다.", "확률 보기", "광고 보기"))
      << "the notice says only what its caller gave";
  EXPECT_TRUE(popup->Child("Probability_Btn")->ActiveInHierarchy());
  app->Tap(popup->Child("ADWatch_Btn"));
  EXPECT_EQ(watched, 1);
  EXPECT_TRUE(app->Sees("UIADNoticePopUp"));
  // The watch button left the notice open, so it has to be closed by its own exit button before
  // the second opening.
  app->Tap(popup->Child("Exit_Btn"));
  app->WaitUntilGone("UIADNoticePopUp");

  popup = ShowPopup<UIADNoticePopUp>(UIADNoticePopUp::Param());
  app->WaitFor("UIADNoticePopUp");
  EXPECT_EQ(popup->Child<Text>("Message_Text")->Value(), "");
  EXPECT_FALSE(popup->Child("Probability_Btn")->ActiveInHierarchy());
  app->Tap(popup->Child("ADWatch_Btn"));
  app->WaitUntilGone("UIADNoticePopUp");
  // Still 1: the callback given to the first opening was not carried over into the second.
  EXPECT_EQ(watched, 1);
}

}  // namespace
}  // namespace Trovi
