#pragma once

namespace Trovi {

// Registers the components and gallery entries of the members' pages, follows, hashtags and invitations.
void RegisterSocialModule();

}  // namespace Trovi
