#pragma once

#include "net/command/api_container.h"
#include "records/points.h"

// The point balance and its history, paying by barcode, and token prices.
namespace Trovi::API {

// An error shows no notice: only ErrorMsg hears of it.
struct CreatePaymentBarcode : CommandWithError<CreatePaymentBarcodeRequest, CreatePaymentBarcodeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::CreatePaymentBarcode, .progressBar = true};

 protected:
  void OnReceiveError(const std::string& result, const std::string& message) override {
    ErrorMsg.CallOnce(result, message);
  }
};

struct GetLpointHistoryList : Command<GetLpointHistoryListRequest, GetLpointHistoryListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetLpointHistoryList, .progressBar = true};
};

// Refreshes the player's point balance.
struct GetMyLeafletPoint : ApiContainer<RequestBase, GetMyLeafletPointResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyLeafletPoint, .progressBar = true};

 protected:
  void OnReceive(const GetMyLeafletPointResponse& reply) override;
};

// A promotion code is spent by the first request that reaches the server: sent again after a lost answer, it would
// be refused as used, and the player told that a code which was credited had failed.
struct ChargeLpointByCpCode : Command<ChargeLpointByCpCodeRequest, ChargeLpointByCpCodeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ChargeLpointByCpCode, .progressBar = true, .spends = true};
};

struct GetTokenKRW : Command<RequestBase, GetTokenKRWResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetTokenKRW};
};

}  // namespace Trovi::API
