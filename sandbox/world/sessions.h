#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// Logs the member in, displacing their sessions on other devices, and gives the "data" of a login reply. A session
// that a registration opened says so.
Json OpenSession(World& world, Json& member, const std::string& device, bool sign_up = false);
// Whether the session is the one that its member's registration opened.
bool OpenedBySignUp(World& world, const std::string& session_id);
void EndSessions(World& world, const Json& member);
// Refuses with "not_login" for an unknown or expired session and with "login_changing" for a displaced one.
Json& MemberOfSession(World& world, const std::string& session_id);

// A phone's push token, registered by a session: that session alone is then reached through it.
void SetSessionPushToken(World& world, const std::string& session_id, const std::string& token);
// The member of the live session that registered the token, or null.
Json* MemberOfPushToken(World& world, const std::string& token);

}  // namespace sandbox
