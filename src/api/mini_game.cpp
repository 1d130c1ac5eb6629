/*
 * Handles the replies that open and close an AR game. A good SummonPibbo reply stores the session,
 * prepares the game, spends energy and changes the scene, in that order. SaveGameResult runs its
 * caller's handler and then leaves the scene or shows a notice.
 */
#include "api/mini_game.h"

#include "api/families.h"
#include "api/game_actions.h"
#include "api/needs.h"
#include "api/vip_count.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void SummonPibbo::OnReceive(const SummonPibboResponse& reply) {
  // Comes before the scene change, so the session id is already in GlobalConfig when the game
  // scene opens.
  StartARGameReceiveData(reply);
  if (auto* game = TryUse<GameHandOff>()) game->PrepareBasketball(reply);
  // Spent whenever the flag is not 0, as the start was then sent as a paid game: a flag of 2 would otherwise play free.
  if (auto* energy = TryUse<PlayEnergy>(); energy && BasketballTutorialDone()) {
    energy->Spend(PlayEnergy::Game::BasketBall);
  }
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::PibboForQuillvane_PLAYAR);
  CountBasketball(reply);
}

void SummonPibbo::OnReceiveError(const std::string& result, const std::string& message) {
  ApiContainer::OnReceiveError(result, message);
  // Only a battery refusal asks for the energy status again; other errors say nothing about the
  // batteries.
  if (auto* energy = TryUse<PlayEnergy>(); energy && result == BATTERY_NOT_CHARGING) energy->RequestStatus();
}

void SaveGameResult::OnReceive(const ResponseBase& reply) {
  CompleteMsg.CallOnce(reply);
  const auto scenes = SceneController::GetInstance();
  // The scene is read after CompleteMsg, so a handler that changes it also decides which branch
  // runs. The result "error" gets this far because IsError lets it through.
  if (scenes->_currentScene() == SCENE_GENRE::PibboForQuillvane_FINDAR) {
    scenes->ChangeScene(SCENE_GENRE::MainScene);
  } else if (reply.result != OK_ERROR) {
    ShowNotice(reply.result_text);
  }
}

void RegisterMiniGameCommands() { RegisterCommands<SummonPibbo, SaveGameResult, GetBasketballRanking, GetQuizList>(); }

}  // namespace Trovi::API
