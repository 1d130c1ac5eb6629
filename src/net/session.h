#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/http.h"
#include "platform/prelude.h"

// Who is asking, as both request paths tell it to the server.
namespace Trovi::Session {

// The signed-in member's session id; empty when nobody is. The login cache sets it.
const std::string& Id();
// Also forgets the session of a login made through DataModule, which would otherwise outrank this one.
void SetId(std::string id);
// The session of a login made through DataModule, or else the one above.
const std::string& SecondPathId();
void SetSecondPathId(std::string id);

// The session cookie, or nothing for an empty id.
std::vector<HttpHeader> CookieHeaders(const std::string& sessionId);
// The cookie, then Platform, DeviceID and ClientVerInfo.
std::vector<HttpHeader> IdentityHeaders(const std::string& sessionId);

// The start of a server's answer, fit for a log: members that may hold a credential are starred out, even where the
// text is cut short or is not JSON at all.
std::string MaskCredentials(std::string_view answer);

}  // namespace Trovi::Session
