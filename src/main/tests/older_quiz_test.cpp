#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/scenes.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "main/older/quiz/tutorial_qui.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class QuizTutorialTest : public AppTest {
 protected:
  void SetUp() override {
    SignIn();
    TutorialQUI::ResetCompleteTutorialData();
  }
  Ref<TutorialQUI> Launch() {
    const auto quiz = TutorialQUI::GetInstance();
    quiz->LaunchPanel(true);
    app->WaitFor("WelcomePanel");
    return quiz;
  }
  // Taps wait for their buttons to stop sliding in.
  void Answer(const char* text) { app->Tap(text); }
  // From the welcome, every question answered right at once; the last answer's result is on its way.
  void AnswerAllRight() {
    app->Tap("퀴즈 풀기");
    for (const char* answer : {"동네를 걸으며 몬스터 잡기", "배터리"}) {
      Answer(answer);
      app->Tap("확인");
    }
    Answer("쿠폰 사기");
  }
  void WaitForResult() {
    app->WaitForText("퀴즈 완료!");
    app->WaitForIdle();
  }
};

TEST_F(QuizTutorialTest, AWrongAnswerIsRetriedAndTheLastRightOneClaimsTheRewardOnce) {
  const auto quiz = Launch();
  app->Tap("퀴즈 풀기");
  // The question's text has landed by the time its last answer, which starts later, is within reach.
  app->WaitUntil([this] { return app->CanTap("Question_1/Answer_3"); });
  // The retried question comes back where it stands, without sliding in again.
  const auto question = app->Find("Question_1")->Child("label_question");
  const Vector3 laidOut = question->LocalPosition();
  Answer("앱을 지우기");
  EXPECT_TRUE(app->Sees("아쉬워요"));
  app->Tap("확인");
  app->Step();
  EXPECT_EQ(question->LocalPosition(), laidOut);
  EXPECT_EQ(quiz->QuestionCursor(), 0);
  Answer("동네를 걸으며 몬스터 잡기");
  app->Tap("확인");
  Answer("배터리");
  app->Tap("확인");
  Answer("쿠폰 사기");
  EXPECT_TRUE(app->Sees("정답이에요!"));
  EXPECT_FALSE(app->Find("CorrectPanel")->Child("btn_ok")->ActiveSelf());
  // The result follows one and a half seconds after the last right answer, and not before.
  app->Wait(TutorialQUI::kResultDelay - 0.1);
  EXPECT_FALSE(app->SeesText("퀴즈 완료!"));
  WaitForResult();
  EXPECT_EQ(server.Count("AI112"), 1);
  EXPECT_TRUE(TutorialQUI::IsCompleteTutorial());
}

// The last right answer stays within reach under its panel while the result is on its way.
TEST_F(QuizTutorialTest, TappingTheLastAnswerAgainClaimsTheRewardOnce) {
  Launch();
  AnswerAllRight();
  ASSERT_TRUE(app->CanTap("Question_3/Answer_3"));
  app->Tap("Question_3/Answer_3");
  WaitForResult();
  app->Wait(TutorialQUI::kResultDelay);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI112"), 1);
}

TEST_F(QuizTutorialTest, AnOverlapAnswerCountsAsDoneAndAnotherFailureDoesNot) {
  for (const auto& [result, done] : {std::pair{"overlap", true}, {"error", false}}) {
    TutorialQUI::ResetCompleteTutorialData();
    server.Refuse("AI112", result, "이미 받았어요");
    const auto quiz = Launch();
    AnswerAllRight();
    WaitForResult();
    EXPECT_EQ(TutorialQUI::IsCompleteTutorial(), done) << result;
    if (QuarnoMessageBox_new::IsLaunchMessagebox()) app->Back();
    quiz->Object()->Destroy();
    app->WaitUntil([&] { return !quiz && !QuarnoMessageBox_new::IsLaunchMessagebox(); });
  }
}

// On a screen wider than the canvas's shape the quiz still spans the width, above the popups.
TEST_F(QuizTutorialTest, ItsCanvasMatchesTheScreensWidth) {
  app->Resize({900, 900});
  const auto canvas = TutorialQUI::GetInstance()->GetComponent<Canvas>();
  EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 900 / Canvas::kReferenceSize.x);
  EXPECT_EQ(canvas->SortingOrder(), 20);
}

TEST_F(QuizTutorialTest, AfterCompletionItShowsNothing) {
  GlobalConfig::GetInstance()->SetEncryptPrefs(TutorialQUI::S_SAVE_COMPLETE_TUTORIAL_KEY, 1);
  const auto quiz = TutorialQUI::GetInstance();
  quiz->LaunchPanel(true);
  app->WaitUntil([&] { return !quiz; });
  EXPECT_FALSE(app->Sees("WelcomePanel"));
}

TEST_F(QuizTutorialTest, TheBackKeyAsksNoKeepsTheQuizAndYesLeavesIt) {
  static constexpr char kAsk[] = "튜토리얼을 빠져나가시겠습니까?";
  Launch();
  app->Back();
  app->WaitForText(kAsk);
  app->Tap("아니오");
  app->WaitUntil([this] { return !app->SeesText(kAsk); });
  EXPECT_TRUE(app->Sees("WelcomePanel"));
  app->Back();
  app->WaitForText(kAsk);
  app->Tap("예");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

TEST_F(QuizTutorialTest, SkippingStoresTheFlag) {
  Launch();
  app->Tap("건너뛰기");
  EXPECT_TRUE(TutorialQUI::IsCompleteTutorial());
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

// The pages are the rows of the older screens' list, which binds each row as it comes into view.
TEST_F(QuizTutorialTest, EachDescriptionPageShowsItsPictureAndOnlyTheLastLeadsOn) {
  Launch();
  AnswerAllRight();
  app->Tap("더 알아보기");
  const auto pages = app->Find("Pages")->GetComponent<QuarnoViewListUGUI>();
  ASSERT_EQ(pages->RowCount(), 4);
  const auto page = [&](int row) -> Ref<SceneObject> {
    const auto item = pages->GetListItem(row);
    return item && item->IsVisible() ? item->Object() : nullptr;
  };
  app->WaitUntil([&] { return page(0) != nullptr; });
  EXPECT_NE(page(0)->Child<RawImage>("img")->GetTexture(), nullptr);
  EXPECT_FALSE(page(0)->Child("btn")->ActiveSelf());
  pages->SlideCuePoint(pages->_f_minMoveCuePoint(), 0.2f);
  app->WaitUntil([&] { return page(3) != nullptr && page(3)->Child("btn")->ActiveInHierarchy(); });
  EXPECT_NE(page(3)->Child<RawImage>("img")->GetTexture(), nullptr);
  for (const int row : {0, 1, 2}) {
    if (page(row)) {
      EXPECT_FALSE(page(row)->Child("btn")->ActiveSelf()) << row;
    }
  }
  app->Tap("트로비 시작하기");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; }, 10);
}

// A page whose picture is missing is still a page: the last one, without a picture, leads on.
TEST_F(QuizTutorialTest, APageWithoutItsPictureIsShownBare) {
  const auto quiz = Launch();
  quiz->Child("Pages")->Set("pageCount", 5);
  AnswerAllRight();
  app->Tap("더 알아보기");
  const auto pages = quiz->Child<QuarnoViewListUGUI>("Pages");
  ASSERT_EQ(pages->RowCount(), 5);
  pages->SlideCuePoint(pages->_f_minMoveCuePoint(), 0.2f);
  const auto last = [&]() -> Ref<SceneObject> {
    const auto item = pages->GetListItem(4);
    return item && item->IsVisible() ? item->Object() : nullptr;
  };
  app->WaitUntil([&] { return last() && last()->Child("btn")->ActiveInHierarchy(); });
  EXPECT_EQ(last()->Child<RawImage>("img")->GetTexture(), nullptr);
}

TEST(QuizPagesTest, RowsNameTheirPicturesFromOne) {
  EXPECT_EQ(TutorialDescListItem::PicturePath(0), "Images/TutorialQ/bg_t01");
  EXPECT_EQ(TutorialDescListItem::PicturePath(8), "Images/TutorialQ/bg_t09");
  EXPECT_EQ(TutorialDescListItem::PicturePath(9), "Images/TutorialQ/bg_t010");
}

}  // namespace
}  // namespace Trovi
