/*
 * Looks up purchases in the world's state by transaction id, first making the entry an empty
 * object when it is missing or not one.
 */
#include "world/store_purchases.h"

namespace sandbox {

Json& StorePurchases(World& world) {
  Json& purchases = world.State()["store_purchases"];
  if (!purchases.is_object()) purchases = Json::object();
  return purchases;
}

const Json* StorePurchase(World& world, const std::string& transaction) {
  const Json& purchases = StorePurchases(world);
  const auto found = purchases.find(transaction);
  return found == purchases.end() ? nullptr : &*found;
}

}  // namespace sandbox
