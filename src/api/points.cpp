/*
 * Stores the balance from a point reply in PlayerInfo and registers the point commands.
 */
#include "api/points.h"

#include "api/families.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void GetMyLeafletPoint::OnReceive(const GetMyLeafletPointResponse& reply) {
  // Tests whether parsing succeeded, not the value, so "0" is stored while unreadable text leaves
  // the old balance alone.
  if (const auto points = ParseInt<uint64_t>(reply.leaflet_point)) {
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(*points);
  } else {
    Log::Error("The point balance in the reply is not a number");
  }
}

void RegisterPointsCommands() {
  RegisterCommands<CreatePaymentBarcode, GetLpointHistoryList, GetMyLeafletPoint, ChargeLpointByCpCode, GetTokenKRW>();
}

}  // namespace Trovi::API
