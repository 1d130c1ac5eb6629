/*
 * Starts token mining at random and fixed spots and takes in the results. A random start does
 * everything itself: it unseals the session, hands it to the game, changes the scene and spends
 * energy. A fixed start leaves the session and the scene to its CompleteMsg handler. Both count
 * the mining last and, when refused for lack of battery, ask for the energy status again.
 */
#include "api/mining.h"

#include "api/account.h"
#include "api/families.h"
#include "api/needs.h"
#include "api/vip_count.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "engine/base/per_run.h"
#include "net/command/register_commands.h"
#include "net/request_cipher.h"

namespace Trovi::API {
namespace {

constexpr uint8_t kWalletTutorial = 6;

// The wallet tutorial ends with the first token game.
void FinishWalletTutorial(uint8_t& done) {
  if (done != 0) return;
  done = 1;
  auto& api = GetApi<SetTutorialStatus>();
  api.RequestData().tutorial_type = kWalletTutorial;
  api.RequestData().status = "COMPLETE";
  api.Request();
}

void RefreshEnergy() {
  if (auto* energy = TryUse<PlayEnergy>()) energy->RequestStatus();
}

}  // namespace

// Decrypts first and then parses the plain text as JSON; either step can throw, and nothing is
// caught here.
MiningSessionData ReadMiningSession(std::string_view sealed) {
  return FromJson<MiningSessionData>(Json::Parse(RequestCipher::DecryptVideoURL(sealed)));
}

void RandomTokenMiningStart::OnReceive(const RandomTokenMiningStartResponse& reply) {
  // Read before anything else, so a session that cannot be read throws before the scene changes or
  // energy is spent.
  const auto session = ReadMiningSession(reply.data);
  if (auto* game = TryUse<GameHandOff>()) game->PrepareTokenFinding(session.mining_session_id);
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::PibboForQuillvane_FINDAR);

  // Must stay a reference: through it FinishWalletTutorial writes to the player's record, and a
  // copy would lose the mark and send the tutorial status again at the next start.
  auto& tutorials = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
  FinishWalletTutorial(tutorials.wallet);
  // A tutorial done or skipped may be any byte but 0, and the start then went as a paid one (`tutorial_flag` 0).
  if (auto* energy = TryUse<PlayEnergy>(); energy && tutorials.ar_token != 0)
    energy->Spend(PlayEnergy::Game::FindingToken);
  CountMining(reply);
}

void RandomTokenMiningStart::OnReceiveError(const std::string& result, const std::string& message) {
  ApiContainer::OnReceiveError(result, message);
  // Runs for every error result that gets here, not only for the battery one.
  ErrorMsg.CallOnce();
  if (result == BATTERY_ERROR) RefreshEnergy();
}

void FixedTokenMiningStart::RequestForPin(uint64_t spotIdx, uint64_t storeNo, uint64_t eventIdx) {
  FixedTokenMiningStartRequest& request = RequestData();
  request.spot_idx = spotIdx;
  request.st_no = storeNo;
  request.evt_idx = eventIdx;
  request.tk_prd_idx = request.st_prd_idx = 0;
  Request();
}

void FixedTokenMiningStart::OnReceive(const FixedTokenMiningStartResponse& reply) {
  // Passes the reply on with its data still sealed; the handler can open it with
  // ReadMiningSession.
  CompleteMsg.CallOnce(reply);
  CountMining(reply);
}

void FixedTokenMiningStart::OnReceiveError(const std::string& result, const std::string& message) {
  // Calls ApiDataBase by name, which bypasses any override in the Command base between them.
  ApiDataBase::OnReceiveError(result, message);
  ErrorMsg.CallOnce();
  if (result == BATTERY_ERROR) RefreshEnergy();
}

void FixedTokenMiningResult::OnReceive(const FixedTokenMiningResultResponse& reply) {
  PlayerInfo::GetInstnace()->SetTokenCount(reply.symbol, reply.mb_token_count);
  CompleteMsg.CallOnce(reply);
}

void RegisterMiningCommands() {
  RegisterCommands<RandomTokenMiningStart, FixedTokenMiningStart, RandomTokenMiningResult, FixedTokenMiningResult>();
}

}  // namespace Trovi::API
