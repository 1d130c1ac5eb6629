#include "social/pages/registration.h"

namespace Trovi {

void RegisterOlderPages() {}

}  // namespace Trovi
