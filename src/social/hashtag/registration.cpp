#include "social/hashtag/registration.h"

namespace Trovi {

void RegisterHashtags() {}

}  // namespace Trovi
