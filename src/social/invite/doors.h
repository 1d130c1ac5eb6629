#pragma once

#include <string>

#include "platform/prelude.h"

namespace Trovi {

// The invitation page that an event banner's "invitation_page" link and the older friend search open.
void OpenInvitationPage();

// Another member's page of the older screens, opened on that member number; `hidden` is told once when it closes.
void OpenFriendPage(const std::string& mbNo, Action hidden = nullptr);

}  // namespace Trovi
