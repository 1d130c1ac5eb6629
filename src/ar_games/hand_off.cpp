#include "ar_games/hand_off.h"

#include <memory>

#include "api/needs.h"
#include "ar_games/basketball/basketball_data_manager.h"
#include "ar_games/token_finding/finding_token_manager.h"

namespace Trovi {
namespace {

// What the start commands' own reply handlers hand to the games.
struct GamesHandOff final : API::GameHandOff {
  void PrepareTokenFinding(const std::string& miningSessionId) override {
    FindingTokenManager::SetMiningToken(false, miningSessionId, "");
  }
  void PrepareBasketball(const API::SummonPibboResponse& reply) override { BasketBallDataManager::Prepare(reply); }
};

}  // namespace

void ProvideGameHandOff() { Provide<API::GameHandOff>(std::make_shared<GamesHandOff>()); }

}  // namespace Trovi
