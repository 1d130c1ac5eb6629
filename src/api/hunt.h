#pragma once

#include "api/hunt_start.h"
#include "net/command/api_container.h"
#include "records/hunt.h"

// Monsters on the map, on the belt and of the day, and the hunts for them. The starts are sent once, as orders: the
// server charges a start it has taken, so one sent again after a lost answer would spend the batteries twice.
namespace Trovi::API {

struct GetBeltData : ApiContainer<GetBeltDataRequest, GetBeltDataResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBeltData, .progressBar = true};
};

struct RandomMonsterBeltList : Command<RequestBase, RandomMonsterBeltListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RandomMonsterBeltList, .progressBar = true};
};

// Its next error result runs ErrorCallBackMsg, after the notice, with nothing of the result.
struct StartDailyMonster : HuntStart<StartDailyMonsterRequset, StartDailyMonsterResponse, Command> {
  static constexpr Info kInfo{
      .type = API_TYPE::StartDailyMonster, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};

  using ErrorCallBack = Action;
  Handlers<> ErrorCallBackMsg;

 protected:
  void OnReceiveError(const std::string& result, const std::string& message) override;
};

struct FinishedDailyMonster : Command<FinishedDailyMonsterRequest, FinishedDailyMonsterResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FinishedDailyMonster, .progressBar = true};
};

struct GetHuntInfo : Command<GetHuntInfoRequest, GetHuntInfoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetHuntInfo, .progressBar = true};
};

struct GetBonusLP : Command<RequestBase, GetBonusLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBonusLP, .progressBar = true};
};

struct GetRandomMonster : HuntStart<GetRandomMonsterRequest, GetRandomMonsterResponse> {
  static constexpr Info kInfo{
      .type = API_TYPE::GetRandomMonster, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
  static constexpr std::string_view MONSTER_EMPTY_ERROR = "monster_empty";  // the only result that reaches ErrorMsg

 protected:
  void OnReceiveError(const std::string& result, const std::string& message) override;
};

struct FinishedHunting : Command<FinishedHuntingRequset> {
  static constexpr Info kInfo{.type = API_TYPE::FinishedHunting, .progressBar = true};
};

// Type 1 is the paid respawn, an order, which spends points; any other only lists the member's monsters.
struct RenewalMonsterPosition : Command<RenewalMonsterPositionRequest, RenewalMonsterPositionResponse> {
  static constexpr char RESPAWN_UNSURE[] =
      "응답이 늦어 몬스터 재소환 여부를 확인하지 못했습니다.\n보유 포인트와 지도의 몬스터를 확인한 뒤\n필요하면 다시 "
      "시도해 주세요.";
  static constexpr Info kInfo{.type = API_TYPE::RenewalMonsterPosition, .unsureNotice = RESPAWN_UNSURE};

 protected:
  bool Spends() override { return IsOrder(); }
  bool IsOrder() override { return RequestData().type == 1; }
};

struct StartMonsterHunt : HuntStart<StartMonsterHuntRequest, StartMonsterHuntResponse> {
  static constexpr Info kInfo{
      .type = API_TYPE::StartMonsterHunt, .progressBar = true, .order = true, .unsureNotice = START_UNSURE};
};

struct FinishMonsterHunt : Command<FinishMonsterHuntRequset, FinishMonsterHuntResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FinishMonsterHunt, .progressBar = true};
};

}  // namespace Trovi::API
