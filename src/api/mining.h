#pragma once

#include "net/command/api_container.h"
#include "records/mining.h"

// Token mining, at random spots and at fixed ones.
namespace Trovi::API {

// The session of a start reply, from its sealed `data`. Throws CipherError or JsonError when it does not read.
MiningSessionData ReadMiningSession(std::string_view sealed);

// A good reply hands the session to the token-finding game, opens its scene and spends the batteries.
struct RandomTokenMiningStart : ApiContainer<RandomTokenMiningStartRequest, RandomTokenMiningStartResponse> {
  // Sent once: the server cannot tell a resent start from a new one and would spend the batteries again.
  static constexpr Info kInfo{
      .type = API_TYPE::RandomTokenMiningStart, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
  static constexpr std::string_view BATTERY_ERROR = "battery_not_charging";

  using Data = MiningSessionData;
  // Runs after the notice of the next error result.
  using ErrorCallBack = Action;
  Handlers<> ErrorMsg;

 protected:
  void OnReceive(const RandomTokenMiningStartResponse& reply) override;
  void OnReceiveError(const std::string& result, const std::string& message) override;
};

// The caller deciphers the session and opens the game.
struct FixedTokenMiningStart : Command<FixedTokenMiningStartRequest, FixedTokenMiningStartResponse> {
  // Sent once: the server cannot tell a resent start from a new one and would spend the batteries again.
  static constexpr Info kInfo{
      .type = API_TYPE::FixedTokenMiningStart, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
  static constexpr std::string_view BATTERY_ERROR = "battery_not_charging";
  // Runs after the notice of the next error result.
  using ErrorCallBack = Action;
  Handlers<> ErrorMsg;

  // Starts at a fixed pin. The record outlives a request, so the ids of an earlier store product are cleared: the
  // server would otherwise credit this pin's game to that product.
  void RequestForPin(uint64_t spotIdx, uint64_t storeNo, uint64_t eventIdx);

 protected:
  void OnReceive(const FixedTokenMiningStartResponse& reply) override;
  void OnReceiveError(const std::string& result, const std::string& message) override;
};

struct RandomTokenMiningResult : Command<RandomTokenMiningResultRequest, RandomTokenMiningResultResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RandomTokenMiningResult};
};

// The player's token count is up to date by the time CompleteMsg runs.
struct FixedTokenMiningResult : Command<FixedTokenMiningResultRequest, FixedTokenMiningResultResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FixedTokenMiningResult};

 protected:
  void OnReceive(const FixedTokenMiningResultResponse& reply) override;
};

}  // namespace Trovi::API
