#include "shop/coupons/ui_coupon_book_result_popup.h"

#include <set>

#include "api/coupon_book.h"
#include "ar_games/basketball/basketball_manager.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "net/command/web_net_manager.h"
#include "net/images/url_picture.h"

namespace Trovi {

void UICouponBookResultPopUp::Init() {
  _exitBtn = Child<Button>("Exit_Btn");
  _replayBtn = Child<Button>("Replay_Btn");
  _allImg = Child<UrlPicture>("AllImg");
  for (int i = 0; i < PIECE_COUNT; ++i) {
    _pieceImages[i] = Child<UrlPicture>("PieceImg_" + std::to_string(i));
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

Ref<UrlPicture> UICouponBookResultPopUp::PieceImage(int id) const {
  return id >= 0 && id < PIECE_COUNT ? _pieceImages[id] : nullptr;
}

Ref<SceneObject> UICouponBookResultPopUp::Highlight(int number) const {
  return number >= 0 && number < PIECE_COUNT ? _getPieceImg[number] : nullptr;
}

// The coupon's picture and those of the pieces held; a piece not held that shares an address with one held gets it
// too. Each picture holds its cached texture until the popup goes. A piece shows once its picture has come, so one
// that fails keeps the template's look.
void UICouponBookResultPopUp::InitTexture() {
  const auto& coupon = _listData->coupon_data;
  _allImg->SetUrl(coupon.thumbnail);
  std::set<std::string> asked;
  for (const auto& piece : coupon.pieces) {
    if (piece.aquired != 0 && !piece.thumbnail.empty()) asked.insert(piece.thumbnail);
  }
  for (const auto& piece : coupon.pieces) {
    const Ref<UrlPicture> image = PieceImage(piece.id);
    if (!image || !asked.contains(piece.thumbnail)) continue;
    image->OnLoaded.Add(this, [image](const TexturePtr& texture) {
      if (texture) image->Object()->Set("opacity", 1.0);
    });
    image->SetUrl(piece.thumbnail);
  }
}

void UICouponBookResultPopUp::SetPieceNumber() {
  _pieceNumberText->SetPlainText(std::to_string(_listData->ib_piece_no + 1) + PIECE_WON);
}

void UICouponBookResultPopUp::Update() {
  if (_curState != BG_STATE::MAX_TYPE) (this->*_stateUpdateArray.at(static_cast<size_t>(_curState)))();
}

void UICouponBookResultPopUp::OpenStateUpdate() {
  if (_anim && _anim->CurrentState() == STAY_STATE) ChangeState(BG_STATE::STAY_TYPE);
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
