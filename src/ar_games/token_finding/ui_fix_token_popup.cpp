#include "ar_games/token_finding/ui_fix_token_popup.h"

#include "api/mining.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "core/path_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void UIFixTokenPopUpCell::Awake() { _tokenCount = Object()->GetComponentInChildren<Text>(); }

void UIFixTokenPopUpCell::SetData(const StoreRemainderToken& token) {
  _tokenData = token;
  _tokenCount->SetPlainText(Format(CURRENT_TOKEN_MSG, token.symbol, token.remainder_token));
}

std::string UIFixTokenPopUp::GainText(const std::vector<StoreRemainderToken>& tokens) {
  std::string text;
  for (const StoreRemainderToken& token : tokens) text += Format("- {0}\n", token.symbol);
  return text;
}

void UIFixTokenPopUp::Init() {
  _tpPointText = Child<Text>("LPPoint_Text");
  _batteryCountText = Child<Text>("BatteryCount_Text");
  _batteryUsageText = Child<Text>("UsingBattery_Text");
  _asOfNowText = Child<Text>("AsOfNow_Text");
  _gainText = Child<Text>("Gain_Text");
  _tpPlusBtn = Child<Button>("TPPlus_Btn");
  _batteryPlusBtn = Child<Button>("BatteryPlus_Btn");
  _gameStartBtn = Child<Button>("Start_Btn");
  _backBtn = Child<Button>("Back_Btn");
  _scroller = Child<RecyclingList>("Token_List");
  _rows.Attach(_scroller, PathManager::UI_POPUP_PATH + "UIFixTokenPopUp/UIFixTokenPopUpCell");
  WireBalance(_tpPlusBtn, _batteryPlusBtn, Child<Button>(URL_BTN), _batteryUsageText);
  _backBtn->OnClick.Add(this, &UIFixTokenPopUp::CloseClick);
  _gameStartBtn->OnClick.Add(this, &UIFixTokenPopUp::StartClick);
}

void UIFixTokenPopUp::Show(const UIFixTokenPopUpParam& parameter) {
  UIPopupBase::Show();
  _tokenData = parameter.TokenData;
  _storeRemainderTokenDataArray = parameter.StoreRemainderTokenDataArray;
  // The long date and the long time, with nothing between them, in the phone's culture: on this desktop the phone is a
  // Korean one, as are the phones the app is made for, and the app's dates and numbers are written the same everywhere.
  const DateTime now = DateTime::Now();
  _asOfNowText->SetPlainText(now.ToString("yyyy년 M월 d일 dddd") + now.ToString("tt h:mm:ss") + " 기준");
  _gameStartBtn->SetInteractable(true);
  UpdateLPPointNBatteryCount();
  _gainText->SetPlainText(GainText(_storeRemainderTokenDataArray));
  _rows.SetRows(_storeRemainderTokenDataArray);
}

// The shared record would still hold an earlier store game's product ids, and the server would credit this spot's
// game to that product: they are cleared.
void UIFixTokenPopUp::StartClick() {
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return batteries->ShowBatteryBuyNotice();
  _gameStartBtn->SetInteractable(false);
  auto& api = GetApi<API::FixedTokenMiningStart>();
  api.CompleteMsg = {this, &UIFixTokenPopUp::CompleteFixedTokenMiningStart};
  api.ErrorMsg = {this, [this] { ErrorFixedTokenMiningStart(); }};
  api.RequestForPin(_tokenData.spot_idx, _tokenData.st_no, _tokenData.evt_idx);
}

// A session that does not read throws out to the command, which logs it and tells the player the start is unsure.
void UIFixTokenPopUp::CompleteFixedTokenMiningStart(const API::FixedTokenMiningStartResponse& reply) {
  const Data session = API::ReadMiningSession(reply.data);
  FindingTokenManager::SetMiningToken(false, session.mining_session_id, "");
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::PibboForQuillvane_FINDAR);
  BatteryManager::Instance()->UseBattery(USING_BATTERY_TYPE::FindingToken);
}

void UIFixTokenPopUp::UpdateLPPointNBatteryCount() { ShowBalance(*_tpPointText, *_batteryCountText); }

void UIFixTokenPopUp::ErrorFixedTokenMiningStart() { Close(); }

void UIFixTokenPopUp::CloseClick() { Close(); }

}  // namespace Trovi
