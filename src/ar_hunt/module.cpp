#include "ar_hunt/module.h"

namespace Trovi {

void RegisterArHuntModule() {
  // One line for each folder.
}

}  // namespace Trovi
