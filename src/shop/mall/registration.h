#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class UIShopPage;

// Enters the main scene's shop page. Nothing but the gallery and the tests does: the bottom bar's shop toggle opens
// the announcements instead.
Ref<UIShopPage> OpenShopPage();

// The leaflet mall's screens and their gallery entries.
void RegisterLeafletMall();

}  // namespace Trovi
