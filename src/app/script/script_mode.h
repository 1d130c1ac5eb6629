#pragma once

namespace Trovi {

// With TROVI_SCRIPT naming a file, the app plays its steps once the home page is up, one a line, and prints a mark for
// each, so that a test in another process can walk it to a moment and kill it there:
//
//   tap PATH          waits for the active button or toggle at PATH (names joined by '/') and presses it
//   type PATH TEXT    waits for the active input field at PATH and gives it TEXT
//   wait PATH         waits for an active object at PATH
//   expect PATH TEXT  waits until the visible texts below PATH hold TEXT
//   show PATH         marks "shown PATH TEXT": the visible texts below PATH, joined by " | "
//   mark NAME         marks NAME
//
// Each step marks "step N" once done; a step that cannot be done marks "script-error ..." and ends the script. The
// app stays up after the last step. A player never sees it.
void StartScriptIfAsked();

}  // namespace Trovi
