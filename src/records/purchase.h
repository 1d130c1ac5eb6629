#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "records/game.h"
#include "records/record_bases.h"
#include "records/tables/data_table_base.h"

namespace Trovi::API {

struct PurchaseResponse : VipResponse {
  uint16_t illustratedBookRoundNumber = 0;
  uint8_t possble_buy_ticket_count = 0;  // so spelled on the wire, like the next
  uint32_t possble_buy_battery_count = 0;
  int32_t today_battery_buy_count = 0;
};
BOOST_DESCRIBE_STRUCT(PurchaseResponse, (VipResponse),
                      (illustratedBookRoundNumber, possble_buy_ticket_count, possble_buy_battery_count,
                       today_battery_buy_count))

using PaymentProductsRequest = RequestBase;  // it sends no fields

struct PaymentProductsResponse : ResponseBase {
  static constexpr uint64_t COUPON_NO = 1;
  static constexpr uint64_t BATTERY_NO = 2;
  static constexpr uint64_t BOSS_TICKET_NO = 3;

  struct ProductData : DataTableBase {
    uint64_t id = 0;
    std::string name;
    std::string description;
    uint16_t price = 0;
    std::vector<std::string> stores;
    std::string code;
  };

  uint64_t data_version = 0;
  std::vector<ProductData> products;

  // The products in the data tables' cache encoding, without the reply's result and its text. Nothing in the app
  // calls them; they are defined beside that encoding, in net/tables/.
  Bytes Write() const;
  // Replaces the products. Throws DataTableError for bytes that end early.
  void Read(ByteView bytes);
};
BOOST_DESCRIBE_STRUCT(PaymentProductsResponse::ProductData, (), (id, name, description, price, stores, code))
BOOST_DESCRIBE_STRUCT(PaymentProductsResponse, (ResponseBase), (data_version, products))

struct PurchasePaymentProductGoogleRequest : RequestBase {
  std::string productCode;
  std::string packageName;
  std::string purchaseToken;
  std::string transactionId;
  uint16_t price = 0;
  std::string extra_data;
};
BOOST_DESCRIBE_STRUCT(PurchasePaymentProductGoogleRequest, (RequestBase),
                      (productCode, packageName, purchaseToken, transactionId, price, extra_data))

using PurchasePaymentProductGoogleResponse = PurchaseResponse;

struct PurchasePaymentProductAppleRequest : RequestBase {
  std::string productCode;
  std::string transactionId;
  std::string originalTransactionIdentifier;
  uint16_t price = 0;
  std::string extra_data;
};
BOOST_DESCRIBE_STRUCT(PurchasePaymentProductAppleRequest, (RequestBase),
                      (productCode, transactionId, originalTransactionIdentifier, price, extra_data))

using PurchasePaymentProductAppleResponse = PurchaseResponse;

}  // namespace Trovi::API
