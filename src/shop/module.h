#pragma once

namespace Trovi {

// Registers the components and gallery entries of purchases and adverts, and provides what the frame needs of them.
void RegisterShopModule();

}  // namespace Trovi
