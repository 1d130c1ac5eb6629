#pragma once

#include "net/command/api_container.h"
#include "records/battery.h"

// Play energy.
namespace Trovi::API {

struct GetBatteryStatus : Command<RequestBase, GetBatteryStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBatteryStatus};
};

}  // namespace Trovi::API
