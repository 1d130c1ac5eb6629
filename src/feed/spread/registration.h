#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class UISpreadPage;

// The spread page, its lists and items, the heart, the record button and the video widget they play in.
void RegisterSpread();
// The same components without the gallery's entries, for a feature that uses the video widget.
void RegisterSpreadComponents();

// The page belongs to the bar-based main scene, which is not built: the gallery and the tests show it on a canvas of
// its own, entered.
Ref<UISpreadPage> OpenSpreadPage();

}  // namespace Trovi
