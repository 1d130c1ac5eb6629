#pragma once

#include <cstdint>
#include <string_view>

#include "map/pins/map_pin_base.h"

namespace Trovi {

// The map popup's filters, in the order of their toggles; a chosen event is not a toggle.
enum class PinFilter { TOTAL_TYPE, MONSTER_TYPE, TOKEN_TYPE, EVENT_TYPE, SELECT_EVENT_TYPE, MAX_TYPE };

// Whether a filter shows the pins of that list. The player's own pin is always shown, and bosses under every filter.
bool IsShownBy(PinFilter filter, MapPinBase::PIN_TYPE list);

// The pins that stand for a store event of that `event_type`; MAX_TYPE for a kind that has none.
MapPinBase::PIN_TYPE PinTypeOfEvent(std::string_view eventType);

}  // namespace Trovi
