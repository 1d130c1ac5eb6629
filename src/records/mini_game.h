/*
 * Describes the form and replies of mini game calls: a request whose reply sets up one game
 * session, a ranking reply and a quiz reply. The two list replies nest their rows as types of
 * their own, and each nested type needs its own description as well as the outer record's.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct SummonPibboRequest : RequestBase {
  uint8_t tutorial_flag = 0;
};
// The order of this list is the order of posting: api_code and return_type from the base, then
// tutorial_flag.
BOOST_DESCRIBE_STRUCT(SummonPibboRequest, (RequestBase), (tutorial_flag))

struct SummonPibboResponse : VipResponse {
  // Three named numbers and not an array, so a further level needs a field here and an entry in
  // the description list.
  struct LevelData {
    int32_t level1 = 0;
    int32_t level2 = 0;
    int32_t level3 = 0;
  };

  std::string game_type;
  std::string game_session_id;
  int32_t haveLeafletPoint = 0;
  int32_t limit_time = 0;
  int32_t target_score = 0;
  LevelData level_data;
};
BOOST_DESCRIBE_STRUCT(SummonPibboResponse::LevelData, (), (level1, level2, level3))
BOOST_DESCRIBE_STRUCT(SummonPibboResponse, (VipResponse),
                      (game_type, game_session_id, haveLeafletPoint, limit_time, target_score, level_data))

struct GetBasketballRankingResponse : ResponseBase {
  struct RankingData {
    int32_t ranking = 0;
    std::string mb_id;
    std::string mb_nick;
    int32_t score = 0;
  };
  using MyRankingData = RankingData;

  std::string round;
  std::vector<RankingData> ranking_data;
  // A single row of the same type as the list's, so one description serves both. It exists even
  // when ranking_data is empty, and in a record not yet filled its ranking is 0.
  MyRankingData my_ranking_data;
  std::string start_date;
  std::string end_date;
};
BOOST_DESCRIBE_STRUCT(GetBasketballRankingResponse::RankingData, (), (ranking, mb_id, mb_nick, score))
BOOST_DESCRIBE_STRUCT(GetBasketballRankingResponse, (ResponseBase),
                      (round, ranking_data, my_ranking_data, start_date, end_date))

struct GetQuizListResponse : ResponseBase {
  struct ChoiceData {
    // The choice carries its own number, so its position in the vector need not match it.
    uint8_t number = 0;
    std::string answer;
  };
  struct Data {
    uint64_t quiz_id = 0;
    uint8_t quiz_type = 0;
    std::string question;
    std::vector<ChoiceData> choice;
  };

  std::vector<Data> data;
};
BOOST_DESCRIBE_STRUCT(GetQuizListResponse::ChoiceData, (), (number, answer))
BOOST_DESCRIBE_STRUCT(GetQuizListResponse::Data, (), (quiz_id, quiz_type, question, choice))
BOOST_DESCRIBE_STRUCT(GetQuizListResponse, (ResponseBase), (data))

}  // namespace Trovi::API
