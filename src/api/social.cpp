/*
 * Registers the social commands and adds one follow-up to the reply about the player's own
 * followers.
 */
#include "api/social.h"

#include "api/families.h"
#include "api/needs.h"
#include "engine/base/per_run.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void MyFollowers::OnReceive(const MyFollowersResponse& reply) {
  CompleteMsg.CallOnce(reply);
  // Comes after the caller's handler, and is skipped while nothing provides MainScreen.
  if (auto* screen = TryUse<MainScreen>()) screen->RequestAllMissionStatus();
}

void RegisterSocialCommands() {
  RegisterCommands<FollowUser, UnFollowUser, UsersFollowers, UsersFollowings, MyFollowers, MyFollowing, UsersProfile,
                   RetrieveUsers, SetFollow, GetFollowingList, GetFollowerList>();
}

}  // namespace Trovi::API
