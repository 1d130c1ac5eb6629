#pragma once

namespace Trovi {

// Random boxes and raffles, rewarded adverts and offers, the point history and promotion codes.
void RegisterBoxes();

}  // namespace Trovi
