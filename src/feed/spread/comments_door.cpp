#include "feed/spread/comments_door.h"

#include "core/popup/notices.h"

namespace Trovi {

void OpenComments(int, IUIMyPageVideoListItem&) { NotBuilt("comments"); }

}  // namespace Trovi
