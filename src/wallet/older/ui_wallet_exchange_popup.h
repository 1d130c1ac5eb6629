#pragma once

#include <optional>
#include <string>

#include <boost/describe/class.hpp>

#include "wallet/older/ui_wallet_password_step.h"
#include "wallet/wizards/amount_text.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

class UIWalletExchangeQRBToLP_inputPW final : public UIWalletPasswordStep {};

// Turns QRB into points at the server's rate and bonus: the amount, a question, the one-time password, then the
// password.
class UIWalletExchangeQBRToLP final : public UIWalletPopupBase {
 public:
  static constexpr char kNoAmountMessage[] = "교환하실 QRB 수량을 입력해 주세요";
  static constexpr char kOverHeldMessage[] = "입력하신 QRB 수량이 보유한 수량보다 많습니다";
  // The order, as its JSON is written.
  struct STRUCT_EXCHANGE_INFO {
    std::string qrb, passwd, otp_number, otp_attempts_number;
  };

  void SetStage() override { Reset(); }
  void Reset();
  void UpdateDispTotalLPField();
  std::string GetRequestExchangeQRBAmount() const;
  void StartExchange();
  bool IsValidateInputQRB();
  void StartOTPValidate();
  void AfterOTPCertificate();
  void ReceivePWCallback(const std::string& s_pw);

 protected:
  void AddEvent() override;

 private:
  void LoadInitData();
  void CompleteExchangeQrbInfo(const API::ExchangeTokenInfoResponse& response);
  void CompleteExchangeQrbToLP(const API::ExchangeTokenToLPResponse& response);
  void OnChangePlayerLP();
  std::optional<double> TotalPoints() const;
  // Shows the message, empties the field, and gives false.
  bool RefuseAmount(const char* message);

  Ref<Text> label_exchangeRatioGuide;
  Ref<Text> label_haveQRB;
  Ref<Text> label_priceBasis;
  Ref<Text> label_bonus;
  Ref<Text> label_totalExchanageLP;
  Ref<InputField> input_exchangeQRB;
  Ref<Button> btn_exchanage;
  Ref<UIWalletExchangeQRBToLP_inputPW> input_pwPanel;
  // Exact: as doubles, an amount a little above a long balance would pass the check.
  AmountText _haveQRB;
  double _exchangeQRBToLPRate = 0;
  std::string _exchangeQRB;
  float f_exchangeBonus = 0;
};

BOOST_DESCRIBE_STRUCT(UIWalletExchangeQBRToLP::STRUCT_EXCHANGE_INFO, (), (qrb, passwd, otp_number, otp_attempts_number))

}  // namespace Trovi
