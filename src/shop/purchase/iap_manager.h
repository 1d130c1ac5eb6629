#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/store.h"
#include "platform/store_receipt.h"

namespace Trovi {

namespace API {
struct PurchaseResponse;
}

// Buys consumables from the phone's store and has the server grant them. The store keeps a purchase until the server
// has said "ok" to every entry of its receipt, so one that is cut short is reported again at the next start: finished
// with the store before the server answers, a purchase whose report fails would leave a player who has paid with
// nothing.
//
//   IAPManager::Instance()->BuyProductID(product->code, "", {this, &Popup::Bought});
class IAPManager final : public MonoDontDestroySingleton<IAPManager> {
 public:
  // Gets "" once the server has granted the goods, "RequestError" when it refuses, or the store's reason for failing.
  // It is not called after a cancel.
  using CompleteCallBack = Callback<void(const std::string& error)>;

  // Once a run; a failed attempt may be repeated.
  void InitializePurchasing(const std::vector<std::string>& codeArray);
  bool IsInitialized() const { return storeController != nullptr; }
  // Replaces a purchase whose dialog is still open; that one's callback is never called.
  void BuyProductID(const std::string& productId, const std::string& extraData, CompleteCallBack completeCallBack);
  // On Apple's devices only.
  void RestorePurchase();

 private:
  // The purchase that the store's dialog is open for; only its own answer calls its callback, since a purchase replayed
  // at start-up would otherwise tell a waiting screen (a boss start) that it had bought what it had not. Its extra data
  // travels with it through the store: kept on the manager, a purchase replayed at start-up was reported with the extra
  // data of whatever was bought last.
  struct Purchase {
    std::string productId;
    CompleteCallBack CompleteMsg;
  };
  // A paid purchase on its way to the server, one receipt entry at a time: the command's completion is one-shot, so the
  // reply to an entry sent beside another would reach no handler, and its batteries and chances would not be shown.
  struct Report {
    StorePurchase purchase;
    std::vector<ReceiptEntry> entries;  // those still to be granted
    bool finishable = true;             // false when an entry could not be sent
    CompleteCallBack CompleteMsg;
  };

  void OnInitialized();
  void OnInitializeFailed(InitializationFailureReason reason);
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase);
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
  CompleteCallBack EndPurchaseOf(const std::string& productId);
  void StopBuying(const std::string& why);

  bool IsReporting(const std::string& transactionId) const;
  void SendReports();
  Routine SendFirstReport();
  void SendEntry(const Report& report);
  template <class Command>
  void Send(Command& api, const ReceiptEntry& entry, uint16_t price, const std::string& extraData);
  void CompletePurchasePaymentProductGoogle(const API::PurchaseResponse& response);
  void CompletePurchasePaymentProductApple(const API::PurchaseResponse& response);
  void CompletePurchasePaymentProduct(const API::PurchaseResponse& response);
  void RequestError();
  void EndReport();

  // Also the extension provider: this desktop's store restores purchases itself, so there is no second object to keep.
  Store* storeController = nullptr;
  bool _initializing = false;
  Purchase _buying;
  std::vector<Report> _reports;  // the first is being sent
  bool _sending = false;
};

}  // namespace Trovi
