#pragma once

#include <optional>
#include <string>

#include "boost/describe.hpp"
#include "records/mining.h"

namespace Trovi {

// What the second token-finding game is handed and what it reports, kept for the whole run.
class TokenFindDataManager {
 public:
  struct TokenFindShardData {
    float PlayTime = 60;
    float CouponProbability = 1.0f;
    bool IsCloseMiningToken = false;
    std::optional<std::string> MiningSessionID;
    std::optional<std::string> MiningSpotID;
  };
  // The result record: four strings, null until set.
  struct TokenMiningData {
    std::optional<std::string> mining_session_id;
    std::optional<std::string> random_box_result;
    std::optional<std::string> quiz_id;
    std::optional<std::string> quiz_answer;
  };

  static TokenFindShardData& SharedData();
  static TokenMiningData& MiningData();

  static void SetMiningToken(bool isCloseMining, std::string ssessionID, std::string spotID);
  // Fills MiningData and gives it enciphered, as the result commands' `data` carries it.
  static std::string SealResult(const std::string& randomBoxResult, const std::string& quizId,
                                const std::string& quizAnswer);
  // The player gives up: a failure goes out, and the main scene follows once the server has it.
  static void ClickBackButton();
  static void CompleteGetTokenMiningResult(const API::FixedTokenMiningResultResponse& response);
};

BOOST_DESCRIBE_STRUCT(TokenFindDataManager::TokenMiningData, (),
                      (mining_session_id, random_box_result, quiz_id, quiz_answer))

}  // namespace Trovi
