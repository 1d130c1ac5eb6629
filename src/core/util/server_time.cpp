/*
 * Moves times between UTC, the server's zone and the phone's by one fixed offset.
 */
#include "core/util/server_time.h"

namespace Trovi {

using engine::DateTime;

DateTime ServerNow() { return DateTime::UtcNow() + kServerZoneOffset; }

std::optional<DateTime> ParseServerTime(std::string_view text) {
  const auto utc = DateTime::ParseUtc(text, kServerZoneOffset);
  if (!utc) return std::nullopt;
  // Back from UTC: "09:00" parses as 00:00 and returns as 09:00.
  return *utc + kServerZoneOffset;
}

DateTime ServerToLocal(DateTime serverTime) { return (serverTime - kServerZoneOffset).ToLocalTime(); }

}  // namespace Trovi
