#include "social/hashtag/registration.h"

#include "engine/scene/gallery.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/search_manager.h"

namespace Trovi {

void RegisterHashtags() { RegisterComponents<SearchManager, PopularityHashTagManager>(); }

}  // namespace Trovi
