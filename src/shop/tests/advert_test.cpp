#include <gmock/gmock.h>

#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "core/player/player_info.h"
#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/qt/screen_reader.h"
#include "engine/ui/control.h"
#include "engine/ui/toggle.h"
#include "shop/adverts/ad_network_manager.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"
#include "shop/boxes/ui_exit_popup.h"
#include "shop/boxes/ui_promotion_code_popup.h"
#include "startup/settings/ui_configuration_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using BANNER_TYPE = AdNetworkManager::BANNER_TYPE;
using testing::ElementsAre;
using testing::IsEmpty;
using INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE;

class Adverts : public AppTest {
 protected:
  // As the main scene holds it.
  void StandUpManager() { SceneObject::Create("AdNetworkManager")->AddComponent<AdNetworkManager>(); }

  void ShowInterstitial(bool exitApplication) {
    StandUpManager();
    ShowPopup<UIInterstitialADPopUp>(
        {.INTERSTITIALAD_TYPE = INTERSTITIALAD_TYPE::BUY_TYPE, .ExitApplication = exitApplication});
  }
};

// The sheet also takes the corner of the close button that the manager asks for: the left.
TEST_F(Adverts, AnInterstitialShowsOverItsPopupAndClosesIt) {
  for (const char* answer : {"Close_Btn", "Skip_Btn"}) {
    ShowInterstitial(false);
    app->WaitFor("AdvertSheet");
    EXPECT_FALSE(app->Sees("광고를 불러오고 있어요"));
    const auto sheet = ScreenReader::Locate(app->Find("AdvertSheet"));
    const auto close = ScreenReader::Locate(app->Find("AdvertSheet/Close_Btn"));
    ASSERT_TRUE(sheet && close);
    EXPECT_LT(close->area.x + close->area.width, sheet->area.x + sheet->area.width / 2);
    app->Back();
    app->Tap(answer);
    app->Step();
    EXPECT_FALSE(app->Sees("UIInterstitialADPopUp")) << answer;
    EXPECT_FALSE(HasQuit());
  }
}

TEST_F(Adverts, TheExitAdvertQuitsWhenItClosesAndWhenItFails) {
  ShowInterstitial(true);
  app->Tap("Close_Btn");
  EXPECT_TRUE(HasQuit());

  phone.application->hasQuit = false;
  server.Fault("/pictures/", "status");
  ShowInterstitial(true);
  app->WaitUntil([&] { return HasQuit(); });
  EXPECT_FALSE(app->Sees("AdvertSheet"));
}

// Yes to the quit prompt shows the exit advert, which the back key leaves open and whose close quits. Where the scene
// has no advert manager the advert popup fails at once, and so quits.
TEST_F(Adverts, YesToTheQuitPromptShowsTheExitAdvert) {
  StartAtHome();
  PlayerInfo::GetInstnace()->TutorialStartDic[TUTORIAL_SCENE::MainScene] = 1;
  app->Back();
  app->WaitFor("정말로 종료하시겠습니까 ?");
  app->Tap("예");
  app->WaitFor("AdvertSheet");
  app->Back();
  EXPECT_TRUE(app->Sees("UIInterstitialADPopUp"));
  EXPECT_FALSE(HasQuit());
  app->Tap("Close_Btn");
  EXPECT_TRUE(HasQuit());

  phone.application->hasQuit = false;
  AdNetworkManager::Instance()->Object()->Destroy();
  app->Step();
  PopupListManager::GetInstance()->ExitAD();
  EXPECT_TRUE(HasQuit());
}

// It says nothing of its own under its advert.
TEST_F(Adverts, TheExitPopupQuitsOnlyAsItsAdvertCloses) {
  StandUpManager();
  const auto popup = ShowPopup<UIExitPopUp>();
  app->WaitFor("UIExitPopUp");
  EXPECT_THAT(ScreenReader::Texts(popup->Object().Get()), testing::IsEmpty());
  app->WaitFor("AdvertSheet");
  app->Back();
  EXPECT_FALSE(HasQuit());
  app->Tap("Close_Btn");
  EXPECT_TRUE(HasQuit());
}

// An exit advert that cannot load never closes: the popup, which the back key cannot close, quits then too.
TEST_F(Adverts, TheExitPopupQuitsWhenItsAdvertFails) {
  StandUpManager();
  server.Fault("/pictures/", "status");
  ShowPopup<UIExitPopUp>();
  app->WaitUntil([&] { return HasQuit(); });
  EXPECT_FALSE(app->Sees("AdvertSheet"));
}

// The advert popup that closes takes only its own handlers from the manager.
TEST_F(Adverts, TheExitPopupKeepsItsQuitWhenAnEarlierAdvertPopupCloses) {
  ShowInterstitial(false);
  ShowPopup<UIExitPopUp>();
  HidePopup<UIInterstitialADPopUp>();
  app->WaitFor("AdvertSheet");
  app->Tap("Close_Btn");
  EXPECT_TRUE(HasQuit());
}

// Neither loaded nor failed: the popup gives up, and an advert that comes later is not shown.
TEST_F(Adverts, AnAdvertThatNeverComesReleasesTheScreen) {
  // The picture comes well after the time limit, so that a busy machine's late frames cannot let it in first.
  server.Delay("/pictures/", static_cast<int>(UIInterstitialADPopUp::kTimeLimit * 1000) + 4000);
  ShowInterstitial(false);
  app->Wait(1);
  EXPECT_TRUE(app->Sees("광고를 불러오고 있어요"));
  app->Back();
  EXPECT_TRUE(app->Sees("UIInterstitialADPopUp"));
  app->WaitUntilGone("UIInterstitialADPopUp", UIInterstitialADPopUp::kTimeLimit + 3);
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("AdvertSheet"));
}

struct CountingBanner final : BannerView {
  void Load() override { ++loads; }
  void Stop() override { ++stops; }
  void Pause() override { ++pauses; }
  void Resume() override { ++resumes; }
  int loads = 0, stops = 0, pauses = 0, resumes = 0;
};

struct IdleInterstitial final : Interstitial {
  void Load() override {}
  void Show() override {}
};

struct CountingAdverts final : AdvertService {
  void Initialize() override { ++initializations; }
  std::shared_ptr<BannerView> MakeBanner(const BannerOptions& options) override {
    bannerIds.push_back(options.placementId);
    return banners.emplace_back(std::make_shared<CountingBanner>());
  }
  std::shared_ptr<Interstitial> MakeInterstitial(const InterstitialOptions& options) override {
    interstitialIds.push_back(options.placementId);
    return std::make_shared<IdleInterstitial>();
  }
  int initializations = 0;
  std::vector<std::shared_ptr<CountingBanner>> banners;
  std::vector<std::string> bannerIds, interstitialIds;
};

class Banners : public Adverts {
 protected:
  void SetUp() override {
    Provide<AdvertService>(network);
    StandUpManager();
  }
  CountingBanner& Banner(BANNER_TYPE type) { return *network->banners.at(static_cast<size_t>(type)); }

  std::shared_ptr<CountingAdverts> network = std::make_shared<CountingAdverts>();
};

// Each placement gets its own id from the configuration, in the order of the types.
TEST_F(Banners, TheManagerStartsTheNetworkOnceWithItsThreeBanners) {
  EXPECT_EQ(network->initializations, 1);
  EXPECT_EQ(network->banners.size(), 3u);
  EXPECT_THAT(network->bannerIds, ElementsAre("sandboxbanner01", "sandboxbanner02", "sandboxbanner03"));
  EXPECT_THAT(network->interstitialIds,
              ElementsAre("sandboxfullad01", "sandboxfullad02", "sandboxfullad03", "sandboxfullad04"));
}

// After its popup has closed, the banner that reports is stopped, even when a reload reports long after.
TEST_F(Banners, OneThatArrivesAfterItsPopupClosedIsStopped) {
  auto& adverts = *AdNetworkManager::Instance();
  adverts.ShowBanner(BANNER_TYPE::BOSS_TYPE);
  Banner(BANNER_TYPE::BOSS_TYPE).OnAdReceiveSuccess();
  EXPECT_EQ(Banner(BANNER_TYPE::BOSS_TYPE).stops, 0);

  adverts.ShowBanner(BANNER_TYPE::QRB_TYPE);
  adverts.StopBanner(BANNER_TYPE::QRB_TYPE);
  for (int report = 1; report <= 2; ++report) {
    Banner(BANNER_TYPE::QRB_TYPE).OnAdReceiveSuccess();
    EXPECT_EQ(Banner(BANNER_TYPE::QRB_TYPE).stops, 1 + report);
  }
  EXPECT_EQ(Banner(BANNER_TYPE::BOSS_TYPE).stops, 0);
}

TEST_F(Banners, APauseReachesOnlyTheBannerThatPlays) {
  app->Pause(1);
  for (const auto& banner : network->banners) EXPECT_EQ(banner->pauses + banner->resumes, 0);
  AdNetworkManager::Instance()->ShowBanner(BANNER_TYPE::OPTION_TYPE);
  app->Pause(1);
  EXPECT_EQ(Banner(BANNER_TYPE::OPTION_TYPE).pauses, 1);
  EXPECT_EQ(Banner(BANNER_TYPE::OPTION_TYPE).resumes, 1);
}

TEST_F(Banners, TheSettingsShowTheOptionBannerWhileTheyAreOpen) {
  const Ref<UIConfigurationPopUp> settings = ShowPopup<UIConfigurationPopUp>();
  app->Step();
  EXPECT_EQ(Banner(BANNER_TYPE::OPTION_TYPE).loads, 1);
  settings->Close();
  app->WaitUntil([&] { return !settings; }, 5);
  EXPECT_FALSE(FindOpenPopup<UIConfigurationPopUp>());
  EXPECT_EQ(Banner(BANNER_TYPE::OPTION_TYPE).stops, 1);
}

// Each opening of the promotion code popup shows the point banner again, and each closing stops it.
TEST_F(Banners, ThePromotionCodePopupShowsThePointBannerAtEachOpening) {
  for (int opening = 1; opening <= 2; ++opening) {
    const Ref<UIPromotionCodePopUp> popup = ShowPopup<UIPromotionCodePopUp>();
    app->Step();
    EXPECT_EQ(Banner(BANNER_TYPE::QRB_TYPE).loads, opening);
    popup->Close();
    app->WaitUntil([&] { return !popup; }, 5);
    EXPECT_EQ(Banner(BANNER_TYPE::QRB_TYPE).stops, opening);
  }
}

// The advert strip lies over everything the app draws, so each page that shows it must keep its controls clear of it.
class BannerPlacement : public AppTest {
 protected:
  void SetUp() override { StartAtHome(); }

  // The controls of `page` that the strip's rectangle overlaps, by name, once the strip has come.
  std::vector<std::string> ControlsUnderTheStrip(const Ref<SceneObject>& page) {
    app->WaitFor("Advert_Strip");
    app->Step(5);
    const Ref<SceneObject> strip = app->Find("Advert_Strip");
    const std::optional<ScreenReader::Shown> band = ScreenReader::Locate(strip);
    EXPECT_TRUE(band);
    std::vector<std::string> covered;
    for (const Ref<Control>& control : page->GetComponentsInChildren<Control>(false)) {
      const std::optional<ScreenReader::Shown> shown = ScreenReader::Locate(control->Object());
      if (band && shown && Overlap(shown->area, band->area)) covered.push_back(control->Object()->Name());
    }
    return covered;
  }

  static bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  }
};

TEST_F(BannerPlacement, TheHomeTabBarStandsOnTheStrip) {
  AdNetworkManager::Instance()->ShowBanner(BANNER_TYPE::OPTION_TYPE);
  EXPECT_THAT(ControlsUnderTheStrip(SceneObject::FindAnywhere("UIMainPageManager")), IsEmpty());
  // The strip's mark lies on the strip, not over the bar that stands on it.
  const auto mark = ScreenReader::Locate(app->Find("Advert_Mark"));
  const auto band = ScreenReader::Locate(app->Find("Advert_Strip"));
  ASSERT_TRUE(mark && band);
  EXPECT_TRUE(band->area.Contains(mark->area.Min()) && band->area.Contains(mark->area.Max() - Vector2{1, 1}));
  app->Tap("Coupon_Toggle");
}

// The account tab fits above the strip, so that no row at its foot is cut off where the strip begins.
TEST_F(BannerPlacement, TheSettingsKeepEveryRowAndButtonClearOfTheStrip) {
  const Ref<UIConfigurationPopUp> settings = ShowPopup<UIConfigurationPopUp>();
  EXPECT_THAT(ControlsUnderTheStrip(settings->Object()), IsEmpty());
  const auto height = [&](std::string_view row) {
    const std::optional<ScreenReader::Shown> shown = ScreenReader::Locate(app->Find(row));
    return shown ? shown->area.height : 0.f;
  };
  for (const char* row : {"Logout_Btn", "Withdraw_Btn"})
    EXPECT_NEAR(height(row), height("ChangePassword_Btn"), 0.5) << row;
  app->Tap("GameConfiguration_Toggle");
  EXPECT_THAT(ControlsUnderTheStrip(settings->Object()), IsEmpty());
  app->Tap("Save_Btn");
}

TEST_F(BannerPlacement, TheBossEventListKeepsItsCellsClearOfTheStrip) {
  const Ref<UIBossEventListPopUp> list = ShowPopup<UIBossEventListPopUp>();
  app->WaitForIdle();
  EXPECT_THAT(ControlsUnderTheStrip(list->Object()), IsEmpty());
}

}  // namespace
}  // namespace Trovi
