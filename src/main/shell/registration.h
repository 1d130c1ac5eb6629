#pragma once

namespace Trovi {

// The shell's components, and what the back key needs of it.
void RegisterMainShell();

}  // namespace Trovi
