#pragma once

#include <string>

#include "engine/base/date_time.h"
#include "platform/prelude.h"

namespace Trovi {

// "1일2시간30초": only the parts above zero, so no time at all is the empty text.
std::string DurationText(TimeSpan span);

}  // namespace Trovi
