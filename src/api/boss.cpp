/*
 * Registers the boss event list, ranking, game start and game finish commands together.
 */
#include "api/boss.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void RegisterBossCommands() {
  RegisterCommands<GetBossEventList, GetBossEventRankList, StartBossEventGame, FinishedBossEventGame>();
}

}  // namespace Trovi::API
