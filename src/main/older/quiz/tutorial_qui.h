#pragma once

#include <string>
#include <vector>

#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/easing.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class AnimationQueue;

// One panel of the quiz tutorial; its OK button, when it has one, raises OnClickBtn.
class TutorialPanelBase : public Component {
 public:
  enum class TUTORIAL_PANEL { WELCOME, CORRECT_PANEL, INCORRECT_PANEL, QUESTION_PANEL, RESULT_PANEL };

  virtual void LaunchPanel(bool b_showFlag) { Object()->SetActive(b_showFlag); }
  TUTORIAL_PANEL PanelType() const { return panelType; }
  Ref<Button> OkButton() const { return btn_ok; }

  Event<void(Ref<TutorialPanelBase>)> OnClickBtn;

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { RemoveEvent(); }
  virtual void SetInit() {}
  virtual void AddEvent();
  virtual void RemoveEvent();

  TUTORIAL_PANEL panelType = TUTORIAL_PANEL::WELCOME;
  Ref<Button> btn_ok;
};

class TutorialWelcomePanel final : public TutorialPanelBase {
 public:
  void LaunchPanel(bool b_showFlag) override;

  Event<> OnSkipTutorial;

 private:
  void SetInit() override;
  void AddEvent() override;

  Ref<AnimationQueue> aniQueue;
};

class TutorialQuestionPanel final : public TutorialPanelBase {
 public:
  int32_t CorrectAnswer() const { return i_correctAnswer; }
  void PlayEntrance(Ease titleEase, float descSeconds, Ease answerEase, float answerSeconds);

  Event<void(int)> OnClickAnswer;

 private:
  void Awake() override;
  void AddEvent() override;

  int32_t i_correctAnswer = 0;
  std::vector<Ref<Button>> a_answer;
  Ref<AnimationQueue> aniQueue;
};

class TutorialAnswerPanel final : public TutorialPanelBase {
 public:
  void LaunchPanel(bool b_showFlag) override;
  // The last right answer: the result follows by itself.
  void CompleteQuestion();
};

class TutorialResultPanel final : public TutorialPanelBase {
 public:
  Event<void(Ref<TutorialPanelBase>)> OnClickSkipBtn;

 private:
  void AddEvent() override;
  void RemoveEvent() override;
};

// A page of the list that follows the quiz; the last one's button leaves for the main scene.
class TutorialDescListItem final : public QuarnoViewListItemUGUI {
 public:
  static std::string PicturePath(int row);
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;

 private:
  void Awake() override;
};

// Introduces the app once: a welcome, a few questions retried until they are right, a reward, and a few pages.
// The questions and their answers are the template's.
class TutorialQUI final : public Component {
 public:
  static constexpr char S_SAVE_COMPLETE_TUTORIAL_KEY[] = "completeTutorial$";
  static constexpr char kTemplate[] = "ui/prefab/older/TutorialQ";
  static constexpr int kSortingOrder = 20;
  static constexpr double kResultDelay = 1.5;  // seconds from the last right answer to the result

  static Ref<TutorialQUI> GetInstance();
  static bool IsCompleteTutorial();
  static void ResetCompleteTutorialData();
  void SaveCompleteTutorialData();

  void LaunchPanel(bool b_showFlag);
  void StartFromDescriptionList() { LaunchPanel(false); }
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);

  int32_t QuestionCursor() const { return i_questionCursor; }

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void SetStage();
  void StartQuestion(bool b_retry);
  void OnAnswer(int i_selectedAnswer);
  void NextQuestion();
  void RetryQuestion();
  void CompleteQuestion();
  void ShowResult();
  void RewardAnswered(bool success, const Json& answer, const std::string& text);
  void ClosePanel();
  void HideAnswers();
  void OnClickOKPanel(Ref<TutorialPanelBase> panel);
  void OnSkipWelcome();
  void OnClickCorrect(Ref<TutorialPanelBase> panel);
  void OnClickIncorrect(Ref<TutorialPanelBase> panel);
  void OnClickResult(Ref<TutorialPanelBase> panel);
  void OnClickResultSkip(Ref<TutorialPanelBase> panel);
  void ShowDescriptionList();

  Ref<TutorialWelcomePanel> welcomePanel;
  Ref<TutorialAnswerPanel> correctPanel;
  Ref<TutorialAnswerPanel> incorrectPanel;
  Ref<SceneObject> obj_questionContainer;
  std::vector<Ref<TutorialQuestionPanel>> a_questionPanels;
  Ref<TutorialResultPanel> resultPanel;
  int32_t i_questionCursor = 0;
  Ref<TutorialQuestionPanel> activeQuestionPanel;
  Ease showTitleTweenType = Ease::OutBack;
  Ease showAnswerTweenType = Ease::OutBack;
  float f_showTtileTweenTime = 0.4f;
  float f_showAnswerTweenTime = 0.35f;
};

}  // namespace Trovi
