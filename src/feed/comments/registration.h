#pragma once

namespace Trovi {

// The comment popup and its rows, and their gallery entries.
void RegisterComments();

}  // namespace Trovi
