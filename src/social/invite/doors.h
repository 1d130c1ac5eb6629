#pragma once

namespace Trovi {

// The invitation page that an event banner's "invitation_page" link and the older friend search open.
void OpenInvitationPage();

}  // namespace Trovi
