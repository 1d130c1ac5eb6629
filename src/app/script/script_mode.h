#pragma once

namespace Trovi {

// With TROVI_SCRIPT naming a file, the app plays its steps once the home page is up, one a line, and prints a mark for
// each, so that a test in another process can walk it to a moment and kill it there:
//
//   tap PATH          waits for the active button or toggle at PATH (names joined by '/') and presses it
//   type PATH TEXT    waits for the active input field at PATH and gives it TEXT
//   wait PATH         waits for an active object at PATH
//   expect PATH TEXT  waits until the visible texts below PATH hold TEXT
//   shot FILE         saves what the window shows as a PNG
//   open NAME         opens the home page's screen of that name in the gallery, for one that has no door of its own
//   close PATH        presses the button at PATH if it comes within a few seconds, as a player closes an advert
//
// A PATH in double quotes is a visible text instead, the topmost that shows the whole of it; a tap on it is a finger on
// the screen there, which whatever covers the text takes. "TEXT"/NAMES is the object at NAMES in the nearest of the
// text's ancestors that holds one, as a cell's button beside its title. Each step marks "step N" once done; a step that
// cannot be done marks "step N failed: ...", with what the screen shows, and ends the script. The app stays up after
// the last step, marked "script-done". A player never sees it.
void StartScriptIfAsked();

}  // namespace Trovi
