#include "ar_games/hand_off.h"

#include <memory>

#include "api/needs.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "engine/base/log.h"

namespace Trovi {
namespace {

// What the start commands' own reply handlers hand to the games.
struct GamesHandOff final : API::GameHandOff {
  void PrepareTokenFinding(const std::string& miningSessionId) override {
    FindingTokenManager::SetMiningToken(false, miningSessionId, "");
  }
  // Basketball's shared data is written by its own start once that game is here.
  void PrepareBasketball(const API::SummonPibboResponse& /*reply*/) override {
    Log::Warning("The basketball game is not built: its start data is dropped");
  }
};

}  // namespace

void ProvideGameHandOff() { Provide<API::GameHandOff>(std::make_shared<GamesHandOff>()); }

}  // namespace Trovi
