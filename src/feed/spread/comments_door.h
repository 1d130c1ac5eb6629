#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class IUIMyPageVideoListItem;

// Opens the comments of a video over the row that shows it.
void OpenComments(int videoIdx, IUIMyPageVideoListItem& item);

}  // namespace Trovi
