/*
 * Walks a new player through a short quiz by switching child panels on and off. Each panel turns
 * its button taps into events, and `TutorialQUI` subscribes to them in Start and decides what is
 * shown next: welcome, questions, right or wrong answer, result, then the picture pages. The
 * question cursor and the active question panel carry the progress between those handlers, and
 * SetStage resets both at each launch. A completion flag in the encrypted preferences outlives the
 * object and keeps a finished quiz from being shown again.
 */
#include "main/older/quiz/tutorial_qui.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/popup/popup_list_manager.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/ease_names.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "main/shortcuts/animation_queue.h"
#include "net/data_module/data_module.h"

namespace Trovi {
namespace {

constexpr char kClickSound[] = "Sounds/Common/NormalClickSnd";
using enum TutorialPanelBase::TUTORIAL_PANEL;

void PlayClick() { SoundCenter::GetInstance()->PlaySound(kClickSound); }

// A name that does not parse as an `Ease` gives `otherwise`. The callers pass the field's present
// value, so the default in the class stays in force.
Ease EaseOf(const SceneObject& root, const std::string& name, Ease otherwise) {
  return ParseEnum<Ease>(root.Get(name).AsString()).value_or(otherwise);
}

// Slides from `rise` above its laid-out place.
void Rise(AnimationQueue& queue, const Ref<SceneObject>& target, float rise, float seconds, float delay, Ease ease) {
  // The resting place is read when the slide is queued, so this must run while the target still
  // stands there; read in mid-slide, a passing position would become the end. A target at y 40
  // with a rise of 150 starts at 190 and settles at 40.
  const Vector3 at = target->LocalPosition();
  queue.AddAnimationQueue(target, at + Vector3{0, rise, 0}, at, seconds, delay, ease, nullptr, nullptr, nullptr, true);
}

}  // namespace

// A template without `panelType` reads as 0, which is `WELCOME`. The OK button is optional here
// and stays null when absent, but the welcome panel's SetInit uses it untested, so that template
// must have one.
void TutorialPanelBase::Awake() {
  panelType = static_cast<TUTORIAL_PANEL>(Object()->Get("panelType").AsInt(0));
  if (const auto ok = Object()->Find("btn_ok")) btn_ok = ok->GetComponent<Button>();
}

// Both calls are virtual, so a derived panel's own setup and wiring run from here, setup first.
void TutorialPanelBase::Start() {
  SetInit();
  AddEvent();
}

void TutorialPanelBase::AddEvent() {
  if (!btn_ok) return;
  // The handler is registered under `this`, the key by which RemoveEvent takes it off again when
  // the panel is destroyed.
  btn_ok->OnClick.Add(this, [this] {
    OnClickBtn(this);
    PlayClick();
  });
}

void TutorialPanelBase::RemoveEvent() {
  if (btn_ok) btn_ok->OnClick.RemoveAll(this);
}

// The growing delays, 0, 0.3, 0.5 and 0.7, bring the logo, title, OK and skip buttons in one after
// another.
void TutorialWelcomePanel::SetInit() {
  aniQueue = Object()->AddComponent<AnimationQueue>();
  Rise(*aniQueue, Child("img_logo"), 150, 0.4f, 0, Ease::OutBack);
  Rise(*aniQueue, Child("label_title"), 150, 0.4f, 0.3f, Ease::OutBack);
  Rise(*aniQueue, btn_ok->Object(), 50, 0.4f, 0.5f, Ease::OutBack);
  Rise(*aniQueue, Child("btn_skipTutorial"), 50, 0.4f, 0.7f, Ease::OutBack);
  aniQueue->PlayAnimation(true, false);
}

void TutorialWelcomePanel::AddEvent() {
  TutorialPanelBase::AddEvent();
  Child<Button>("btn_skipTutorial")->OnClick.Add(this, [this] { OnSkipTutorial(); });
}

// The queue is built on the first frame, which plays it; later showings replay it.
void TutorialWelcomePanel::LaunchPanel(bool b_showFlag) {
  TutorialPanelBase::LaunchPanel(b_showFlag);
  if (b_showFlag && aniQueue) aniQueue->PlayAnimation(true, false);
}

// In Awake: a question is shown, and its entrance built, before its first frame.
void TutorialQuestionPanel::Awake() {
  TutorialPanelBase::Awake();
  // Counted from 0, because OnAnswer compares it with an index into `a_answer`: the button
  // `Answer_1` is answer 0.
  i_correctAnswer = Object()->Get("correctAnswer").AsInt(0);
  // The first missing number ends the search, so the names must run on without a gap: with
  // `Answer_1`, `Answer_2` and `Answer_4` only two buttons are found.
  for (int i = 1; const auto found = Object()->Find(Format("Answer_{0}", i)); ++i)
    a_answer.push_back(found->GetComponent<Button>());
}

void TutorialQuestionPanel::AddEvent() {
  TutorialPanelBase::AddEvent();
  for (size_t i = 0; i < a_answer.size(); ++i) {
    // The index is captured by value, so each button goes on reporting its own position after the
    // loop has ended.
    a_answer[i]->OnClick.Add(this, [this, i] {
      OnClickAnswer(static_cast<int>(i));
      PlayClick();
    });
  }
}

void TutorialQuestionPanel::PlayEntrance(Ease titleEase, float descSeconds, Ease answerEase, float answerSeconds) {
  if (!aniQueue) {
    aniQueue = Object()->AddComponent<AnimationQueue>();
    Rise(*aniQueue, Child("label_question"), 150, 0.4f, 0, titleEase);
    Rise(*aniQueue, Child("label_description"), 150, descSeconds, 0.2f, titleEase);
    for (size_t i = 0; i < a_answer.size(); ++i)
      Rise(*aniQueue, a_answer[i]->Object(), 50, answerSeconds, 0.45f + 0.1f * static_cast<float>(i), answerEase);
  }
  aniQueue->PlayAnimation(true, false);
}

// The OK button is switched back on for either flag, which undoes the hiding done by
// CompleteQuestion. That call must therefore come after LaunchPanel, as it does in OnAnswer.
void TutorialAnswerPanel::LaunchPanel(bool b_showFlag) {
  TutorialPanelBase::LaunchPanel(b_showFlag);
  if (btn_ok) btn_ok->Object()->SetActive(true);
}

// With OK hidden the player cannot reach NextQuestion, which after the last question would call
// ShowResult as well as the timer does.
void TutorialAnswerPanel::CompleteQuestion() {
  if (btn_ok) btn_ok->Object()->SetActive(false);
}

void TutorialResultPanel::AddEvent() {
  TutorialPanelBase::AddEvent();
  Child<Button>("btn_skip")->OnClick.Add(this, [this] { OnClickSkipBtn(this); });
}

// A missing skip button is passed over here, whereas AddEvent takes it for granted.
void TutorialResultPanel::RemoveEvent() {
  TutorialPanelBase::RemoveEvent();
  if (const auto skip = Object()->Find("btn_skip")) skip->GetComponent<Button>()->OnClick.RemoveAll(this);
}

// Rows count from 0 and pictures from 1, so row 0 gives `bg_t01`. The 0 before the number is fixed
// text, not padding: row 9 gives `bg_t010`.
std::string TutorialDescListItem::PicturePath(int row) { return Format("Images/TutorialQ/bg_t0{0}", row + 1); }

void TutorialDescListItem::Awake() {
  Child<Button>("btn")->OnClick.Add(this, [] { TutorialQUI::GetInstance()->LaunchPanel(false); });
}

// Nothing is touched when the base class declines the load. A picture that fails to load is only
// logged, so the row still gets its button state and counts as loaded.
bool TutorialDescListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  try {
    Child<RawImage>("img")->SetTexture(Resources::LoadTexture(PicturePath(i_loadIndex)));
  } catch (const std::exception& error) {
    Log::Warning(Format("<color=red>TutorialDescListItem>LoadImg Exception :{0}</color>", error.what()));
  }
  // Only the last page shows the button that leaves: of 5 rows, the one with index 4.
  Child("btn")->SetActive(i_loadIndex + 1 == _viewList()->RowCount());
  return true;
}

// Creates the quiz from its template on first use and then hands out the same one for the rest of
// the run. OnDestroy empties the slot, so a call after that builds a new quiz.
Ref<TutorialQUI> TutorialQUI::GetInstance() {
  Ref<TutorialQUI>& slot = PerRun<Ref<TutorialQUI>>();
  if (slot) return slot;
  slot = SceneObject::Instantiate(kTemplate)->GetComponent<TutorialQUI>();
  // A canvas draws straight into the window, so no camera is chosen for it.
  const auto canvas = slot->GetComponent<Canvas>();
  canvas->SetSortingOrder(kSortingOrder);
  canvas->SetMatch(Canvas::Match::Width);
  return slot;
}

// A preference that was never written reads as 0, which means not completed.
bool TutorialQUI::IsCompleteTutorial() {
  return GlobalConfig::GetInstance()->GetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 0) == 1;
}

void TutorialQUI::SaveCompleteTutorialData() {
  GlobalConfig::GetInstance()->SetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 1);
}

void TutorialQUI::ResetCompleteTutorialData() {
  GlobalConfig::GetInstance()->SetEncryptPrefs(S_SAVE_COMPLETE_TUTORIAL_KEY, 0);
}

// The template may override the eases and times; where it gives none, the defaults from the class
// remain.
void TutorialQUI::Awake() {
  showTitleTweenType = EaseOf(*Object(), "showTitleTweenType", showTitleTweenType);
  showAnswerTweenType = EaseOf(*Object(), "showAnswerTweenType", showAnswerTweenType);
  f_showTtileTweenTime = Object()->Get("f_showTtileTweenTime").AsFloat(f_showTtileTweenTime);
  f_showAnswerTweenTime = Object()->Get("f_showAnswerTweenTime").AsFloat(f_showAnswerTweenTime);
  welcomePanel = Child<TutorialWelcomePanel>("WelcomePanel");
  correctPanel = Child<TutorialAnswerPanel>("CorrectPanel");
  incorrectPanel = Child<TutorialAnswerPanel>("IncorrectPanel");
  obj_questionContainer = Child("QuestionContainer");
  // Child order is question order. Children without a question panel are left out, so the cursor
  // counts questions and not children.
  for (int i = 0; i < obj_questionContainer->ChildCount(); ++i) {
    if (const auto panel = obj_questionContainer->ChildAt(i)->GetComponent<TutorialQuestionPanel>())
      a_questionPanels.push_back(panel);
  }
  resultPanel = Child<TutorialResultPanel>("ResultPanel");
}

// Wires the panels that Awake has found. The questions' answer events are left out, since
// StartQuestion connects those one question at a time.
void TutorialQUI::Start() {
  welcomePanel->OnClickBtn.Add(this, &TutorialQUI::OnClickOKPanel);
  welcomePanel->OnSkipTutorial.Add(this, &TutorialQUI::OnSkipWelcome);
  correctPanel->OnClickBtn.Add(this, &TutorialQUI::OnClickCorrect);
  incorrectPanel->OnClickBtn.Add(this, &TutorialQUI::OnClickIncorrect);
  resultPanel->OnClickBtn.Add(this, &TutorialQUI::OnClickResult);
  resultPanel->OnClickSkipBtn.Add(this, &TutorialQUI::OnClickResultSkip);
}

void TutorialQUI::OnDestroy() {
  Log::Info("TutorialQUI>OnDestroy");
  const Ref<TutorialPanelBase> panels[] = {welcomePanel, correctPanel, incorrectPanel, resultPanel};
  for (const auto& panel : panels) {
    if (panel) panel->OnClickBtn.RemoveAll(this);
  }
  if (welcomePanel) welcomePanel->OnSkipTutorial.RemoveAll(this);
  if (resultPanel) resultPanel->OnClickSkipBtn.RemoveAll(this);
  // The slot is emptied only if it still holds this object, so that another instance's entry is
  // left alone.
  if (PerRun<Ref<TutorialQUI>>() == this) PerRun<Ref<TutorialQUI>>() = nullptr;
}

// Showing a completed quiz destroys the object, and its OnDestroy then empties the instance slot,
// so a caller should fetch the instance again afterwards. Hiding takes the close handler off the
// popup list and goes to the main scene.
void TutorialQUI::LaunchPanel(bool b_showFlag) {
  if (!b_showFlag) {
    PopupListManager::GetInstance()->PopList({this, &TutorialQUI::ClosePopupPanelFromPopupListManager});
    return ClosePanel();
  }
  if (IsCompleteTutorial()) {
    Log::Info("<color=red>이미 튜토리일 실행 했음!</color>");
    Object()->Destroy();
    return;
  }
  Object()->SetActive(true);
  SetStage();
  PopupListManager::GetInstance()->PushList({this, &TutorialQUI::ClosePopupPanelFromPopupListManager});
}

// The pages wait behind the panels until the result has been seen.
void TutorialQUI::SetStage() {
  Child("DescriptionList")->SetActive(false);
  i_questionCursor = 0;
  activeQuestionPanel = nullptr;
  obj_questionContainer->SetActive(false);
  resultPanel->LaunchPanel(false);
  welcomePanel->LaunchPanel(true);
}

// One row for each page, from the first.
void TutorialQUI::ShowDescriptionList() {
  Child("DescriptionList")->SetActive(true);
  const auto pages = Child<QuarnoViewListUGUI>("Pages");
  ViewListRows rows;
  // Without a `pageCount` in the template the list gets no rows.
  for (int page = 0; page < pages->Object()->Get("pageCount").AsInt(0); ++page)
    rows.push_back(std::make_shared<ViewListItemData>(page, ""));
  pages->DataProvider(rows, "tutorialPages");
}

void TutorialQUI::OnClickOKPanel(Ref<TutorialPanelBase> panel) {
  Log::Info(Format("TutorialQUI>OnClickPanel  :{0}", panel->Object()->Name()));
  if (panel->PanelType() != WELCOME) return;
  welcomePanel->LaunchPanel(false);
  StartQuestion(false);
}

// Skipping counts as completing, so the flag is saved before the quiz closes.
void TutorialQUI::OnSkipWelcome() {
  SaveCompleteTutorialData();
  LaunchPanel(false);
  PlayClick();
}

// Shows the question at the cursor and hides the others. A retry shows the same question again
// without its entrance.
void TutorialQUI::StartQuestion(bool b_retry) {
  obj_questionContainer->SetActive(true);
  for (size_t i = 0; i < a_questionPanels.size(); ++i)
    a_questionPanels[i]->Object()->SetActive(std::cmp_equal(i, i_questionCursor));
  // `at` throws if the template holds no question panels, where plain indexing would read past the
  // end.
  const auto panel = a_questionPanels.at(static_cast<size_t>(i_questionCursor));
  // A retried question comes through here again; without the removal, one tap would then reach
  // OnAnswer twice.
  panel->OnClickAnswer.RemoveAll(this);
  panel->OnClickAnswer.Add(this, &TutorialQUI::OnAnswer);
  activeQuestionPanel = panel;
  panel->LaunchPanel(true);
  if (!b_retry)
    panel->PlayEntrance(showTitleTweenType, f_showTtileTweenTime, showAnswerTweenType, f_showAnswerTweenTime);
}

void TutorialQUI::OnAnswer(int i_selectedAnswer) {
  if (!activeQuestionPanel) return Log::Warning("<color=red>OnAnswer exception activeQuestionPanel is null !</color>");
  if (i_selectedAnswer != activeQuestionPanel->CorrectAnswer()) return incorrectPanel->LaunchPanel(true);
  correctPanel->LaunchPanel(true);
  // With 3 questions the cursor stands at 2 on the last one, and 2 + 1 equals the count. The panel
  // is launched first because launching shows the OK button that CompleteQuestion hides.
  if (std::cmp_equal(i_questionCursor + 1, a_questionPanels.size())) CompleteQuestion();
}

void TutorialQUI::CompleteQuestion() {
  correctPanel->CompleteQuestion();
  // Its answers stay within reach during the wait, and a second tap would ask for the reward twice.
  activeQuestionPanel->OnClickAnswer.RemoveAll(this);
  After(kResultDelay, {this, &TutorialQUI::ShowResult});
}

void TutorialQUI::OnClickCorrect(Ref<TutorialPanelBase> /*panel*/) { NextQuestion(); }

void TutorialQUI::OnClickIncorrect(Ref<TutorialPanelBase> /*panel*/) { RetryQuestion(); }

void TutorialQUI::OnClickResult(Ref<TutorialPanelBase> /*panel*/) {
  resultPanel->LaunchPanel(false);
  ShowDescriptionList();
}

void TutorialQUI::OnClickResultSkip(Ref<TutorialPanelBase> /*panel*/) { LaunchPanel(false); }

// Closes both panels, so callers need not know which one is open. It also gives the right-answer
// panel its OK button back.
void TutorialQUI::HideAnswers() {
  correctPanel->LaunchPanel(false);
  incorrectPanel->LaunchPanel(false);
}

// Of 3 questions, cursors 0 and 1 move on and 2 falls through to the result. The last right answer
// normally gets there by CompleteQuestion's timer instead.
void TutorialQUI::NextQuestion() {
  Log::Info(Format("NextQuestion i_questionCursor:{0}", i_questionCursor));
  HideAnswers();
  if (std::cmp_less(i_questionCursor + 1, a_questionPanels.size())) {
    ++i_questionCursor;
    return StartQuestion(false);
  }
  obj_questionContainer->SetActive(false);
  activeQuestionPanel = nullptr;
  ShowResult();
}

void TutorialQUI::RetryQuestion() {
  Log::Info("RetryQuestion");
  HideAnswers();
  StartQuestion(true);
}

// The result is on screen before the reward is asked for, so it does not wait for the answer.
void TutorialQUI::ShowResult() {
  HideAnswers();
  // The last question goes too: left under the result, its answers could be tapped again and ask for the reward twice.
  obj_questionContainer->SetActive(false);
  resultPanel->LaunchPanel(true);
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::REWARD_FROM_QUESTION_TUTORIAL, {},
                                          {this, &TutorialQUI::RewardAnswered}, {.showLabel = true});
}

// A reward given before still counts the tutorial as done.
void TutorialQUI::RewardAnswered(bool success, const Json& answer, const std::string& text) {
  // After any other failure the flag stays unset, and the quiz is offered again at the next
  // launch.
  if (success || answer["result"].AsString() == "overlap") SaveCompleteTutorialData();
  if (!success) Log::Warning("<color=red>TutorialQUI>ShowResult Exception :" + text + "</color>");
}

// The object is hidden, not destroyed, so the instance slot keeps it and the next launch starts it
// over through SetStage.
void TutorialQUI::ClosePanel() {
  Object()->SetActive(false);
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

// Only the escape key brings up the question whether to leave; any other call just agrees. Labels
// and callbacks pair up by position: yes closes the quiz, no puts this handler back on the list so
// that the next escape asks again.
bool TutorialQUI::ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey) {
  if (!b_fromEscapeKey) return true;
  // The box takes an order above every open canvas, the quiz's too, so it needs no place under the quiz's canvas.
  ShowMessageBox(
      "튜토리얼을 빠져나가시겠습니까?",
      {.a_labels = {"예", "아니오"},
       .a_callbacks = {
           {this, &TutorialQUI::ClosePanel},
           {this, [this] {
              PopupListManager::GetInstance()->PushList({this, &TutorialQUI::ClosePopupPanelFromPopupListManager});
            }}}});
  return true;
}

}  // namespace Trovi
