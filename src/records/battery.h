#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

struct GetBatteryStatusResponse : ResponseBase {
  uint32_t battery_quantity = 0;   // at most 10
  uint32_t charging_time = 0;      // seconds for one battery
  std::string event_flag;          // "true" while play is free
  uint32_t total_charge_time = 0;  // seconds until all are charged
  int32_t today_battery_buy_count = 0;
};
BOOST_DESCRIBE_STRUCT(GetBatteryStatusResponse, (ResponseBase),
                      (battery_quantity, charging_time, event_flag, total_charge_time, today_battery_buy_count))

}  // namespace Trovi::API
