#pragma once

#include "net/command/api_container.h"
#include "records/wallet.h"

// The token wallet: balances, history, withdrawal, one-time passwords and the exchange into points.
namespace Trovi::API {

// Opens the withdrawal panel, or says why withdrawal is closed.
struct WalletWithDrawService : ApiContainer<RequestBase, WalletWithDrawServiceResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletWithDrawService, .progressBar = true};

 protected:
  void OnReceive(const WalletWithDrawServiceResponse& reply) override;
};

struct GetMyQrbTokenHistory : ApiContainer<GetMyQrbTokenHistoryRequest, GetMyQrbTokenHistoryResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyQrbTokenHistory, .progressBar = true};
};

struct SaveWalletAddress : ApiContainer<SaveWalletAddressRequest, SaveWalletAddressResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SaveWalletAddress, .progressBar = true};

 protected:
  void OnReceive(const ResponseBase& reply) override;
};

struct RequestQrbTokenWithdraw : Command<RequestQrbTokenWithdrawRequest, RequestQrbTokenWithdrawResponse> {
  static constexpr Info kInfo{
      .type = API_TYPE::RequestQrbTokenWithdraw, .progressBar = true, .spends = true, .order = true};
};

struct CreateWallet : Command<RequestBase, CreateWalletResponse> {
  static constexpr Info kInfo{.type = API_TYPE::CreateWallet, .progressBar = true};
};

struct GetWalletHistoryList : CommandWithError<GetWalletHistoryListRequest, GetWalletHistoryListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWalletHistoryList, .progressBar = true};

  ErrorHandlers& ErroreMsg = ErrorMsg;
};

// A good reply says so, closes the withdrawal popup and reloads the balances.
struct WalletWithDraw : ApiContainer<WalletWithDrawRequest, WalletWithDrawResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletWithDraw, .progressBar = true, .spends = true, .order = true};

 protected:
  void OnReceive(const WalletWithDrawResponse& reply) override;
};

struct GetWalletList : Command<RequestBase, GetWalletListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWalletList, .progressBar = true};
};

struct GetTransactionDetail : Command<GetTransactionDetailRequest, GetTransactionDetailResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetTransactionDetail, .progressBar = true};
};

struct GetWithDrawCommission : Command<GetWithDrawCommissionRequest, GetWithDrawCommissionResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetWithDrawCommission, .progressBar = true};
};

struct MakeOtpSecret : Command<RequestBase, MakeOtpSecretResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MakeOtpSecret, .progressBar = true};
};

// A good reply marks the key as set up, says so and closes the set-up popup.
struct VerifyOtpNumber : Command<VerifyOtpNumberRequest, VerifyOtpNumberResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VerifyOtpNumber, .progressBar = true, .spends = true};

 protected:
  void OnReceive(const ResponseBase& reply) override;
};

struct WalletQrCode : Command<RequestBase, WalletQrCodeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::WalletQrCode, .progressBar = true};
};

// A good reply says so, stores the new balances and returns to the home page.
struct ExchangeTokenToLP : Command<ExchangeTokenToLPRequest, ExchangeTokenToLPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ExchangeTokenToLP, .progressBar = true, .spends = true, .order = true};

 protected:
  void OnReceive(const ExchangeTokenToLPResponse& reply) override;
};

struct ExchangeTokenInfo : Command<ExchangeTokenInfoRequest, ExchangeTokenInfoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ExchangeTokenInfo, .progressBar = true};
};

}  // namespace Trovi::API
