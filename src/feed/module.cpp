#include "feed/module.h"

#include "feed/leaflet/registration.h"
#include "feed/spread/registration.h"

namespace Trovi {

void RegisterFeedModule() {
  // One call for each sub-folder.
  RegisterLeafletPanels();
  RegisterSpread();
}

}  // namespace Trovi
