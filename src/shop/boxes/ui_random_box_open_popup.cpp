#include "shop/boxes/ui_random_box_open_popup.h"

#include "api/game_actions.h"
#include "api/random_box.h"
#include "core/player/player_info.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "shop/random_box/random_box_manager.h"

namespace Trovi {
namespace {

// A prize picture that never arrives would keep the box breathing for good: after this long it opens without one.
constexpr double kPictureSeconds = 10;

// The server's values are assigned, not added: the point is the new balance, the token count the new count.
void MirrorPointOrToken(const API::OpenRandomBoxResponse::ProductData& product) {
  const Ref<PlayerInfo> player = PlayerInfo::GetInstnace();
  if (!product.token_data.symbol.empty()) {
    player->SetTokenCount(product.token_data.symbol, product.token_data.mb_token_count);
  } else if (product.point > 0) {
    player->SetHaveLeafletPoint(static_cast<uint64_t>(product.point));
  }
}

}  // namespace

void UIRandomBoxOpenPopUp::Show(const UIRandomBoxOpenPopUpParam& parameter) {
  UIPopupBase::Show();
  _boxId = parameter.BoxID;
  _ended = false;
  RequestRandomBox();
}

// A request that ends without a good reply (lost, unreadable, or of the wrong shape, which the player is told of
// without the app quitting) closes the popup as an error reply does: the back key cannot close it, and a box that
// never opens would hold the screen for good.
void UIRandomBoxOpenPopUp::RequestRandomBox() {
  auto& api = GetApi<API::OpenRandomBox>();
  api.RequestData().id = _boxId;
  api.Request({this, &UIRandomBoxOpenPopUp::EndWithoutBox});
  api.CompleteMsg = {this, &UIRandomBoxOpenPopUp::CompleteOpenRandomBox};
  api.ErroreMsg = {this, &UIRandomBoxOpenPopUp::ErrorOpenRandomBox};
}

void UIRandomBoxOpenPopUp::CompleteOpenRandomBox(const API::OpenRandomBoxResponse& response) {
  ChangeState(STATE::IDLE_STATE);
  _response = response;
  const auto& product = _response.product;
  if (product.image_url.empty()) return MarkPictureIn();
  MirrorPointOrToken(product);
  StartLoadLogoImg(product.image_url, kPictureSeconds);
}

void UIRandomBoxOpenPopUp::ErrorOpenRandomBox(const std::string& /*error*/, const std::string& /*errorMsg*/) {
  EndWithoutBox();
}

void UIRandomBoxOpenPopUp::EndWithoutBox() {
  if (std::exchange(_ended, true)) return;
  CloseClick();
}

bool UIRandomBoxOpenPopUp::Won() const {
  const auto& product = _response.product;
  return !(product.point < 0 && product.token_data.symbol.empty() && product.smartcon.id == 0);
}

void UIRandomBoxOpenPopUp::ShowPrize(Ref<Text> itemMsg) {
  const auto& product = _response.product;
  itemMsg->SetText(product.message);
  if (product.point > 0) {
    PlayerInfo::GetInstnace()->SetHaveLeafletPoint(static_cast<uint64_t>(product.point));
  } else if (product.smartcon.id != 0) {
    auto& coupons = SharedGame().MyInventoryCouponList;
    coupons.insert(coupons.begin(), product.smartcon);
  } else if (!product.token_data.symbol.empty()) {
    PlayerInfo::GetInstnace()->SetTokenCount(product.token_data.symbol, product.token_data.mb_token_count);
  }
}

void UIRandomBoxOpenPopUp::CloseClick() {
  Close();
  RandomBoxManager::Instance()->RequestGetRandomBoxes();
}

}  // namespace Trovi
