#include "feed/module.h"

#include "feed/spread/registration.h"

namespace Trovi {

void RegisterFeedModule() {
  // One call for each sub-folder.
  RegisterSpread();
}

}  // namespace Trovi
