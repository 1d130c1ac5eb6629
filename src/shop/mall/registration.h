#pragma once

#include "engine/base/ref.h"
#include "platform/prelude.h"

namespace Trovi {

class ShopPage;
class UIShopPage;

// Enters the main scene's shop page. Nothing but the gallery and the tests does: the bottom bar's shop toggle opens
// the announcements instead.
Ref<UIShopPage> OpenShopPage();

// The bar-based main scene's shop page, with its two tabs, in the other main scene's place for pages, over the page
// shown: for the gallery and the tests.
Ref<ShopPage> OpenMallTabsPage();

// The leaflet mall's screens and their gallery entries.
void RegisterLeafletMall();

}  // namespace Trovi
