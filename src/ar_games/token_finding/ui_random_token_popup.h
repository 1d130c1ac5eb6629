#pragma once

#include <string>

#include "ar_games/token_finding/token_start_popup.h"
#include "engine/base/per_run.h"
#include "records/app_config.h"

namespace Trovi {

class UrlPicture;

// The start of a token hunt at an airdrop: the token, what one game can give, the month's reserve, and the start.
class UIRandomTokenPopUp final : public TokenStartPopUpBase {
 public:
  static constexpr char TOKEN_COUNT_MSG[] = "현월 토큰 매장량 : {0:f2}%";

  // Shared by every opening: the wallet tutorial sets only the symbol and leaves the rest as it was.
  struct UIRandomTokenPopUpParam : UIPopUpParameterBase {
    std::string Symbol;
    std::string Img;
    double min = 0;
    double max = 0;
  };
  static UIRandomTokenPopUpParam& Param() { return PerRun<UIRandomTokenPopUpParam>(); }

  // "토큰 획득량 : 0.5 ~ 3", each bound in up to 15 significant digits.
  static std::string RangeText(double min, double max);
  // The reserve line from the month's totals, or empty when they cannot give one.
  static std::string ReserveText(const std::string& total, const std::string& issued);

  // Fills the shared record from an airdrop and shows the popup.
  static void Open(const API::GetAppConfigResponse::AirdropData& airdrop);

  void Init() override;
  void Show(const UIRandomTokenPopUpParam& parameter);
  void StartClick();
  void CloseClick();
  void ErrorRandomTokenMiningStart();
  void UpdateLPPointNBatteryCount() override;

 private:
  Ref<Text> _monthlyTokenCountText;
  Ref<Button> _tipURLBtn, _startBtn, _backBtn, _tpPlusBtn, _batteryPlusBtn;
  Ref<Text> _lpPointText, _batteryCountText, _tokenNameText, _usingBatteryText, _tokenMinMaxText;
  Ref<UrlPicture> _tokenRawImg;
  std::string _symbol;
  std::string _tokenImgURL;
  double _tokenMin = 0;
  double _tokenMax = 0;
};

}  // namespace Trovi
