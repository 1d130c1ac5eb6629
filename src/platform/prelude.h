#pragma once

namespace engine {}
namespace platform {}

// The app's code names engine and platform types without their namespaces.
namespace Trovi {
using namespace engine;
using namespace platform;
}  // namespace Trovi

namespace Quarno {
using namespace Trovi;
}  // namespace Quarno
