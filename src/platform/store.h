#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include "engine/base/callback.h"

namespace platform {

BOOST_DEFINE_ENUM_CLASS(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable, AppNotKnown)
BOOST_DEFINE_ENUM_CLASS(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable,
                        SignatureInvalid, UserCancelled, PaymentDeclined, DuplicateTransaction, Unknown)
enum class PurchaseProcessingResult { Complete, Pending };

struct ConsumableProduct {
  std::string id;
  std::string title;                                    // what the store's dialog calls it
  std::string price;                                    // what its dialog asks for it, as shown: "₩1,200"
  std::map<std::string, std::string> storeSpecificIds;  // by the store's name
};

// A payment that the store has taken and the app has not finished.
struct StorePurchase {
  std::string transactionId;
  std::string productId;
  std::string receipt;    // see platform/store_receipt.h
  std::string payload;    // as given to InitiatePurchase, in whichever run
  std::string accountId;  // the same: the member who paid, as the store tells its servers
};
BOOST_DESCRIBE_STRUCT(StorePurchase, (), (transactionId, productId, receipt, payload, accountId))

// The phone's store for things sold inside the app: `Use<Store>()`. The listener is always called in a later frame.
class Store {
 public:
  struct Listener {
    engine::Action initialized;
    engine::Callback<void(InitializationFailureReason)> initializeFailed;
    // A purchase left Pending is delivered again after every initialisation, until FinishPurchase.
    engine::Callback<PurchaseProcessingResult(const StorePurchase&)> purchased;
    engine::Callback<void(const std::string& productId, PurchaseFailureReason)> purchaseFailed;
  };

  virtual ~Store() = default;
  virtual void Initialize(const std::vector<ConsumableProduct>& products, Listener listener) = 0;
  virtual bool IsAvailableToPurchase(const std::string& productId) const = 0;
  // Shows the store's own dialog. `accountId` names the signed-in member, whom the store's servers then hold as the
  // payer, so that the game's server credits nobody else. It may throw.
  virtual void InitiatePurchase(const std::string& productId, const std::string& payload,
                                const std::string& accountId) = 0;
  virtual void FinishPurchase(const std::string& transactionId) = 0;
  // Delivers the unfinished purchases again.
  virtual void RestoreTransactions(engine::Callback<void(bool succeeded)> done) = 0;
};

}  // namespace platform
