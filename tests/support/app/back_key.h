#pragma once

#include <functional>
#include <vector>

#include "support/app/app_rig.h"

namespace Trovi {

// A popup, by its template's name, and how a test opens it.
struct PopupOpening {
  const char* popup;
  std::function<void()> open;
};

// Opens each popup in turn and presses the back key once: the popup must close, and the key must go no further (over
// the home page it would ask whether to quit). A popup whose own Show left it off the back-key stack stays open.
void ExpectTheBackKeyClosesEach(AppRig& rig, const std::vector<PopupOpening>& openings);

}  // namespace Trovi
