/*
 * Carries the wallet commands' data: a request's described fields become its form, and a reply's
 * fields are filled by key. Requests build on RequestBase and replies on ResponseBase, while the
 * rows nested in replies have no base. The records hold values only and do no checking or
 * conversion, so callers parse the amounts, rates and flags that arrive as text. Paged histories
 * pass a cursor and a limit out and get a PageInfoData back beside their rows.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/order.h"
#include "records/paging.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct SymbolRequest : RequestBase {
  std::string symbol;
};
// The field names listed here double as the form's keys, so renaming a field changes what is sent.
// A field added to the struct but left out of this list still compiles, yet stays invisible to
// code that walks the description.
BOOST_DESCRIBE_STRUCT(SymbolRequest, (RequestBase), (symbol))

// One record for the commands asked about one token, whose forms are the same, so that they cannot drift apart; the
// commands' own names are aliases of it.
using GetWithDrawCommissionRequest = SymbolRequest;
using ExchangeTokenInfoRequest = SymbolRequest;

struct WalletWithDrawServiceResponse : ResponseBase {
  // Since the letter case varies, an exact comparison with "true", as the video records make for
  // their flags, would take "TRUE" for closed.
  std::string service_status;  // "true", in any letter case, while withdrawal is open
  std::string service_message;
};
BOOST_DESCRIBE_STRUCT(WalletWithDrawServiceResponse, (ResponseBase), (service_status, service_message))

struct GetMyQrbTokenHistoryRequest : RequestBase {
  std::string end_cursor;
  // Holds at most 255: a larger number wraps, so 300 would be stored as 44.
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetMyQrbTokenHistoryRequest, (RequestBase), (end_cursor, limit))

struct GetMyQrbTokenHistoryResponse : ResponseBase {
  // This reply's own name for the shared paging record, so that the lists' paging cannot drift apart.
  using PageInfoData = API::PageInfoData;

  struct WalletInfoData {
    std::string wallet_address;
    // Kept as text, which preserves the digits as they came. Convert it before comparing amounts,
    // because strings compare character by character and "9" ranks above "10".
    std::string token_count;
    uint8_t withdraw_token_status = 0;
    std::string withdraw_token_count;
  };
  struct Data {
    std::string date;
    std::string contents;
    std::string token_count;
    uint8_t token_status = 0;
  };

  WalletInfoData wallet_info;
  PageInfoData page_info;
  Data data;
};
// Nested records need a description of their own, since the outer reply's list names only its
// direct fields and says nothing of what is inside wallet_info or data.
BOOST_DESCRIBE_STRUCT(GetMyQrbTokenHistoryResponse::WalletInfoData, (),
                      (wallet_address, token_count, withdraw_token_status, withdraw_token_count))
BOOST_DESCRIBE_STRUCT(GetMyQrbTokenHistoryResponse::Data, (), (date, contents, token_count, token_status))
BOOST_DESCRIBE_STRUCT(GetMyQrbTokenHistoryResponse, (ResponseBase), (wallet_info, page_info, data))

struct SaveWalletAddressRequest : RequestBase {
  std::string wallet_address;
};
BOOST_DESCRIBE_STRUCT(SaveWalletAddressRequest, (RequestBase), (wallet_address))

struct RequestQrbTokenWithdrawRequest : RequestBase {
  std::string token_count;
};
BOOST_DESCRIBE_STRUCT(RequestQrbTokenWithdrawRequest, (RequestBase), (token_count))

// These replies have no fields of their own: their names are aliases of the one record of a bare reply.
using SaveWalletAddressResponse = ResponseBase;
using RequestQrbTokenWithdrawResponse = ResponseBase;
using VerifyOtpNumberResponse = ResponseBase;

struct CreateWalletResponse : ResponseBase {
  std::string wallet_address;
};
BOOST_DESCRIBE_STRUCT(CreateWalletResponse, (ResponseBase), (wallet_address))

struct GetWalletHistoryListRequest : RequestBase {
  std::string symbol;
  uint8_t list_type = 0;
  std::string end_cursor;
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetWalletHistoryListRequest, (RequestBase), (symbol, list_type, end_cursor, limit))

struct GetWalletHistoryListResponse : ResponseBase {
  // This reply's own name for the shared paging record, so that the lists' paging cannot drift apart.
  using PageInfoData = API::PageInfoData;

  struct Data {
    // A number here but text in GetTransactionDetailRequest. Convert it with std::to_string when
    // passing it on: assigning the integer straight to a std::string compiles but stores one
    // character, so 42 would become "*" and not "42".
    int32_t transaction_id = 0;
    std::string tx_hash;
    std::string amount;
    std::string date;
    std::string type;
  };
  // Shares many field names with GetWalletListResponse::TokenListData, but the rates and limits
  // are text here and int32_t there, so values cannot be copied across without conversion. The
  // prices also sit directly in this record, where the wallet list groups them in MarketPriceData.
  struct TokenData {
    std::string token_name;
    std::string token_count;
    std::string bonus_rate;
    std::string exchange_rate;
    std::string exchange_token_to_lp_limit;
    std::string exchange_token_to_lp_daily_limit;
    std::string current_price;
    std::string high_price;
    std::string low_price;
    std::string withdraw_commission;
    std::string withdraw_commission_symbol;
    std::string minimum_withdraw_amount;
  };

  PageInfoData page_info;
  std::vector<Data> data;
  // Zero is also the default, so a 0 here does not show whether the reply carried the key. As a
  // uint8_t it prints as a character through a standard stream unless widened first.
  uint8_t list_type = 0;
  TokenData token_data;
};
BOOST_DESCRIBE_STRUCT(GetWalletHistoryListResponse::Data, (), (transaction_id, tx_hash, amount, date, type))
BOOST_DESCRIBE_STRUCT(GetWalletHistoryListResponse::TokenData, (),
                      (token_name, token_count, bonus_rate, exchange_rate, exchange_token_to_lp_limit,
                       exchange_token_to_lp_daily_limit, current_price, high_price, low_price, withdraw_commission,
                       withdraw_commission_symbol, minimum_withdraw_amount))
BOOST_DESCRIBE_STRUCT(GetWalletHistoryListResponse, (ResponseBase), (page_info, data, list_type, token_data))

struct WalletWithDrawResponse : ResponseBase {
  std::string transaction_id;
};
BOOST_DESCRIBE_STRUCT(WalletWithDrawResponse, (ResponseBase), (transaction_id))

struct GetWalletListResponse : ResponseBase {
  // The values count up from 0 in this order, COMMING_SOON being 0 and CHECKING_TYPE 3, and status
  // is matched against them as a number. Inserting or reordering names would change the meaning of
  // the numbers received; MAX_TYPE, 4, is the count and no status.
  enum class STATUS_TYPE { COMMING_SOON, IN_USE_TYPE, WITHDRAWAL_RESTRICTIONS_TYPE, CHECKING_TYPE, MAX_TYPE };

  struct MarketPriceData {
    std::string current;
    std::string high;
    std::string low;
  };
  struct TokenListData {
    std::string token_name;
    std::string token_count;
    // Whole numbers only, unlike the text rates of the other wallet replies; a fraction has no
    // place in this type.
    int32_t bonus_rate = 0;
    int32_t exchange_rate = 0;
    int32_t exchange_token_to_lp_limit = 0;
    int32_t exchange_token_to_lp_daily_limit = 0;
    std::string token_image;
    std::string homepage;
    std::string kakao_url;
    std::string symbol_name_kr;
    std::string symbol_name_en;
    std::string withdraw_commission_symbol;
    std::string withdraw_commission;
    std::string minimum_withdraw_amount;
  };
  struct WalletData {
    MarketPriceData market_price;
    TokenListData token_list;
    // Left at 0 it reads as COMMING_SOON. A cast to STATUS_TYPE does not check the range, so
    // compare with MAX_TYPE before using the result as an index.
    uint8_t status = 0;  // a STATUS_TYPE
  };

  std::vector<WalletData> wallet_data;
};
BOOST_DESCRIBE_STRUCT(GetWalletListResponse::MarketPriceData, (), (current, high, low))
BOOST_DESCRIBE_STRUCT(GetWalletListResponse::TokenListData, (),
                      (token_name, token_count, bonus_rate, exchange_rate, exchange_token_to_lp_limit,
                       exchange_token_to_lp_daily_limit, token_image, homepage, kakao_url, symbol_name_kr,
                       symbol_name_en, withdraw_commission_symbol, withdraw_commission, minimum_withdraw_amount))
BOOST_DESCRIBE_STRUCT(GetWalletListResponse::WalletData, (), (market_price, token_list, status))
BOOST_DESCRIBE_STRUCT(GetWalletListResponse, (ResponseBase), (wallet_data))

struct GetTransactionDetailRequest : RequestBase {
  std::string transaction_id;
};
BOOST_DESCRIBE_STRUCT(GetTransactionDetailRequest, (RequestBase), (transaction_id))

struct GetTransactionDetailResponse : ResponseBase {
  struct Data {
    std::string coin_symbol;
    std::string amount;
    std::string to_address;
    std::string user_from_address;
    std::string commission;
    std::string memo;
    std::string tx_hash;
    std::string etherscan_url;
    std::string type;
  };

  Data data;
};
BOOST_DESCRIBE_STRUCT(GetTransactionDetailResponse::Data, (),
                      (coin_symbol, amount, to_address, user_from_address, commission, memo, tx_hash, etherscan_url,
                       type))
BOOST_DESCRIBE_STRUCT(GetTransactionDetailResponse, (ResponseBase), (data))

struct GetWithDrawCommissionResponse : ResponseBase {
  // Names the unit of the commission, which need not be the symbol that was asked about.
  std::string commission_symbol;
  std::string commission;
};
BOOST_DESCRIBE_STRUCT(GetWithDrawCommissionResponse, (ResponseBase), (commission_symbol, commission))

struct MakeOtpSecretResponse : ResponseBase {
  // The record keeps the text as received, so it has to be deciphered before it can serve as a
  // key.
  std::string secret;  // enciphered
};
BOOST_DESCRIBE_STRUCT(MakeOtpSecretResponse, (ResponseBase), (secret))

struct WalletQrCodeResponse : ResponseBase {
  std::string url;
};
BOOST_DESCRIBE_STRUCT(WalletQrCodeResponse, (ResponseBase), (url))

struct ExchangeTokenToLPResponse : ResponseBase {
  struct UserTokenData {
    std::string symbol;
    std::string remainder_cnt;
  };

  std::string exchange_rate;
  std::string bonus_rate;
  uint64_t bonus_lp = 0;
  uint64_t exchanged_lp = 0;
  // Replaces the balance held so far; adding bonus_lp or exchanged_lp to it would count them
  // twice.
  uint64_t user_lp = 0;  // the new balance
  std::vector<UserTokenData> user_tokens;
};
BOOST_DESCRIBE_STRUCT(ExchangeTokenToLPResponse::UserTokenData, (), (symbol, remainder_cnt))
BOOST_DESCRIBE_STRUCT(ExchangeTokenToLPResponse, (ResponseBase),
                      (exchange_rate, bonus_rate, bonus_lp, exchanged_lp, user_lp, user_tokens))

struct ExchangeTokenInfoResponse : ResponseBase {
  std::string token_count;
  std::string user_qrb;
  std::string exchange_rate;
  std::string bonus_rate;
  std::string symbol;
};
BOOST_DESCRIBE_STRUCT(ExchangeTokenInfoResponse, (ResponseBase),
                      (token_count, user_qrb, exchange_rate, bonus_rate, symbol))

}  // namespace Trovi::API
