#pragma once

namespace Trovi {

// The member's own screens: settings, profile, announcements, account changes and withdrawal.
void RegisterAccountScreens();

}  // namespace Trovi
