#pragma once

#include <string>

#include <boost/describe/class.hpp>

#include "wallet/older/ui_wallet_password_step.h"
#include "wallet/wizards/amount_text.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

class UIWalletOTPPanel;

// Sends QRB to another address in four steps: amount, address and memo; a look over them; the one-time password;
// the password. A member without a secret sets one up first.
class UIWalletWithdrawPopup final : public UIWalletPopupBase {
 public:
  enum class WITHDRAW_POPUP { INPUT_POPUP, INPUT_CONFIRM_POPUP, INPUT_PW_POPUP };
  // The order, as its JSON is written.
  struct STRUCT_WITHDARW_INFO {
    std::string to_address, amount, memo, passwd, otp_number, otp_attempts_number;
  };

  static Ref<UIWalletWithdrawPopup> Instance();

  void SetStage() override;
  void LaunchPopup(WITHDRAW_POPUP genre);
  void AfterOTPCertificate();
  void SendRequestWithdraw(const std::string& s_pw);
  // What the input step has checked, for the steps after it.
  void RequestWithdraw(AmountText d_withdrawAmount, std::string s_depositAddress, std::string s_memo);

  const AmountText& WithdrawAmount() const { return d_withdrawAmount; }
  const std::string& DepositAddress() const { return s_depositAddress; }
  Ref<UIWalletPopupBase> CurrentStep() const { return curActivePopup; }

 protected:
  void AddEvent() override;

 private:
  Ref<UIWalletPopupBase> input_panel;
  Ref<UIWalletPopupBase> input_confirmPanel;
  Ref<UIWalletPopupBase> input_pwPanel;
  Ref<UIWalletPopupBase> curActivePopup;
  AmountText d_withdrawAmount;
  std::string s_depositAddress;
  std::string s_memo;
};

// The amount, the address and the memo, checked against the tapped row's balance.
class UIWalletWithdraw_inputPopup final : public UIWalletPopupBase {
 public:
  static constexpr char kNoAmountMessage[] = "QRB 수량을 입력하세요";
  static constexpr char kNoAddressMessage[] = "입금 주소를 입력하세요";
  static constexpr char kOverBalanceMessage[] = "보유 토큰보다 출금 토큰이 많습니다!";

  static Ref<UIWalletWithdraw_inputPopup> Instance();

  void SetStage() override;
  void RequestWithdraw();
  void UpdateWithdrawFees(const std::string& withdrawFees);

 protected:
  void AddEvent() override;

 private:
  void ShowAmountFormat(const std::string& typed);

  Ref<Text> label_walletValue;
  Ref<InputField> input_qrbAmount;
  Ref<InputField> input_depositAddress;
  Ref<InputField> input_memo;
  Ref<Text> label_fees;
  Ref<Text> label_qrbAmountFormat;
};

// The order once more, with the fee, before the codes.
class UIWalletWithdraw_inputConfirmPopup final : public UIWalletPopupBase {
 public:
  static Ref<UIWalletWithdraw_inputConfirmPopup> Instance();

  void SetStage() override;
  void UpdateWithdrawFees(const std::string& withdrawFees);

 protected:
  void AddEvent() override;

 private:
  Ref<Text> label_withdrawAmount;
  Ref<Text> label_withdrawType;
  Ref<Text> label_depositAddress;
  Ref<Text> label_withdrawAddress;
  Ref<Text> label_fees;
};

class UIWalletWithdraw_inputPW final : public UIWalletPasswordStep {};

BOOST_DESCRIBE_STRUCT(UIWalletWithdrawPopup::STRUCT_WITHDARW_INFO, (),
                      (to_address, amount, memo, passwd, otp_number, otp_attempts_number))

}  // namespace Trovi
