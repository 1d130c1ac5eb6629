#pragma once

#include "net/command/api_container.h"
#include "records/battery.h"

// Play energy.
namespace Trovi::API {

// ErrorMsg hears a reply that could not be read, or never came, as it hears a refusal: without it a first status that
// failed would leave the battery manager's count a blank 0, offering to sell batteries the player holds.
struct GetBatteryStatus : CommandWithError<RequestBase, GetBatteryStatusResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetBatteryStatus};

 protected:
  void OnAbort() override { ErrorMsg.CallOnce("", ""); }
};

}  // namespace Trovi::API
