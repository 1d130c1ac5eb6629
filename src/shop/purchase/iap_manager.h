#pragma once

#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/store.h"

namespace platform {
struct ReceiptEntry;
}

namespace Trovi {

namespace API {
struct PurchaseResponse;
}

// Buys consumables from the phone's store and has the server grant them. The store keeps a purchase until the server
// has said "ok", so one that is cut short is reported again at the next start.
class IAPManager final : public MonoDontDestroySingleton<IAPManager> {
 public:
  // Gets "" once the server has granted the goods, "RequestError" when it refuses, or the store's reason for failing.
  // It is not called after a cancel.
  using CompleteCallBack = Callback<void(const std::string& error)>;

  void InitializePurchasing(const std::vector<std::string>& codeArray);
  bool IsInitialized() const { return storeController != nullptr; }
  void BuyProductID(const std::string& productId, const std::string& extraData, CompleteCallBack completeCallBack);
  // On Apple's devices only.
  void RestorePurchase();

 private:
  // A purchase on its way to the server.
  struct Report {
    StorePurchase purchase;
    CompleteCallBack CompleteMsg;
  };

  void OnInitialized();
  void OnInitializeFailed(InitializationFailureReason reason);
  PurchaseProcessingResult ProcessPurchase(const StorePurchase& purchase);
  void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason);
  CompleteCallBack EndPurchaseOf(const std::string& productId);

  Routine SendReports();
  Routine SendReport(StorePurchase purchase);
  bool SendEntry(const ReceiptEntry& entry, const std::string& extraData);
  template <class Command>
  void Send(Command& api, const ReceiptEntry& entry, uint16_t price, const std::string& extraData);
  void CompletePurchasePaymentProduct(const API::PurchaseResponse& response);
  void RequestError();

  Store* storeController = nullptr;
  // The purchase that the store's dialog is open for.
  std::string _productId;
  CompleteCallBack CompleteMsg;

  std::vector<Report> _reports;  // the first is being sent
  RoutineHandle _sending;
  enum class Verdict { Awaited, Granted, NotGranted } _verdict = Verdict::Awaited;
};

}  // namespace Trovi
