#include "server/store_side.h"

#include <array>

#include "world/store_purchases.h"
#include "world/tables.h"

namespace sandbox {
namespace {

constexpr std::array kGoogleProof = {"packageName", "purchaseToken"};
constexpr std::array kAppleProof = {"originalTransactionIdentifier"};

Response StoreAnswer(int status, const std::string& error) {
  return {.status = status, .body = Dump(error.empty() ? Json{{"result", "ok"}} : Json{{"error", error}})};
}

template <size_t N>
bool Proves(const Request& request, const std::array<const char*, N>& proof) {
  for (const char* key : proof) {
    if (request.Value(key).empty()) return false;
  }
  return true;
}

// What the store keeps of a payment: the product, the account that paid and the one receipt's proof that it was given.
Json Kept(const Request& request, int64_t now) {
  Json kept = {{"productId", request.Value("productId")}, {"accountId", request.Value("accountId")}, {"paid_at", now}};
  for (const char* key : {"packageName", "purchaseToken", "originalTransactionIdentifier"}) {
    if (!request.Value(key).empty()) kept[key] = request.Value(key);
  }
  return kept;
}

}  // namespace

Response StoreSide::Answer(const Request& request) {
  if (request.path.substr(kPrefix.size()) != "purchases" || request.method != "POST") return NotFound();
  if (!FromTheStore(request)) return StoreAnswer(401, "unauthorized");
  return Register(request);
}

bool StoreSide::FromTheStore(const Request& request) const {
  const std::string key = _world.Config().value("store_key", "");
  return !key.empty() && request.Header("Authorization") == "Bearer " + key;
}

// The same registration sent again, its answer lost, is taken again; another under a known transaction id is not.
Response StoreSide::Register(const Request& request) {
  const std::string transaction = request.Value("transactionId");
  // A payment is made at one store, by one account.
  if (transaction.empty() || request.Value("productId").empty() || request.Value("accountId").empty() ||
      Proves(request, kGoogleProof) == Proves(request, kAppleProof)) {
    return StoreAnswer(400, "a purchase needs transactionId, productId, accountId and one store's receipt proof");
  }
  if (!FindBy(TableRows(_world, "ProductsDataTable"), "code", Json(request.Value("productId")))) {
    return StoreAnswer(400, "the store sells no such product");
  }
  Json kept = Kept(request, _world.Now());
  if (const Json* known = StorePurchase(_world, transaction)) {
    kept["paid_at"] = known->at("paid_at");
    return kept == *known ? StoreAnswer(200, "") : StoreAnswer(409, "another purchase has that transaction id");
  }
  StorePurchases(_world)[transaction] = std::move(kept);
  return StoreAnswer(200, "");
}

}  // namespace sandbox
