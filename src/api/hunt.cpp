/*
 * Adds what two of the hunt starts do after an error result and registers the eleven hunt
 * commands.
 */
#include "api/hunt.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void StartDailyMonster::OnReceiveError(const std::string& result, const std::string& message) {
  ApiDataBase::OnReceiveError(result, message);
  ErrorCallBackMsg.CallOnce();
}

void GetRandomMonster::OnReceiveError(const std::string& result, const std::string& message) {
  ApiDataBase::OnReceiveError(result, message);
  // Any other result leaves the handlers uncalled, so they stay set for a later monster_empty.
  if (result == MONSTER_EMPTY_ERROR) ErrorMsg.CallOnce(result, message);
}

void RegisterHuntCommands() {
  RegisterCommands<GetBeltData, RandomMonsterBeltList, StartDailyMonster, FinishedDailyMonster, GetHuntInfo, GetBonusLP,
                   GetRandomMonster, FinishedHunting, RenewalMonsterPosition, StartMonsterHunt, FinishMonsterHunt>();
}

}  // namespace Trovi::API
