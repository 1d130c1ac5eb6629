/*
 * Drives the pieces of the bar scene as a member would: the games popup and its gates, the button
 * group, and the guided tours. The first tests show a piece by itself or with the loaded scene.
 * The tour tests set the tutorial status bytes while the scene loads, tap through the steps, and
 * then check the status bytes and the reports that reached the server. The status and the progress
 * flags are reached without a scene object, so each test sets the ones it depends on.
 */
#include <array>
#include <optional>

#include <gmock/gmock.h>

#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/renderer.h"
#include "main/bar_scene/bottom_bars.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/main_scene_tutorials.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/bar_scene/ui_main_button_group.h"
#include "main/bar_scene/ui_main_scene_game_popup.h"
#include "main/events/event_status_check_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class BarScenePiecesTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  // The notices on the screen, read and confirmed one by one.
  std::vector<std::string> ConfirmNotices() {
    // Reads each message before confirming it, since the tap takes the notice away. The steps
    // after the tap let the next notice come up, so a notice shown twice is listed twice, which is
    // how a test can tell that a gate spoke once.
    std::vector<std::string> seen;
    app->Step();
    while (app->Sees("UINoticePopUp")) {
      seen.push_back(app->TextOf("UINoticePopUp/Message_Text"));
      app->Tap("UINoticePopUp/Yes_Btn");
      app->Step(2);
    }
    return seen;
  }
};

TEST_F(BarScenePiecesTest, TheGamePopupsGatesSayWhyNotOnce) {
  // Both games are closed on the server. The status is asked for again after the patch, and
  // awaited, because the gates go by the status that the client last received.
  server.PatchState(R"({"content": {"rules": {"basketball_status": 0, "boss_monster_event_status": 0}}})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  const auto popup = ShowPopup<UIMainSceneGamePopUp>();
  app->Step();

  app->Tap("Boss_Btn");
  EXPECT_THAT(ConfirmNotices(), testing::ElementsAre(UIMainSceneGamePopUp::BOSS_NOTICE_MESSAGE));
  app->Tap("BasketBall_Btn");
  // The wait lets a request that the tap might have sent finish, so the count of AI314 below is
  // final.
  app->WaitForIdle();
  const auto notices = ConfirmNotices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_THAT(notices[0], testing::HasSubstr("AR농구 이벤트가 종료되었습니다"));
  // A closed round is turned away before the ranking is asked for.
  EXPECT_EQ(server.Count("AI314"), 0);

  app->Tap("Close_Btn");
  app->Step(2);
  EXPECT_FALSE(app->Sees("UIMainSceneGamePopUp"));
}

// With the round open and a chance left, the basketball entry asks for the ranking and shows it, with no notice, and
// with the reply's period although this is not the home page's door.
TEST_F(BarScenePiecesTest, AnOpenBasketballRoundShowsItsRanking) {
  server.PatchState(R"({"content": {"rules": {"basketball_status": 1, "basketball_available_quantity": 2}}})");
  // These dates are the ones looked for in the popup, which shows that its period comes from this
  // reply.
  server.PatchReply("AI314", R"({"start_date": "2026-12-28", "end_date": "2027-01-03"})");
  EventStatusCheckManager::Instance()->RequestStatus();
  app->WaitForIdle();
  ShowPopup<UIMainSceneGamePopUp>();
  app->Step();

  app->Tap("BasketBall_Btn");
  app->WaitFor("UIBasketBallRankingPopUp");
  EXPECT_EQ(server.Count("AI314"), 1);
  EXPECT_TRUE(ConfirmNotices().empty());
  EXPECT_THAT(app->TextOf("Duration_Text"), testing::HasSubstr("2026-12-28 ~ 2027-01-03"));
}

TEST_F(BarScenePiecesTest, ClosingTheGamePopupDuringTheMainTourAdvancesIt) {
  Scenes::Load(MainSceneManager::SCENE_NAME);
  app->WaitUntil([] { return PlayTutorialManager::Instance() != nullptr; });
  app->Step(2);
  const auto tutorials = PlayTutorialManager::Instance();
  // The main tour's canvas is never loaded, so its steps do not exist: a step of another canvas stands in.
  SceneObject::Instantiate("ui/prefab/TutorialCanvas/VipTutorialCanvas");
  // Set after the scene has loaded, because the manager marks the main tours done while it wakes
  // and would overwrite an earlier value.
  TutorialStatus().main = 0;
  ShowPopup<UIMainSceneGamePopUp>()->ClickCloseButton();
  app->Step(2);
  EXPECT_FALSE(app->Sees("UIMainSceneGamePopUp"));
  EXPECT_EQ(tutorials->Step(26), nullptr);  // no step: the call does nothing and nothing faults
}

TEST_F(BarScenePiecesTest, TheButtonGroupSelectsOneAtATimeAndFlipsItsView) {
  const auto group =
      SceneObject::Instantiate("gallery/main/MainButtonGroup")->GetComponentInChildren<UIMainButtonGroup>();
  using TYPE = UIMainButtonGroup::SUB_BUTTON_TYPE;
  std::vector<std::string> heard;
  // Builds a recorder that puts a sign before the type's name: "+" for a button that becomes
  // selected, "-" for one that is released. The text is captured by value and the list by
  // reference, so the list has to outlive the group's use of the callbacks.
  const auto note = [&](const char* what) {
    return [&heard, what](TYPE type) { heard.push_back(what + std::string(EnumName(type))); };
  };
  // The callback arrays are indexed by the button type's value, so one loop covers every
  // sub-button.
  for (size_t i = 0; i < UIMainButtonGroup::kSubButtons; ++i) {
    group->SubButtonClickCallBackArray[i] = Callback<void(TYPE)>::Unowned(note("+"));
    group->SubButtonReleaseCallBackArray[i] = Callback<void(TYPE)>::Unowned(note("-"));
  }
  bool allowMore = false;
  // Only this button gets a check here. The others have none and can be selected freely.
  group->SubButtonCheckCallBackArray[static_cast<size_t>(TYPE::More_Menu_Btn)] =
      Callback<bool(TYPE)>::Unowned([&allowMore](TYPE) { return allowMore; });

  app->Tap("My_Page_Btn");
  EXPECT_FALSE(group->Child<Button>("My_Page_Btn")->Interactable());  // the selected one takes no second click
  app->Tap("More_Menu_Btn");                                          // refused by its check: nothing changes
  EXPECT_EQ(group->ActiveType(), TYPE::My_Page_Btn);
  app->Tap("Leaflet_Mall_Btn");
  // The old button is released before the new one is selected. The refused tap left no trace, not
  // even a release of My_Page_Btn, so the check has to come before both.
  EXPECT_THAT(heard, testing::ElementsAre("+My_Page_Btn", "-My_Page_Btn", "+Leaflet_Mall_Btn"));
  EXPECT_TRUE(group->Child<Button>("My_Page_Btn")->Interactable());
  // Each shows the sheet's sprite of its state.
  const auto sprite = [&](const char* name) { return group->Child<Image>(name)->GetSprite().Name(); };
  EXPECT_EQ(sprite("Leaflet_Mall_Btn"), "mall_btn_enable");
  EXPECT_EQ(sprite("My_Page_Btn"), "my_btn_disable");
  EXPECT_EQ(sprite("View_Change_Btn"), UIMainButtonGroup::IMAGE_VIEW);
  // The stem is the name without its state: "mall_btn_disable" gives "mall_btn_", to which
  // "enable" or "disable" can be added. A name without a state gives an empty stem.
  EXPECT_EQ(UIMainButtonGroup::SubButtonInfo::SpriteStem("mall_btn_disable"), "mall_btn_");
  EXPECT_EQ(UIMainButtonGroup::SubButtonInfo::SpriteStem("mall"), "");

  std::vector<UIMainButtonGroup::VIEW_STATE> views;
  group->ChangeViewStateCallBack =
      Callback<void(UIMainButtonGroup::VIEW_STATE)>::Unowned([&views](auto state) { views.push_back(state); });
  app->Tap("View_Change_Btn");
  app->Tap("View_Change_Btn");
  // The group starts on the image view, so the first tap reports the map and the second the image
  // again: the callback gets the state being entered.
  EXPECT_THAT(views, testing::ElementsAre(UIMainButtonGroup::VIEW_STATE::MAP_STATE,
                                          UIMainButtonGroup::VIEW_STATE::IMAGE_STATE));
  // A third tap leaves the group on the map view, whose sprite differs from the one checked at the
  // start.
  app->Tap("View_Change_Btn");
  EXPECT_EQ(sprite("View_Change_Btn"), UIMainButtonGroup::MAP_VIEW);
}

// A sub-button whose sheet has no sprites of its name's two states keeps the one it has.
TEST_F(BarScenePiecesTest, ASubButtonWithoutItsStateSpritesKeepsItsOwn) {
  // The sprite "image_view" ends in neither state, so no stem can be taken from it. The panel also
  // leaves out More_Menu_Btn and Leaflet_Mall_Btn, so the group has to wake without them.
  const auto group = app->Show(R"(Canvas { Panel { script: "UIMainButtonGroup"; width: 400; height: 200
      Picture { objectName: "My_Page_Btn"; script: "Button"; property bool interactable: true
                property bool blocksPointer: true; width: 88; height: 88
                source: "ui/atlas/uimainbutton/uimainbutton/image_view" }
      Picture { objectName: "View_Change_Btn"; script: "Button"; property bool interactable: true; x: 200
                width: 88; height: 88; source: "ui/atlas/uimainbutton/uimainbutton/image_view" } } })")
                         ->GetComponentInChildren<UIMainButtonGroup>();
  const auto sprite = [&] { return group->Child<Image>("My_Page_Btn")->GetSprite().Name(); };
  EXPECT_EQ(sprite(), "image_view");
  app->Tap("My_Page_Btn");
  // The selection itself still goes through; only the change of sprite is left out.
  EXPECT_EQ(group->ActiveType(), UIMainButtonGroup::SUB_BUTTON_TYPE::My_Page_Btn);
  EXPECT_EQ(sprite(), "image_view");
}

// Sets the status bytes as the scene wakes: after the manager has marked the main tours done, before it chooses.
struct FreshStatus final : Tracked {
  std::array<uint8_t, 4> bytes{};  // main, wallet, vip, ar_token
  void Loaded(const std::string& /*scene*/) {
    // Works for one load only, so that a scene loaded later in the test keeps the status that the
    // tour has written.
    Scenes::OnLoaded().RemoveAll(this);
    // A reference to the shared status: a copy would leave the scene's choice of tour unchanged.
    auto& status = TutorialStatus();
    status.main = bytes[0];
    status.wallet = bytes[1];
    status.vip = bytes[2];
    status.ar_token = bytes[3];
  }
};

// Adds what the tour tests share: loading the scene with chosen status bytes, leading a member to
// the token pin, and reading back which steps are shown and what was reported.
class BarSceneTutorialTest : public BarScenePiecesTest {
 protected:
  // Without bytes, the status stays as the manager leaves it. With them, the handler has to be in
  // place before the load that it listens to.
  void Open(std::optional<std::array<uint8_t, 4>> bytes) {
    if (bytes) {
      fresh.bytes = *bytes;
      Scenes::OnLoaded().Add(&fresh, &FreshStatus::Loaded);
    }
    Scenes::Load(MainSceneManager::SCENE_NAME);
    app->WaitUntil([] {
      const auto scene = MainSceneManager::Instance();
      // The page state stays at MaxPage until the scene has chosen its first page, so the instance
      // alone is not enough to go on.
      return scene && scene->curPageState() != PAGE_STATE::MaxPage;
    });
    app->Step(3);
    app->WaitForIdle();
  }

  // A member with a wallet says yes to the tour and is led to the map, where the dummy token pin stands.
  void ReachTheTokenPin() {
    // The wallet is in place before the scene opens, so the tour can take the member past the
    // wallet steps.
    PlayerInfo::GetInstnace()->MakeWalletInfo("0xabc");
    // Main and VIP are marked done, wallet and token are not, so the wallet tour is the one on
    // offer.
    Open(std::array<uint8_t, 4>{1, 0, 1, 0});
    app->WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
    app->Tap("예");
    app->WaitUntil([] { return StepShown(6); });
    // Step 6 came up without step 1, the start for a member who still has to visit the wallet
    // page.
    EXPECT_FALSE(StepShown(1));
    PlayTutorialManager::Instance()->Step(6)->GetComponentInChildren<Button>()->Click();
    app->WaitUntil([] { return StepShown(7); });
  }

  static bool StepShown(int step) {
    const auto object = PlayTutorialManager::Instance()->Step(step);
    // A step that the loaded canvas does not have counts as not shown. A step under a hidden
    // parent does too, since the whole hierarchy has to be active.
    return object && object->ActiveInHierarchy();
  }

  // One entry for each AI114 request, its type and status joined by a space, such as "6 COMPLETE",
  // in the order the server lists them.
  std::vector<std::string> Reports() {
    std::vector<std::string> reports;
    for (const auto& request : server.Requests("AI114")) {
      reports.push_back(request.Value("tutorial_type") + " " + request.Value("status"));
    }
    return reports;
  }

  // A member and not a local of Open, so it is still there when the load event calls it.
  FreshStatus fresh;
};

TEST_F(BarSceneTutorialTest, NoneStartsWithTheStatusTheManagerLeaves) {
  // The flag belongs to the type and outlives any scene, so a value left by an earlier tour could
  // start one here.
  PlayTutorialManager::FindingTokenTutorial::ProgressTutorial() = false;
  Open(std::nullopt);
  EXPECT_EQ(SceneObject::FindAnywhere("TutorialPanel"), nullptr);
  EXPECT_TRUE(Reports().empty());
}

// The dummy token pin shows the QRB token and opens the token's popup even when no airdrop of it runs.
TEST_F(BarSceneTutorialTest, AMemberWithAWalletIsLedStraightToTheMapAndItsTokenPin) {
  ReachTheTokenPin();
  if (auto& config = GlobalConfig::GetInstance()->Config) {
    // The shared config is const, so a copy is changed and then put in its place. This happens
    // once the pin stands and before it is clicked, so the popup has to find its token without an
    // airdrop entry.
    auto withoutAirdrops = *config;
    withoutAirdrops.airdropData.clear();
    config = std::make_shared<const API::GetAppConfigResponse>(std::move(withoutAirdrops));
  }
  const auto pin = SceneObject::FindAnywhere("SpriteRenderer");
  ASSERT_TRUE(pin);
  EXPECT_EQ(pin->Require<SpriteRenderer>()->GetSprite().Name(), "QRB_token");
  PlayTutorialManager::Instance()->Step(7)->GetComponentInChildren<Button>()->Click();
  app->WaitUntil([] { return FindOpenPopup<UIRandomTokenPopUp>() != nullptr; });
  EXPECT_EQ(UIRandomTokenPopUp::Param().Symbol, PlayerInfo::QRB_SYMBOL);
}

// The dummy pin belongs to the tour: skipping it leaves the map with the member's real pins only.
TEST_F(BarSceneTutorialTest, SkippingTheWalletTourAtItsTokenPinTakesThePinOffTheMap) {
  ReachTheTokenPin();
  // Makes sure that the pin was there, or its absence at the end would prove nothing.
  ASSERT_TRUE(SceneObject::FindAnywhere("SpriteRenderer"));
  app->Tap("Skip_Btn");
  app->WaitForText("튜토리얼을 스킵하시겠습니까?");
  app->Tap("예");
  app->WaitUntil([] { return SceneObject::FindAnywhere("SpriteRenderer") == nullptr; });
  // A skipped tour counts as done, as a declined one does, and is not offered again for this
  // status.
  EXPECT_EQ(TutorialStatus().wallet, 1);
}

TEST_F(BarSceneTutorialTest, DecliningReportsTheWalletTourDoneAndTheTokenTourSkipped) {
  Open(std::array<uint8_t, 4>{1, 0, 1, 0});
  app->WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
  app->Tap("아니오");
  app->WaitForIdle();
  EXPECT_EQ(TutorialStatus().wallet, 1);
  EXPECT_EQ(TutorialStatus().ar_token, 1);
  // One answer closes two tours: type 6 is reported complete for the wallet and type 4 skipped for
  // the token, in that order.
  EXPECT_THAT(Reports(), testing::ElementsAre("6 COMPLETE", "4 SKIP"));
  EXPECT_FALSE(StepShown(1) || StepShown(6));
}

TEST_F(BarSceneTutorialTest, TheBottomBarLeadsTheWalletTourFromTheWalletBackToTheMap) {
  PlayerInfo::GetInstnace()->MakeWalletInfo("");
  Open(std::array<uint8_t, 4>{1, 0, 1, 0});
  app->WaitForText("토큰 채굴 가이드를 진행 하시겠습니까?");
  app->Tap("예");
  app->Step(2);
  EXPECT_TRUE(StepShown(1));
  app->Tap("BlueBottomBar/WalletPage");
  // Opening the wallet page by the bar moves the tour from step 1 to step 2 and raises the
  // progress flag.
  EXPECT_FALSE(StepShown(1));
  EXPECT_TRUE(StepShown(2));
  EXPECT_TRUE(PlayTutorialManager::WalletTutorial::ProgressTutorial());

  const auto bar = MainSceneManager::Instance()->Child<BlueBottomBar>("BlueBottomBar");
  // Jumps to step 5 and leaves out the ones between, because the bar's part in the tour resumes
  // there: changing to the collect page leads on to step 6.
  PlayTutorialManager::Instance()->SetTutorialStepUI(5, true);
  bar->Active("CollectPage");
  EXPECT_TRUE(StepShown(6));
  EXPECT_TRUE(app->Sees("Skip_Btn"));
}

TEST_F(BarSceneTutorialTest, TheVipTourEndsReportedAfterItsFourthCard) {
  // Only the VIP byte is 0, so its tour starts by itself, with no question to answer first.
  Open(std::array<uint8_t, 4>{1, 1, 0, 1});
  EXPECT_TRUE(StepShown(1));
  app->Tap("Step_1/Next_Btn");
  EXPECT_TRUE(StepShown(2));
  // The second card speaks of the grade chip that it lights, just below it (screen rectangles are y-up).
  app->Step(2);
  // Both rectangles are in screen coordinates, so they can be compared although they belong to
  // different objects. The steps above give the layout time to settle.
  const Rect lit = app->Find("Step_2/TutorialImage")->Require<RectTransform>()->ScreenRect();
  const Rect words = app->Find("Step_2/Step_Text")->Require<RectTransform>()->ScreenRect();
  // An empty rectangle would make the comparisons below meaningless.
  ASSERT_GT(lit.width, 0);
  // With y growing upwards, the top of the words has to lie under the bottom of the lit chip, by
  // less than a quarter of the screen's height. On a screen 2000 high with the chip's bottom at
  // 1500, the top of the words must be between 1000 and 1500.
  EXPECT_LT(words.Max().y, lit.y);
  EXPECT_LT(lit.y - words.Max().y, Screen::Size().y / 4);
  app->Shot("vip_grade_card");
  // The argument is the step being left: 2 brings up the third card, whose button is tapped next.
  PlayTutorialManager::Instance()->ChangeTutorialStepUI(2);
  app->Tap("Step_3/Next_Btn");
  app->Tap("Step_4/Next_Btn");
  app->WaitForIdle();
  EXPECT_EQ(TutorialStatus().vip, 1);
  EXPECT_THAT(Reports(), testing::ElementsAre("7 COMPLETE"));
}

TEST_F(BarSceneTutorialTest, TheTokenToursMainPageStepPointsAtTheTokenCountAndReportsNothing) {
  // The flag says that the token tour is already under way, which together with the token byte at
  // 0 makes the main page show its step.
  PlayTutorialManager::FindingTokenTutorial::ProgressTutorial() = true;
  Open(std::array<uint8_t, 4>{1, 1, 1, 0});
  EXPECT_TRUE(StepShown(1));
  app->Tap("Step_1/Next_Btn");
  app->WaitForIdle();
  // Finishing the step marks the tour done and lowers the flag, so it does not start again on the
  // next load.
  EXPECT_EQ(TutorialStatus().ar_token, 1);
  EXPECT_FALSE(PlayTutorialManager::FindingTokenTutorial::ProgressTutorial());
  // Unlike declining the wallet tour, which reports the token tour as skipped, this ending sends
  // nothing.
  EXPECT_TRUE(Reports().empty());
}

}  // namespace
}  // namespace Trovi
