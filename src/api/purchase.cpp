/*
 * Handles the reply to a store receipt, for both stores alike, and registers the purchase
 * commands.
 */
#include "api/purchase.h"

#include "api/families.h"
#include "api/vip_count.h"
#include "core/popup/notices.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

template <class TRequest>
void ReceiptCommand<TRequest>::OnReceive(const PurchaseResponse& reply) {
  ShowNotice(reply.result_text);
  this->CompleteMsg.CallOnce(reply);
  CountBatteryPurchase(reply);
}

// The body above is visible only in this source file, so each request type needs its instantiation
// here to link.
template struct ReceiptCommand<PurchasePaymentProductGoogleRequest>;
template struct ReceiptCommand<PurchasePaymentProductAppleRequest>;

void RegisterPurchaseCommands() {
  RegisterCommands<PaymentProducts, PurchasePaymentProductGoogle, PurchasePaymentProductApple>();
}

}  // namespace Trovi::API
