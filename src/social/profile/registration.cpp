#include "social/profile/registration.h"

namespace Trovi {

void RegisterProfiles() {}

}  // namespace Trovi
