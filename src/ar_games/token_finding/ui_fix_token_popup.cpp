#include "ar_games/token_finding/ui_fix_token_popup.h"

#include "api/mining.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void UIFixTokenPopUpCell::SetData(const StoreRemainderToken& token) {
  _tokenData = token;
  Object()->GetComponentInChildren<Text>()->SetPlainText(
      Format(CURRENT_TOKEN_MSG, token.symbol, token.remainder_token));
}

std::string UIFixTokenPopUp::GainText(const std::vector<StoreRemainderToken>& tokens) {
  std::string text;
  for (const StoreRemainderToken& token : tokens) text += Format("- {0}\n", token.symbol);
  return text;
}

void UIFixTokenPopUp::Init() {
  TokenStartPopUpBase::Init();
  _rows.Attach(Child<RecyclingList>("Token_List"), CELL_PATH);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIFixTokenPopUp::CloseClick);
  Child<Button>("Start_Btn")->OnClick.Add(this, &UIFixTokenPopUp::StartClick);
}

void UIFixTokenPopUp::Show(const UIFixTokenPopUpParam& parameter) {
  UIPopupBase::Show();
  _tokenData = parameter.TokenData;
  _storeRemainderTokenDataArray = parameter.StoreRemainderTokenDataArray;
  // The long date and the long time, with nothing between them.
  const DateTime now = DateTime::Now();
  Child<Text>("AsOfNow_Text")->SetPlainText(now.ToString("yyyy년 M월 d일 dddd") + now.ToString("tt h:mm:ss") + " 기준");
  Child<Button>("Start_Btn")->SetInteractable(true);
  UpdateLPPointNBatteryCount();
  Child<Text>("Gain_Text")->SetPlainText(GainText(_storeRemainderTokenDataArray));
  _rows.SetRows(_storeRemainderTokenDataArray);
}

// The shared record would still hold an earlier store game's product ids, and the server would credit this spot's
// game to that product: they are cleared.
void UIFixTokenPopUp::StartClick() {
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return batteries->ShowBatteryBuyNotice();
  Child<Button>("Start_Btn")->SetInteractable(false);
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

void UIFixTokenPopUp::ErrorFixedTokenMiningStart() { Close(); }

void UIFixTokenPopUp::CloseClick() { Close(); }

}  // namespace Trovi
