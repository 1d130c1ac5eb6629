#pragma once

namespace Trovi {

// Inviting contacts and the histories.
void RegisterInvitations();

}  // namespace Trovi
