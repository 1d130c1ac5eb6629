/*
 * Registers the feeds by calling five registration functions in turn; a feature left out of these
 * calls registers nothing through this module.
 */
#include "feed/module.h"

#include "feed/comments/registration.h"
#include "feed/full_screen/registration.h"
#include "feed/leaflet/registration.h"
#include "feed/player/registration.h"
#include "feed/spread/registration.h"

namespace Trovi {

void RegisterFeedModule() {
  // One call for each sub-folder.
  RegisterPlayers();
  RegisterFullScreenFeed();
  RegisterComments();
  RegisterLeafletPanels();
  RegisterSpread();
}

}  // namespace Trovi
