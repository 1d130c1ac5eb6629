/*
 * Writes receipt entries as a JSON array of objects and reads them back. Both directions must
 * agree on the key names and the two store names, since ReadReceipt refuses any other store. Every
 * field is written for either store, so those that do not apply are simply empty.
 */
#include "platform/store_receipt.h"

#include "engine/base/json.h"

namespace platform {

using engine::Json;
using Kind = ReceiptEntry::Kind;

std::string WriteReceipt(const std::vector<ReceiptEntry>& entries) {
  Json receipt = Json::Array();
  for (const ReceiptEntry& entry : entries) {
    receipt.Push(Json::Object({{"store", entry.kind == Kind::GooglePlay ? "GooglePlay" : "AppleAppStore"},
                               {"productId", entry.productId},
                               {"transactionId", entry.transactionId},
                               {"packageName", entry.packageName},
                               {"purchaseToken", entry.purchaseToken},
                               {"originalTransactionIdentifier", entry.originalTransactionIdentifier},
                               {"quantity", entry.quantity}}));
  }
  return receipt.Dump();
}

std::vector<ReceiptEntry> ReadReceipt(std::string_view receipt) {
  // Text that does not parse becomes a null Json, which has no items, so the result is empty.
  const Json items = Json::TryParse(receipt).value_or(Json());
  std::vector<ReceiptEntry> entries;
  for (const Json& item : items.Items()) {
    const std::string store = item["store"].AsString();
    // One entry with an unknown store or no transaction id discards the whole receipt, including
    // entries already read.
    if ((store != "GooglePlay" && store != "AppleAppStore") || item["transactionId"].AsString().empty()) return {};
    // A missing quantity counts as 1.
    entries.push_back({.kind = store == "GooglePlay" ? Kind::GooglePlay : Kind::AppleAppStore,
                       .productId = item["productId"].AsString(),
                       .transactionId = item["transactionId"].AsString(),
                       .packageName = item["packageName"].AsString(),
                       .purchaseToken = item["purchaseToken"].AsString(),
                       .originalTransactionIdentifier = item["originalTransactionIdentifier"].AsString(),
                       .quantity = item["quantity"].AsInt(1)});
  }
  return entries;
}

}  // namespace platform
