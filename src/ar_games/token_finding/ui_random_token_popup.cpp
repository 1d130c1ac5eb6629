/*
 * Presents an airdrop's token and requests the start of a random token game. Open copies the
 * airdrop into the shared parameter record and shows the popup, Show fills the texts from that
 * record and the player's state, and StartClick sends the request. The start button carries the
 * state between them: it is disabled while a request is out, and enabled again by an error or by
 * the next Show.
 */
#include "ar_games/token_finding/ui_random_token_popup.h"

#include <charconv>
#include <optional>

#include "api/mining.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/images/url_picture.h"

namespace Trovi {
namespace {

// Accepts a text only if all of it is a number. An empty text, "1,000" or "12 " gives nullopt, as
// does a value out of range, so a partly read number never enters the share.
std::optional<double> Number(const std::string& text) {
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::string UIRandomTokenPopUp::RangeText(double min, double max) {
  return Format("토큰 획득량 : {0} ~ {1}", min, max);
}

// Before the totals have come, or with a total of nothing, there is no share to show: the line says so with "-".
std::string UIRandomTokenPopUp::ReserveText(const std::string& total, const std::string& issued) {
  if (total == "0") return Format(TOKEN_COUNT_MSG, total);
  const std::optional<double> all = Number(total);
  const std::optional<double> out = Number(issued);
  // The test for zero also catches spellings such as "0.0", which the text comparison above lets
  // through, and keeps the division below from a zero divisor.
  if (!all || !out || *all == 0) return "현월 토큰 매장량 : -%";
  // With a total of "1000" and "250" issued, the share is (1 - 0.25) * 100, shown as 75.00%. It
  // isn't clamped: more issued than the total gives a negative figure.
  return Format(TOKEN_COUNT_MSG, (1 - *out / *all) * 100);
}

// Sets all four fields, so nothing from an earlier opening is left in the shared record.
void UIRandomTokenPopUp::Open(const API::GetAppConfigResponse::AirdropData& airdrop) {
  UIRandomTokenPopUpParam& param = Param();
  param.Symbol = airdrop.symbol;
  param.Img = airdrop.img;
  param.min = airdrop.min;
  param.max = airdrop.max;
  ShowPopup<UIRandomTokenPopUp>(param);
}

void UIRandomTokenPopUp::Init() {
  _monthlyTokenCountText = Child<Text>("MonthlyTokenCount_Text");
  _tipURLBtn = Child<Button>(URL_BTN);
  _startBtn = Child<Button>("Start_Btn");
  _backBtn = Child<Button>("Back_Btn");
  _tpPlusBtn = Child<Button>("TPPlus_Btn");
  _batteryPlusBtn = Child<Button>("BatteryPlus_Btn");
  _lpPointText = Child<Text>("LPPoint_Text");
  _batteryCountText = Child<Text>("BatteryCount_Text");
  _tokenNameText = Child<Text>("TokenName_Text");
  _usingBatteryText = Child<Text>("UsingBattery_Text");
  _tokenMinMaxText = Child<Text>("TokenMinMax_Text");
  _tokenRawImg = Child<UrlPicture>("Token_RawImg");
  WireBalance(_tpPlusBtn, _batteryPlusBtn, _tipURLBtn, _usingBatteryText);
  _startBtn->OnClick.Add(this, &UIRandomTokenPopUp::StartClick);
  _backBtn->OnClick.Add(this, &UIRandomTokenPopUp::CloseClick);
}

void UIRandomTokenPopUp::Show(const UIRandomTokenPopUpParam& parameter) {
  UIPopupBase::Show();
  _symbol = parameter.Symbol;
  _tokenImgURL = parameter.Img;
  _tokenMin = parameter.min;
  _tokenMax = parameter.max;
  _tokenNameText->SetPlainText(_symbol);
  _tokenRawImg->SetUrl(_tokenImgURL);
  _tokenMinMaxText->SetPlainText(RangeText(_tokenMin, _tokenMax));
  // The month's line is hidden until the tutorial status is 1, and its text is left untouched
  // while hidden.
  const bool tutorialDone = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token == 1;
  _monthlyTokenCountText->Object()->SetActive(tutorialDone);
  const Ref<GlobalConfig> config = GlobalConfig::GetInstance();
  if (tutorialDone)
    _monthlyTokenCountText->SetPlainText(ReserveText(config->TotalTokenCount, config->TotalIssueTokenCount));
  // A start whose answer was lost calls neither handler: shown again, the open popup could otherwise never start.
  _startBtn->SetInteractable(true);
  UpdateLPPointNBatteryCount();
}

void UIRandomTokenPopUp::UpdateLPPointNBatteryCount() { ShowBalance(*_lpPointText, *_batteryCountText); }

// The command's own reply opens the game and spends the batteries; a tutorial game is free.
void UIRandomTokenPopUp::StartClick() {
  // Disabled before the request goes out, so that a second press can't send another start.
  _startBtn->SetInteractable(false);
  auto& api = GetApi<API::RandomTokenMiningStart>();
  api.RequestData().symbol = _symbol;
  api.RequestData().tutorial_flag = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_token == 0;
  api.ErrorMsg = {this, [this] { ErrorRandomTokenMiningStart(); }};
  api.Request();
}

// The popup stays open after a failed start, so the player can press again.
void UIRandomTokenPopUp::ErrorRandomTokenMiningStart() { _startBtn->SetInteractable(true); }

void UIRandomTokenPopUp::CloseClick() { Close(); }

}  // namespace Trovi
