#pragma once

#include "net/command/api_container.h"
#include "records/wallet.h"

// The token wallet: balances, history, withdrawal, one-time passwords and the exchange into points.
namespace Trovi::API {

// Opens the withdrawal panel, or says why withdrawal is closed.
struct WalletWithDrawService : ApiContainer<RequestBase, WalletWithDrawServiceResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletWithDrawService, .busy = true};

 protected:
  void OnReceive(const WalletWithDrawServiceResponse& reply) override;
};

struct GetMyQrbTokenHistory : ApiContainer<GetMyQrbTokenHistoryRequest, GetMyQrbTokenHistoryResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyQrbTokenHistory, .busy = true};
};

struct SaveWalletAddress : ApiContainer<SaveWalletAddressRequest, SaveWalletAddressResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SaveWalletAddress, .busy = true};

 protected:
  void OnReceive(const ResponseBase& reply) override;
};

struct RequestQrbTokenWithdraw : Command<RequestQrbTokenWithdrawRequest, RequestQrbTokenWithdrawResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RequestQrbTokenWithdraw, .busy = true, .spends = true, .order = true};
};

struct CreateWallet : Command<RequestBase, CreateWalletResponse> {
  static constexpr Info kInfo{.type = API_TYPE::CreateWallet, .busy = true};
};

struct GetWalletHistoryList : CommandWithError<GetWalletHistoryListRequest, GetWalletHistoryListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWalletHistoryList, .busy = true};

  ErrorHandlers& ErroreMsg = ErrorMsg;
};

// A good reply says so, closes the withdrawal popup and reloads the balances.
struct WalletWithDraw : ApiContainer<WalletWithDrawRequest, WalletWithDrawResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletWithDraw, .busy = true, .spends = true, .order = true};

 protected:
  void OnReceive(const WalletWithDrawResponse& reply) override;
};

struct GetWalletList : Command<RequestBase, GetWalletListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWalletList, .busy = true};
};

struct GetTransactionDetail : Command<GetTransactionDetailRequest, GetTransactionDetailResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetTransactionDetail, .busy = true};
};

struct GetWithDrawCommission : Command<GetWithDrawCommissionRequest, GetWithDrawCommissionResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWithDrawCommission, .busy = true};
};

struct MakeOtpSecret : Command<RequestBase, MakeOtpSecretResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MakeOtpSecret, .busy = true};
};

// A good reply marks the key as set up, says so and closes the set-up popup.
struct VerifyOtpNumber : Command<VerifyOtpNumberRequest, VerifyOtpNumberResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VerifyOtpNumber, .busy = true, .spends = true};

 protected:
  void OnReceive(const ResponseBase& reply) override;
};

struct WalletQrCode : Command<RequestBase, WalletQrCodeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletQrCode, .busy = true};
};

// A good reply says so, stores the new balances and returns to the home page.
struct ExchangeTokenToLP : Command<ExchangeTokenToLPRequest, ExchangeTokenToLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ExchangeTokenToLP, .busy = true, .spends = true, .order = true};

 protected:
  void OnReceive(const ExchangeTokenToLPResponse& reply) override;
};

struct ExchangeTokenInfo : Command<ExchangeTokenInfoRequest, ExchangeTokenInfoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ExchangeTokenInfo, .busy = true};
};

}  // namespace Trovi::API
