#include "social/invite/registration.h"

namespace Trovi {

void RegisterInvitations() {}

}  // namespace Trovi
