#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// The purchases that the store's own side was told of as they were paid, by transaction id: "store_purchases" of the
// state. Each keeps "productId" and what proves the receipt ("packageName" and "purchaseToken", or
// "originalTransactionIdentifier").
Json& StorePurchases(World& world);
// Null when the store took no such payment.
const Json* StorePurchase(World& world, const std::string& transaction);

}  // namespace sandbox
