#pragma once

#include <vector>

#include "ar_games/token_finding/finding_token_manager.h"
#include "engine/base/subscription.h"

namespace Trovi {

// One stage of the game. The manager steps only the playing state each frame.
class FindingTokenManager::FindingTokenSceneStateBase : public Tracked {
 public:
  explicit FindingTokenSceneStateBase(FindingTokenManager& manager) : _manager(manager) {}
  virtual ~FindingTokenSceneStateBase() = default;
  virtual void Enter() {}
  virtual void Update() {}
  virtual void Exit() {}

 protected:
  FindingTokenManager& _manager;
};

// The help panel until the mascot is summoned, then the start panel, then three seconds of "Ready".
class FindingTokenManager::StartState final : public FindingTokenSceneStateBase {
 public:
  enum class StartSubState { None = 0, Notice = 1, Ready = 2 };

  using FindingTokenSceneStateBase::FindingTokenSceneStateBase;
  void Enter() override;
  void Exit() override;
  void ChangeState(StartSubState state);
  StartSubState CurrentSubState() const { return _currentSubState; }
  void SummonPibbo();
  Routine StartGame();

 private:
  void EnterSubState(StartSubState state);
  void ExitSubState(StartSubState state);

  StartSubState _currentSubState = StartSubState::None;
  Subscription _subscriptions;
};

// The search: the countdown, the portals, a tap's walk and, on a lucky one, the quiz.
class FindingTokenManager::PlayingState final : public FindingTokenSceneStateBase {
 public:
  enum class PlayingSubState { None = 0, FindingToken = 1, OpenPortal = 2 };

  using FindingTokenSceneStateBase::FindingTokenSceneStateBase;
  void Enter() override;
  void Update() override;
  void ChangeState(PlayingSubState state);
  PlayingSubState CurrentSubState = PlayingSubState::None;
  Routine OpenPortal(bool succeeded, Ref<BlackHoleTrovi> blackhole);
  void RequestQuiz();
  void CompleteCouponListLoad(const API::GetQuizListResponse& reply);
  const std::vector<API::GetQuizListResponse::Data>& QuizList() const { return _quizList; }

 private:
  void EnterSubState(PlayingSubState state);

  std::vector<API::GetQuizListResponse::Data> _quizList;
  int _selectedQuizIndex = 0;
};

// Time is up: the portals go and the failed record is sent.
class FindingTokenManager::EndState final : public FindingTokenSceneStateBase {
 public:
  using FindingTokenSceneStateBase::FindingTokenSceneStateBase;
  void Enter() override;
};

}  // namespace Trovi
