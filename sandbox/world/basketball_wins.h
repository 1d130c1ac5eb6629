#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// The basketball games that a member won under the session the server gave them, each until it has given its
// coupon-book piece: the member's "basketball_wins".
void KeepBasketballWin(Json& member, const std::string& session);
bool WonBasketball(const Json& member, const std::string& session);
void ForgetBasketballWin(Json& member, const std::string& session);

}  // namespace sandbox
