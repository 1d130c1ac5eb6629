/*
 * Covers the point calls: a payment barcode, the paged point history, the balance, charging by a
 * code, and a list of token prices. The same kind of amount comes as a number in some replies and
 * as text in others, so code that moves a value between these records must convert it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

struct CreatePaymentBarcodeRequest : RequestBase {
  uint8_t shop_type = 0;
};
BOOST_DESCRIBE_STRUCT(CreatePaymentBarcodeRequest, (RequestBase), (shop_type))

struct CreatePaymentBarcodeResponse : ResponseBase {
  std::string barcode;  // enciphered
};
BOOST_DESCRIBE_STRUCT(CreatePaymentBarcodeResponse, (ResponseBase), (barcode))

struct GetLpointHistoryListRequest : RequestBase {
  std::string period;
  uint8_t list_type = 0;
  // One byte, so a page size above 255 wraps round: 300 would be posted as 44.
  uint8_t limit = 0;
  // Text, as is the end_cursor in the reply's PageInfo, so a cursor passes between them without
  // conversion.
  std::string end_cursor;
};
BOOST_DESCRIBE_STRUCT(GetLpointHistoryListRequest, (RequestBase), (period, list_type, limit, end_cursor))

struct GetLpointHistoryListResponse : ResponseBase {
  struct TransactionData {
    int32_t tr_id = 0;
    std::string contents;
    // Signed and 32 bits wide, while the total in LeafletInfo is unsigned and 64 bits wide; widen
    // to a signed type before adding the two, or a negative entry wraps.
    int32_t leaflet_point = 0;
    std::string date;
    std::string barcode;
  };
  struct PageInfo {
    // This is why the reply has its own PageInfo: the shared paging records hold next_page as a
    // string, and their NextPage() compares it with "true".
    bool next_page = false;  // a JSON boolean here, text everywhere else
    std::string end_cursor;
  };
  struct LeafletInfo {
    uint64_t leaflet_point = 0;
  };

  std::string transaction_period;
  std::vector<TransactionData> transactions;
  PageInfo page_info;
  LeafletInfo my_info;
};
BOOST_DESCRIBE_STRUCT(GetLpointHistoryListResponse::TransactionData, (),
                      (tr_id, contents, leaflet_point, date, barcode))
BOOST_DESCRIBE_STRUCT(GetLpointHistoryListResponse::PageInfo, (), (next_page, end_cursor))
BOOST_DESCRIBE_STRUCT(GetLpointHistoryListResponse::LeafletInfo, (), (leaflet_point))
BOOST_DESCRIBE_STRUCT(GetLpointHistoryListResponse, (ResponseBase),
                      (transaction_period, transactions, page_info, my_info))

struct GetMyLeafletPointResponse : ResponseBase {
  // Text here, though LeafletInfo has a number under the same key.
  std::string leaflet_point;
};
BOOST_DESCRIBE_STRUCT(GetMyLeafletPointResponse, (ResponseBase), (leaflet_point))

struct ChargeLpointByCpCodeRequest : RequestBase {
  std::string code;
};
BOOST_DESCRIBE_STRUCT(ChargeLpointByCpCodeRequest, (RequestBase), (code))

struct ChargeLpointByCpCodeResponse : ResponseBase {
  std::string charged_leaflet_point;
  std::string my_leaflet_point;
};
BOOST_DESCRIBE_STRUCT(ChargeLpointByCpCodeResponse, (ResponseBase), (charged_leaflet_point, my_leaflet_point))

struct GetTokenKRWResponse : ResponseBase {
  struct ListData {
    // Parse both prices before comparing them: as strings, "9" sorts after "10".
    std::string current_price;
    std::string symbol_name_kr;
    std::string prev_closing_price;
  };

  std::vector<ListData> lists;
};
BOOST_DESCRIBE_STRUCT(GetTokenKRWResponse::ListData, (), (current_price, symbol_name_kr, prev_closing_price))
BOOST_DESCRIBE_STRUCT(GetTokenKRWResponse, (ResponseBase), (lists))

}  // namespace Trovi::API
