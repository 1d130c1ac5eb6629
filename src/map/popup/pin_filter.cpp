#include "map/popup/pin_filter.h"

#include <array>

#include "records/map.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using Events = API::GetAllStoreEventDatasResponse;

// Rows by filter, columns by pin list from MONSTER_TYPE to RANDOM_TOKEN_TYPE. User token spots are made into the token
// list, so their own list is shown only where everything is.
constexpr std::array<std::array<bool, 7>, 5> kShown{{
    //  event monster  summoned  token  store  user token  boss  airdrop
    {{true, true, true, true, true, true, true}},        // TOTAL_TYPE
    {{false, true, false, false, false, true, false}},   // MONSTER_TYPE
    {{false, false, false, false, false, true, true}},   // TOKEN_TYPE
    {{true, false, true, true, false, true, false}},     // EVENT_TYPE
    {{false, false, false, false, false, true, false}},  // SELECT_EVENT_TYPE
}};

}  // namespace

bool IsShownBy(PinFilter filter, MapPinBase::PIN_TYPE list) {
  if (list == CHAR_TYPE) return true;
  const auto row = static_cast<size_t>(filter);
  const auto column = static_cast<size_t>(list) - 1;
  return row < kShown.size() && column < kShown[row].size() && kShown[row][column];
}

MapPinBase::PIN_TYPE PinTypeOfEvent(std::string_view eventType) {
  if (eventType == Events::OBJECT_TOKEN) return STORE_TOKEN_TYPE;
  if (eventType == Events::AR_TOKEN) return TOKEN_TYPE;
  if (eventType == Events::MONSTER) return MONSTER_TYPE;
  if (eventType == Events::BOSS_MONSTER) return BOSS_TYPE;
  return MAX_TYPE;
}

}  // namespace Trovi
