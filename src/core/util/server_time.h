#pragma once

#include <optional>
#include <string_view>

#include "engine/base/date_time.h"

namespace Trovi {

// The game server keeps Korean time, nine hours ahead of UTC all year round, and writes its times in it without an
// offset. The app shows them as written and measures them against ServerNow, never against the phone's own clock,
// whose zone may be any.
inline constexpr engine::TimeSpan kServerZoneOffset{9, 0, 0};

// Now, as the server's clock reads.
engine::DateTime ServerNow();
// A time of a reply, in the server's zone; one that names its zone (Z or an offset) is moved into the server's.
std::optional<engine::DateTime> ParseServerTime(std::string_view text);
// That server time as the phone's clock shows the same moment.
engine::DateTime ServerToLocal(engine::DateTime serverTime);

}  // namespace Trovi
