#pragma once

namespace Trovi {

// The mileage panel and gauge, and their gallery entries.
void RegisterMileagePanel();

}  // namespace Trovi
