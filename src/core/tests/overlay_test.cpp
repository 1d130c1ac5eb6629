#include <any>
#include <cmath>

#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "core/tests/frame_test.h"
#include "engine/scene/audio.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

using MessageBoxTest = FrameTest;
using ProgressLoadingTest = FrameTest;

// The effect source is the sound centre's first; nothing else plays an effect here.
bool Clicked() {
  return SoundCenter::GetInstance()->Object()->GetComponentsInChildren<AudioSource>().at(0)->IsPlaying();
}

// A callback that leaves its name and the argument it was handed in `heard`.
MessageBoxCallback Told(std::vector<std::string>& heard, std::string name) {
  return MessageBoxCallback::Unowned(
      [&heard, name](const std::any& param) { heard.push_back(name + ":" + std::any_cast<std::string>(param)); });
}

// The close button answers nothing and is silent; the other two click and hand their callback its own argument.
TEST_F(MessageBoxTest, EachButtonAnswersOnce) {
  for (const char* button : {"btn_exit", "확인", "취소"}) {
    SCOPED_TRACE(button);
    ShowMessageBox("지울까요?", {.a_labels = {"확인", "취소"},
                                 .a_callbacks = {Told(heard, "ok"), Told(heard, "cancel")},
                                 .a_callbackParam = {std::string("글"), std::string("댓글")},
                                 .b_visibleExitBtn = true});
    driver.Wait(1);
    driver.Tap(button);
    EXPECT_EQ(Clicked(), button != std::string_view("btn_exit"));
    driver.Tap(button);
    driver.Wait(0.6);
    EXPECT_FALSE(driver.Sees("지울까요?"));
  }
  EXPECT_THAT(heard, ElementsAre("ok:글", "cancel:댓글"));
}

TEST_F(MessageBoxTest, ASecondMessageGetsABoxOfItsOwnOnTop) {
  ShowNotice("아래");
  const auto shared = QuarnoMessageBox_new::GetInstance()->Show("첫째", {.b_cancelableEscapeKey = false});
  const auto extra = QuarnoMessageBox_new::GetInstance()->Show("둘째", {.a_labels = {"닫기"}});
  driver.Wait(1);
  EXPECT_TRUE(driver.CanTap("닫기"));
  driver.Back();
  driver.Wait(0.6);
  EXPECT_FALSE(extra);
  driver.Back();
  EXPECT_TRUE(QuarnoMessageBox_new::IsLaunchMessagebox());
  driver.Tap("OK");
  driver.Wait(0.6);
  EXPECT_TRUE(driver.CanTap("확인"));
  EXPECT_EQ(QuarnoMessageBox_new::GetInstance(), shared);
}

TEST_F(MessageBoxTest, AClosingTakesHalfASecondOrNoneAndOnlyABoxWithoutButtonsClosesItself) {
  for (const float closeTime : {0.f, 2.f}) {
    SCOPED_TRACE(closeTime);
    const auto box = QuarnoMessageBox_new::GetInstance()->Show("저장했습니다", {.f_closeMsgboxTime = closeTime});
    driver.Wait(1);
    driver.Tap("OK");
    if (closeTime > 0) {
      driver.Wait(0.4);
      EXPECT_TRUE(box->Object()->ActiveSelf());
      driver.Wait(0.2);
    }
    EXPECT_FALSE(box->Object()->ActiveSelf());
  }
  ShowMessageBox("버튼이 있는 상자", {.a_labels = {"확인"}, .f_autoCloseTime = 3});
  driver.Wait(3.5);
  EXPECT_TRUE(QuarnoMessageBox_new::IsLaunchMessagebox());
}

TEST_F(MessageBoxTest, AnOldTimerDoesNotCloseTheNextMessage) {
  ShowMessageBox("첫째", {.f_autoCloseTime = 3, .f_closeMsgboxTime = 0});
  driver.Back();
  ShowMessageBox("둘째", {.f_autoCloseTime = 5});
  driver.Wait(4.9);
  EXPECT_TRUE(QuarnoMessageBox_new::IsLaunchMessagebox());
  driver.Wait(0.2);
  EXPECT_FALSE(QuarnoMessageBox_new::IsLaunchMessagebox());
}

// Only the back key tells the escape callback; only a box asked to logs its message.
TEST_F(MessageBoxTest, OnlyTheBackKeyTellsTheEscapeCallback) {
  const auto escaped = Callback<void(bool)>::Unowned([this](bool fromKey) { heard.push_back(fromKey ? "key" : "?"); });
  ShowMessageBox("버튼으로 닫기", {.escapeCallback = escaped});
  driver.Wait(1);
  driver.Tap("OK");
  driver.Wait(0.6);
  EXPECT_TRUE(heard.empty());
  ShowMessageBox("뒤로 닫기", {.b_debugLog = true, .escapeCallback = escaped});
  driver.Back();
  EXPECT_THAT(heard, ElementsAre("key"));
  EXPECT_TRUE(driver.Logged("ShowMessage:뒤로 닫기"));
  EXPECT_FALSE(driver.Logged("ShowMessage:버튼으로 닫기"));
}

// The panel fades in 0.7 s and out in 0.4 s with a back ease, which overshoots: it is whole halfway in and gone halfway
// out.
TEST_F(MessageBoxTest, ThePanelFadesWithABackEase) {
  const auto box = QuarnoMessageBox_new::GetInstance()->Show("페이드");
  const auto content = box->Child("ContentObjs");
  driver.Wait(0.35);
  EXPECT_FLOAT_EQ(content->Opacity(), 1);
  driver.Wait(1);
  driver.Tap("OK");
  driver.Wait(0.2);
  EXPECT_FLOAT_EQ(content->Opacity(), 0);
  EXPECT_TRUE(box->Object()->ActiveSelf());
}

TEST_F(MessageBoxTest, ABoxWhoseTemplateCannotBeMadeIsNoneAndItsMessageIsNotShown) {
  driver.Template("Group { objectName: ", "Prefabs/QuarnoMessageBox_new");
  driver.ExpectFault("Prefabs/QuarnoMessageBox_new is wrong");
  EXPECT_FALSE(QuarnoMessageBox_new::GetInstance());
  ShowMessageBox("보이지 않는 알림");
  driver.Wait(1);
  EXPECT_FALSE(driver.Sees("보이지 않는 알림"));
  EXPECT_TRUE(driver.Logged("QuarnoMessageBox>GetInstance Exception :the template could not be made"));
}

TEST_F(ProgressLoadingTest, ItCoversOpenPopupsAndTurnsInSteps) {
  ShowNotice("아래");
  const auto wait = ProgressLoading::GetInstance()->ShowProgress("잠시만요");
  driver.Wait(1.1);
  EXPECT_FALSE(driver.CanTap("확인"));
  EXPECT_NEAR(wait->Child("ProgressIcon")->LocalRotation().EulerAngles().z, 270, 0.1);
  wait->HideProgress(true);
  EXPECT_TRUE(driver.CanTap("확인"));
  EXPECT_NE(ProgressLoading::GetInstance(), wait);
}

// A wait shown again says the new message and turns from a fresh quarter second, not from the old one's.
TEST_F(ProgressLoadingTest, ASecondShowTakesItsMessageAndStartsTheStepsAgain) {
  const auto wait = ProgressLoading::GetInstance()->ShowProgress("첫째");
  const auto turned = [&] { return wait->Child("ProgressIcon")->LocalRotation().EulerAngles().z; };
  driver.Wait(0.2);
  wait->ShowProgress("둘째");
  driver.Wait(0.2);
  EXPECT_NEAR(std::fmod(turned() + 180, 360), 180, 0.1);
  EXPECT_TRUE(driver.Sees("둘째"));
  EXPECT_FALSE(driver.Sees("첫째"));
  driver.Wait(0.1);
  EXPECT_NEAR(turned(), 337.5, 0.1);
}

// A new shared indicator starts a pool of its own; one of the old pool still hides when its job ends.
TEST_F(ProgressLoadingTest, ANewSharedIndicatorStartsAnEmptyPool) {
  const auto old = ProgressLoading::GetOtherInstance()->ShowProgress("합치는 중", true);
  ProgressLoading::GetInstance()->HideProgress(true);
  const auto fresh = ProgressLoading::GetInstance();
  const auto first = ProgressLoading::GetOtherInstance();
  EXPECT_NE(first, old);
  EXPECT_EQ(first->Object()->Name(), "progressBar_0");
  old->HideProgress();
  EXPECT_FALSE(old->Object()->ActiveSelf());
  EXPECT_EQ(ProgressLoading::GetInstance(), fresh);
}

// Under a scene's popup manager the shared indicator goes with that scene; made where there is none, it stays.
TEST_F(ProgressLoadingTest, TheSharedIndicatorOutlivesOnlyASceneWithoutPopups) {
  const auto underPopups = ProgressLoading::GetInstance();
  Enter("EmptyScene");
  EXPECT_FALSE(underPopups);
  driver.Template("Group {}", "scenes/Bare");
  Enter("Bare");
  const auto alone = ProgressLoading::GetInstance();
  EXPECT_FALSE(alone->Object()->Parent());
  Enter("EmptyScene");
  ASSERT_TRUE(alone);
  EXPECT_EQ(ProgressLoading::GetInstance(), alone);
  alone->ShowProgress("잠시만요");
  EXPECT_TRUE(driver.Sees("잠시만요"));
}

TEST_F(ProgressLoadingTest, JobsShareAPoolThatSurvivesASceneChange) {
  const auto first = ProgressLoading::GetOtherInstance();
  EXPECT_EQ(ProgressLoading::GetOtherInstance()->Object()->Name(), "progressBar_1");
  first->ShowProgress("합치는 중", true);
  first->HideProgress(true);
  driver.Step();
  EXPECT_FALSE(first->Object()->ActiveSelf());
  EXPECT_EQ(ProgressLoading::GetOtherInstance(), first);
  first->HideProgress();
  Enter("EmptyScene");
  EXPECT_TRUE(ProgressLoading::GetOtherInstance());
}

}  // namespace
}  // namespace Trovi
