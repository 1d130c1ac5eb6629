#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/popup_page_manager.h"
#include "core/popup/ui_notice_popup.h"
#include "core/sound/sound_center.h"
#include "core/tests/frame_test.h"
#include "engine/ui/canvas.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Plain : UIPopupBase {
  void Init() override { ++inits; }
  void Show() {
    UIPopupBase::Show();
    ++shows;
  }
  void HIde(bool fromEscapeKey) override {
    UIPopupBase::HIde(fromEscapeKey);
    closedByKey = fromEscapeKey;
    showedAtClose = Object()->ActiveSelf();
  }
  bool EscapeClose() override { return !refusesKey; }
  void OtherPopUpShow(Ref<UIPopupBase> popup) override { others.push_back("+" + popup->Object()->Name()); }
  void OtherPopUpHide(Ref<UIPopupBase> popup) override { others.push_back("-" + popup->Object()->Name()); }

  int inits = 0;
  int shows = 0;
  bool closedByKey = false;
  bool showedAtClose = false;
  bool refusesKey = false;
  std::vector<std::string> others;
};
struct Undimmed : Plain {};
struct Kept : Plain {};
struct Musical : Plain {};
struct KeptPausing : Plain {};
struct Missing : Plain {};

class PopupTest : public FrameTest {
 protected:
  PopupTest() {
    Define<Plain>(R"(bgmSoundType: "PAUSE_TYPE")");
    Define<Undimmed>(R"(visibleCommonBG: false; bgmSoundType: "PAUSE_TYPE")");
    Define<Kept>("immediateDestroy: false");
    Define<Musical>(R"(bgmSoundType: "PLAY_TYPE")");
    Define<KeptPausing>(R"(immediateDestroy: false; bgmSoundType: "PAUSE_TYPE")");
  }

  template <class T>
  void Define(const std::string& settings) {
    const std::string name = ShortTypeName(typeid(T));
    RegisterComponents<T>();
    driver.Template("Popup { script: '" + name + "'; " + settings + " }",
                    PathManager::UI_POPUP_PATH + name + "/" + name);
  }

  // What is drawn, bottom first, each with its sorting order.
  std::vector<std::string> Layers() const {
    std::multimap<int, std::string> byOrder;
    for (const auto& canvas : popups->Object()->GetComponentsInChildren<Canvas>(false)) {
      byOrder.emplace(canvas->SortingOrder(), canvas->Object()->Name());
    }
    std::vector<std::string> layers;
    for (const auto& [order, name] : byOrder) layers.push_back(name + " " + std::to_string(order));
    return layers;
  }

  Ref<UIPopupManager> popups = UIPopupManager::Instance();
};

TEST_F(PopupTest, TheBackgroundLiesUnderTheHighestPopupThatWantsIt) {
  const auto first = popups->Show<Plain>();
  popups->Show<Undimmed>();
  EXPECT_THAT(Layers(), ElementsAre("UICommonBG 11", "Plain 12", "Undimmed 13"));
  popups->Show<Kept>();
  EXPECT_THAT(Layers(), ElementsAre("Plain 11", "Undimmed 12", "UICommonBG 13", "Kept 14"));
  popups->HideLastPopUp();
  EXPECT_THAT(first->others, ElementsAre("+Undimmed", "+Kept", "-Kept"));
  first->Close();
  EXPECT_THAT(Layers(), ElementsAre("Undimmed 11"));
  popups->HideAll();
  EXPECT_THAT(Layers(), IsEmpty());
  EXPECT_FALSE(popups->GetLastPopUp());
}

// The background stays shown while it moves up under a newer popup: hidden and shown again, it would fade in anew.
TEST_F(PopupTest, TheBackgroundDoesNotFadeInAgainAsItMoves) {
  popups->Show<Plain>();
  const auto background = popups->Object()->Find("UICommonBG");
  driver.WaitUntil([&] { return background->Get("entrance").AsDouble() == 1; }, 5);
  popups->Show<Kept>();
  driver.Step();
  EXPECT_EQ(background->Get("entrance").AsDouble(), 1);
}

// Closing the top popup wakes the one now on top, should it have hidden itself; closing the last one does not.
TEST_F(PopupTest, ClosingTheTopPopupWakesTheOneBelow) {
  const auto lower = popups->Show<Plain>();
  const auto upper = popups->Show<Undimmed>();
  lower->Object()->SetActive(false);
  upper->Close();
  EXPECT_TRUE(lower->Object()->ActiveSelf());
  popups->Show<Undimmed>();
  lower->Object()->SetActive(false);
  popups->HideLastPopUp();
  EXPECT_FALSE(lower->Object()->ActiveSelf());
}

// A single close puts the popup away before telling it; closing them all tells each while it still shows, and keeps
// open what a closing popup opens.
TEST_F(PopupTest, HidingAllTellsEachPopupWhileItShowsAndKeepsWhatItOpens) {
  const auto lower = popups->Show<Kept>();
  popups->Show<Plain>();
  lower->HideCallBack = {popups, [this] { popups->Show<Undimmed>(); }};
  popups->HideAll();
  EXPECT_TRUE(lower->showedAtClose);
  EXPECT_FALSE(lower->Object()->ActiveSelf());
  EXPECT_THAT(Layers(), ElementsAre("Undimmed 11"));
  EXPECT_EQ(popups->GetOpenPopUpCount<Undimmed>(), 1);
  EXPECT_EQ(popups->GetLastPopUp(), popups->GetOpenPopup<Undimmed>());

  lower->HideCallBack = nullptr;
  popups->Show<Kept>()->Close();
  EXPECT_FALSE(lower->showedAtClose);
}

TEST_F(PopupTest, PopupsAreMatchedByExactClass) {
  const auto lower = popups->Show<Plain>();
  const auto derived = popups->Show<Undimmed>();
  EXPECT_EQ(popups->Show<Plain>(), lower);
  EXPECT_EQ(lower->shows, 2);
  EXPECT_EQ(popups->GetLastPopUp(), lower);
  const auto upper = popups->Show<Plain>(nullptr, true);
  EXPECT_THAT(popups->GetOpenPopUpList<Plain>(), ElementsAre(lower, upper));
  EXPECT_EQ(popups->GetOpenPopup<Plain>(), lower);
  popups->Hide<Plain>();
  EXPECT_THAT(popups->GetOpenPopUpList<Plain>(), ElementsAre(lower));
  popups->Hide<Plain>();
  popups->Hide<Plain>();
  EXPECT_EQ(popups->GetLastPopUp(), derived);
}

TEST_F(PopupTest, OneClosedPopupIsKeptWhenItsTemplateAsks) {
  const auto plain = popups->Show<Plain>();
  const auto extra = popups->Show<Kept>();
  const auto kept = popups->Show<Kept>(nullptr, true);
  kept->HideCallBack = Note("closed");
  popups->HideAll();
  kept->Close();
  driver.Step();
  EXPECT_FALSE(plain);
  EXPECT_FALSE(extra);
  EXPECT_THAT(heard, ElementsAre("closed"));
  EXPECT_EQ(popups->Show<Kept>(), kept);
  EXPECT_EQ(kept->inits, 1);
}

// Built ahead, a popup waits closed, initialised once, for its first Show, which only shows it. One opened before it
// is whole is built at once as ever and keeps its place: the one built ahead goes.
TEST_F(PopupTest, APopupBuiltAheadIsWhatItsFirstShowShows) {
  popups->BuildAhead<Plain>();
  EXPECT_FALSE(popups->Object()->Find("Plain"));
  driver.WaitUntil([&] { return popups->Object()->Find("Plain") != nullptr; });
  const auto ahead = popups->Object()->Find<Plain>("Plain");
  EXPECT_FALSE(ahead->Object()->ActiveSelf());
  EXPECT_THAT(Layers(), IsEmpty());
  popups->BuildAhead<Plain>();
  EXPECT_EQ(popups->Show<Plain>(), ahead);
  EXPECT_EQ(ahead->inits, 1);
  EXPECT_THAT(Layers(), ElementsAre("UICommonBG 11", "Plain 12"));

  popups->BuildAhead<Kept>();
  const auto opened = popups->Show<Kept>();
  // Builds come in the order asked for, so this one's arrival says that the one ahead has come too.
  bool after = false;
  SceneObject::InstantiateLater(PathManager::UI_POPUP_PATH + "Kept/Kept", nullptr,
                                {opened.Get(), [&](Ref<SceneObject> made) {
                                   made->Destroy();
                                   after = true;
                                 }});
  driver.WaitUntil([&] { return after; });
  driver.Step();
  EXPECT_THAT(popups->Object()->GetComponentsInChildren<Kept>(true), ElementsAre(opened));
  opened->Close();
  EXPECT_EQ(popups->Show<Kept>(), opened);
}

TEST_F(PopupTest, AMissingTemplateChangesNothing) {
  driver.ExpectFault("Missing");
  popups->Show<Plain>();
  EXPECT_FALSE(popups->Show<Missing>());
  EXPECT_TRUE(driver.Logged("not found Popup Name : "));
  EXPECT_THAT(Layers(), ElementsAre("UICommonBG 11", "Plain 12"));
}

TEST_F(PopupTest, TheBackKeyClosesWhatIsOnTop) {
  const auto kept = popups->Show<Kept>();
  const auto plain = popups->Show<Plain>();
  popups->Show<Kept>();
  driver.Back();
  EXPECT_TRUE(kept->closedByKey);
  plain->refusesKey = true;
  driver.Back();
  EXPECT_THAT(Layers(), ElementsAre("UICommonBG 11", "Plain 12"));
  plain->refusesKey = false;
  driver.Back();
  EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(PopupTest, TheTopPopupDecidesAboutTheMusic) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPlaySound("sounds/bgm/rpg_19_loop", {.b_asyncFlag = false});
  popups->Show<Plain>();
  EXPECT_FALSE(sound->IsPlayBGSnd());
  popups->Show<Musical>();
  EXPECT_TRUE(sound->IsPlayBGSnd());
  popups->HideLastPopUp();
  EXPECT_FALSE(sound->IsPlayBGSnd());
  popups->Show<Kept>();
  EXPECT_FALSE(sound->IsPlayBGSnd());
  popups->HideAll();
  EXPECT_TRUE(sound->IsPlayBGSnd());

  sound->BGStopSound();
  popups->Show<Musical>()->Close();
  EXPECT_FALSE(sound->IsPlayBGSnd());
}

// However the last popup closes, none is left on top: a kept one taken for the top would keep the music paused.
TEST_F(PopupTest, ClosingTheLastPopupLeavesNoneOnTop) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPlaySound("sounds/bgm/rpg_19_loop", {.b_asyncFlag = false});
  popups->Show<KeptPausing>();
  ASSERT_FALSE(sound->IsPlayBGSnd());
  popups->HideLastPopUp();
  EXPECT_FALSE(popups->GetLastPopUp());
  EXPECT_TRUE(sound->IsPlayBGSnd());
}

// A popup that a closing one opens finds the stack empty for a moment, while the music is still paused for the one
// closing: the music that played before them both still comes back once they are closed.
TEST_F(PopupTest, MusicComesBackAfterAPopupOpenedByAClosingOne) {
  const auto sound = SoundCenter::GetInstance();
  sound->BGPlaySound("sounds/bgm/rpg_19_loop", {.b_asyncFlag = false});
  for (const bool all : {false, true}) {
    SCOPED_TRACE(all ? "closing all" : "closing one");
    const auto first = popups->Show<Undimmed>();
    first->HideCallBack = {popups, [this] { popups->Show<Kept>(); }};
    all ? popups->HideAll() : first->Close();
    ASSERT_EQ(popups->GetOpenPopUpCount<Kept>(), 1);
    EXPECT_FALSE(sound->IsPlayBGSnd());
    popups->Hide<Kept>();
    EXPECT_TRUE(sound->IsPlayBGSnd());
  }
}

TEST_F(PopupTest, ADeferredPopupWaitsForTheMainSceneAndItsRequest) {
  const auto pages = PopupPageManager::Instance();
  pages->StartRoutine(pages->ShowPopUp<Plain>(true));
  pages->OnSceneLoaded("mainscene");
  driver.Step(3);
  EXPECT_FALSE(FindOpenPopup<Plain>());
  pages->EndRequest = true;
  driver.Step();
  EXPECT_TRUE(FindOpenPopup<Plain>());
}

// Only the main scene, in any letter case, lets it through; without a request to wait for, the scene is covered and
// uncovered in the frame that the popup opens.
TEST_F(PopupTest, ADeferredPopupOpensOnTheMainSceneAlone) {
  struct Blocker : MainSceneBlocker {
    void SetBlocked(bool blocked) override { states.push_back(blocked); }
    std::vector<bool> states;
  };
  const auto blocker = std::make_shared<Blocker>();
  Provide<MainSceneBlocker>(blocker);
  const auto pages = PopupPageManager::Instance();
  pages->OnSceneLoaded("MainScene");
  pages->OnSceneLoaded("MainScene_New");
  pages->StartRoutine(pages->ShowPopUp<Plain>(false));
  driver.Step(3);
  EXPECT_FALSE(FindOpenPopup<Plain>());
  EXPECT_THAT(blocker->states, IsEmpty());
  pages->OnSceneLoaded("MAINSCENE");
  driver.Step();
  EXPECT_TRUE(FindOpenPopup<Plain>());
  EXPECT_THAT(blocker->states, ElementsAre(true, false));
}

TEST_F(PopupTest, ANoticeRunsOnlyTheChosenAnswer) {
  for (const char* button : {"예", "아니오", "Exit_Btn"}) {
    AskYesNo("삭제할까요?", Note("yes"), Note("no"));
    driver.Tap(button);
    EXPECT_THAT(Layers(), IsEmpty());
  }
  AskYesNo("삭제할까요?", Note("yes"), Note("no"));
  driver.Back();
  EXPECT_THAT(Layers(), IsEmpty());
  EXPECT_THAT(heard, ElementsAre("yes", "no"));
}

TEST_F(PopupTest, TheNoticeRecordIsResetForTheNextCaller) {
  auto& record = UINoticePopUp::Param();
  record = {.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
            .Callbacks = {Note("yes")},
            .Title = "쿠폰",
            .YesAutoHide = false,
            .YesButtonMsg = "사용"};
  popups->Show<UINoticePopUp>(record);
  record.Message = "둘째";
  const auto second = popups->Show<UINoticePopUp>(record, true);
  EXPECT_FALSE(second->Child("No_Btn")->ActiveSelf());
  EXPECT_TRUE(driver.Sees("알림"));
  driver.Tap("확인");
  driver.Tap("사용");
  EXPECT_THAT(heard, ElementsAre("yes"));
  EXPECT_TRUE(driver.Sees("쿠폰"));
}

TEST_F(PopupTest, ANoticeShownByAnAnswerStaysOpen) {
  AskYesNo("삭제할까요?", [] { ShowNotice("삭제했습니다."); });
  driver.Tap("예");
  EXPECT_TRUE(driver.Sees("삭제했습니다."));
  driver.Tap("확인");
  EXPECT_THAT(Layers(), IsEmpty());
}

TEST_F(PopupTest, AnOverlayNoticeStaysAboveLaterPopups) {
  popups->Show<UINoticePopUp>({.Message = "경고", .NoticeType = UINoticePopUp::NoticeType::Warning});
  popups->Show<Plain>();
  driver.Wait(0.5);
  EXPECT_TRUE(driver.CanTap("확인"));
}

TEST_F(PopupTest, TheWarningHidesItselfAfterItsLastShowing) {
  ShowWarning("하나");
  driver.Wait(2);
  ShowWarning("둘");
  driver.Wait(2.9);
  EXPECT_THAT(Layers(), ElementsAre("UIWarningPopUp 1000"));
  driver.Wait(0.2);
  EXPECT_THAT(Layers(), IsEmpty());

  ShowWarning("셋");
  driver.Back();
  EXPECT_THAT(Layers(), IsEmpty());
  // Shown again once hidden, it still closes itself: its timer starts only once it is active.
  ShowWarning("넷");
  driver.WaitFor("넷", 1);
  driver.Wait(3.1);
  EXPECT_THAT(Layers(), IsEmpty());
}

}  // namespace
}  // namespace Trovi
