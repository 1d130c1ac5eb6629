#include "social/module.h"

#include "social/hashtag/registration.h"
#include "social/invite/registration.h"
#include "social/pages/registration.h"
#include "social/profile/registration.h"

namespace Trovi {

void RegisterSocialModule() {
  // One call for each sub-folder.
  RegisterProfiles();
  RegisterHashtags();
  RegisterOlderPages();
  RegisterInvitations();
}

}  // namespace Trovi
