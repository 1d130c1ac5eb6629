#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// One transaction of a store's receipt.
struct ReceiptEntry {
  enum class Kind { GooglePlay, AppleAppStore };

  Kind kind = Kind::GooglePlay;
  std::string productId;
  std::string transactionId;
  // Google Play only.
  std::string packageName;
  std::string purchaseToken;
  // App Store only.
  std::string originalTransactionIdentifier;
  int quantity = 1;
};

std::string WriteReceipt(const std::vector<ReceiptEntry>& entries);
// Empty when any of it is unreadable.
std::vector<ReceiptEntry> ReadReceipt(std::string_view receipt);

}  // namespace platform
