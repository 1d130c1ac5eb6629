#pragma once

namespace Trovi {

// The spread page, its lists and items, the heart, the record button and the video widget they play in.
void RegisterSpread();

}  // namespace Trovi
