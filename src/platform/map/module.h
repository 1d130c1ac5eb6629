#pragma once

namespace platform {

// Lets templates use SlippyMap and MapAttribution.
void RegisterMapModule();

}  // namespace platform
