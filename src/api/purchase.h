#pragma once

#include "net/command/api_container.h"
#include "records/purchase.h"

// In-app products and their store receipts.
namespace Trovi::API {

struct PaymentProducts : ApiContainer<PaymentProductsRequest, PaymentProductsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::PaymentProducts, .progressBar = true};
};

// Forwards a store receipt. A good reply shows the server's message, runs CompleteMsg and counts towards VIP.
template <class TRequest>
struct ReceiptCommand : CommandWithError<TRequest, PurchaseResponse> {
 protected:
  void OnReceive(const PurchaseResponse& reply) override;
};

struct PurchasePaymentProductGoogle : ReceiptCommand<PurchasePaymentProductGoogleRequest> {
  static constexpr Info kInfo{.type = API_TYPE::PurchasePaymentProductGoogle, .progressBar = true};
};

struct PurchasePaymentProductApple : ReceiptCommand<PurchasePaymentProductAppleRequest> {
  static constexpr Info kInfo{.type = API_TYPE::PurchasePaymentProductApple, .progressBar = true};
};

}  // namespace Trovi::API
