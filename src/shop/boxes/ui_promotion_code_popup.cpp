#include "shop/boxes/ui_promotion_code_popup.h"

#include "api/points.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "net/command/web_net_manager.h"
#include "shop/adverts/ad_network_manager.h"

namespace Trovi {
namespace {

using BANNER_TYPE = AdNetworkManager::BANNER_TYPE;

}  // namespace

void UIPromotionCodePopUp::Init() {
  _codeInputfiled = Child<InputField>("Code_InputField");
  _closeBtn = Child<Button>("Close_Btn");
  _confirmBtn = Child<Button>("Confirm_Btn");
  _closeBtn->OnClick.Add(this, &UIPromotionCodePopUp::Close);
  _confirmBtn->OnClick.Add(this, &UIPromotionCodePopUp::RequestChargeLPointByCpCode);
}

// Only the main scene holds the advert manager. Elsewhere (the gallery's bare scene) the banner is left out: the
// missing manager would throw, and in OnDestroy would skip the base's clean-up.
void UIPromotionCodePopUp::Show() {
  UIPopupBase::Show();
  if (const auto adverts = AdNetworkManager::Instance()) adverts->ShowBanner(BANNER_TYPE::QRB_TYPE);
}

void UIPromotionCodePopUp::OnDestroy() {
  if (const auto adverts = AdNetworkManager::Instance()) adverts->StopBanner(BANNER_TYPE::QRB_TYPE);
  UIPopupBase::OnDestroy();
}

// As typed: no trimming and no check, an empty code included.
void UIPromotionCodePopUp::RequestChargeLPointByCpCode() {
  auto& api = GetApi<API::ChargeLpointByCpCode>();
  api.RequestData().code = _codeInputfiled->Text();
  api.CompleteMsg = {this, &UIPromotionCodePopUp::CompleteChargeLpointByCpCode};
  api.Request();
}

void UIPromotionCodePopUp::CompleteChargeLpointByCpCode(const API::ChargeLpointByCpCodeResponse& response) {
  ShowNotice(response.charged_leaflet_point + CAHRGE_COMPLETE_TEXT);
  const std::optional<uint64_t> balance = ParseInt<uint64_t>(response.my_leaflet_point);
  // A balance that is no number would throw out of the reply; the player keeps the balance known so far.
  if (!balance) return Log::Warning("The charged balance is no number: " + response.my_leaflet_point);
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(*balance);
}

}  // namespace Trovi
