#include "shop/coupons/ui_coupon_book_result_popup.h"

#include "api/coupon_book.h"
#include "ar_games/basketball/basketball_manager.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "net/command/web_net_manager.h"
#include "shop/coupons/coupon_book_utils.h"

namespace Trovi {

void UICouponBookResultPopUp::Init() {
  _exitBtn = Child<Button>("Exit_Btn");
  _replayBtn = Child<Button>("Replay_Btn");
  _allImg = Child<Image>("AllImg");
  for (int i = 0; i < PIECE_COUNT; ++i) {
    _pieceImages[i] = Child<Image>("PieceImg_" + std::to_string(i));
    _getPieceImg[i] = Child("GetPieceImg_" + std::to_string(i));
  }
  _productText = Child<Text>("Product_Text");
  _pieceNumberText = Child<Text>("PieceNumber_Text");
  _anim = Child<Animator>("Background");
  _exitBtn->OnClick.Add(this, &UICouponBookResultPopUp::OnClickCloseButton);
  _replayBtn->OnClick.Add(this, &UICouponBookResultPopUp::OnClickReStartGame);
}

// After the basketball tutorial's game there is no replay; the flag is turned on here only, for the next result.
void UICouponBookResultPopUp::Show() {
  UIPopupBase::Show();
  auto& tutorial = PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
  if (tutorial.ar_basketball == 0) {
    tutorial.ar_basketball = 1;
    _replayBtn->Object()->SetActive(false);
  }
  auto& api = GetApi<API::GetIllustratedBookPiece>();
  api.RequestData().game_session_id = GlobalConfig::GetInstance()->_s_gameSessionID();
  api.CompleteMsg = {this, &UICouponBookResultPopUp::CompleteGetIllustratedBookPiece};
  api.Request();
}

void UICouponBookResultPopUp::CompleteGetIllustratedBookPiece(const API::GetIllustratedBookPieceResponse& response) {
  _listData = response;
  _productText->SetPlainText(response.coupon_data.event_name);
  if (_curState != BG_STATE::OPEN_TYPE) _curState = BG_STATE::OPEN_TYPE;
  InitTexture();
  SetPieceNumber();
}

Ref<Image> UICouponBookResultPopUp::PieceImage(int id) const {
  return id >= 0 && id < PIECE_COUNT ? _pieceImages[id] : nullptr;
}

Ref<SceneObject> UICouponBookResultPopUp::Highlight(int number) const {
  return number >= 0 && number < PIECE_COUNT ? _getPieceImg[number] : nullptr;
}

// The coupon's picture, then those of the pieces held, in the reply's order.
void UICouponBookResultPopUp::InitTexture() {
  const auto& coupon = _listData->coupon_data;
  RequestTexture(coupon.thumbnail);
  for (const auto& piece : coupon.pieces) {
    if (piece.aquired != 0) RequestTexture(piece.thumbnail);
  }
}

// A picture that the cache holds already comes at once, inside Load.
void UICouponBookResultPopUp::RequestTexture(const std::string& url) {
  _askedPictures.emplace_back().Load(url,
                                     {this, [this, url](TexturePtr texture) { OnCompleteDownLoad(url, texture); }});
}

// Whatever asked for it, a picture goes to the coupon when it is the coupon's and to every piece that has it, held or
// not. A failed download brings no texture and changes nothing.
void UICouponBookResultPopUp::OnCompleteDownLoad(const std::string& url, const TexturePtr& texture) {
  if (!texture) return;
  const Sprite sprite = CouponBookUtils::ConvertTextureToSprite(texture);
  const auto& coupon = _listData->coupon_data;
  if (url == coupon.thumbnail) _allImg->SetSprite(sprite);
  for (const auto& piece : coupon.pieces) {
    const Ref<Image> image = piece.thumbnail == url ? PieceImage(piece.id) : nullptr;
    if (!image) continue;
    image->SetSprite(sprite);
    Color colour = image->GetColor();
    colour.a = 1;
    image->SetColor(colour);
  }
}

void UICouponBookResultPopUp::SetPieceNumber() {
  _pieceNumberText->SetPlainText(std::to_string(_listData->ib_piece_no + 1) + PIECE_WON);
}

void UICouponBookResultPopUp::Update() {
  if (_curState != BG_STATE::MAX_TYPE) (this->*_stateUpdateArray.at(static_cast<size_t>(_curState)))();
}

void UICouponBookResultPopUp::OpenStateUpdate() {
  if (_anim && "Base Layer." + _anim->CurrentState() == STAY_BG) ChangeState(BG_STATE::STAY_TYPE);
}

void UICouponBookResultPopUp::ChangeState(BG_STATE state) {
  if (state == BG_STATE::MAX_TYPE || state == _curState) return;
  _curState = state;
  EnterState(state);
}

void UICouponBookResultPopUp::EnterState(BG_STATE state) {
  if (state != BG_STATE::STAY_TYPE || !_listData) return;
  if (const auto highlight = Highlight(_listData->ib_piece_no)) highlight->SetActive(true);
}

// The same rule as the basketball field's restart button.
void UICouponBookResultPopUp::OnClickReStartGame() { AskForAnotherBasketballGame(); }

void UICouponBookResultPopUp::OnClickCloseButton() {
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::MainScene);
}

}  // namespace Trovi
