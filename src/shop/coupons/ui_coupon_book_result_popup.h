#pragma once

#include <array>
#include <list>
#include <optional>

#include "core/popup/ui_popup_base.h"
#include "net/images/held_picture.h"
#include "records/coupon_book.h"

namespace engine {
class Animator;
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// The end of a basketball game: the coupon of the piece won, the pieces now held, and, once the background has come
// to rest, the new piece lit. From here the player leaves for the main scene or plays again.
class UICouponBookResultPopUp final : public UIPopupBase {
 public:
  enum class BG_STATE { OPEN_TYPE, STAY_TYPE, MAX_TYPE };
  using StateUpdate = void (UICouponBookResultPopUp::*)();

  static constexpr int PIECE_COUNT = 4;
  static constexpr char STAY_BG[] = "Base Layer.StayBG";
  static constexpr char PIECE_WON[] = "번 조각 획득";

  void Init() override;
  void Show();
  // The back key stays here.
  bool EscapeClose() override { return false; }

  void ChangeState(BG_STATE state);
  void OpenStateUpdate();
  void StayStateUpdate() {}
  void OnClickCloseButton();
  void OnClickReStartGame();

  BG_STATE State() const { return _curState; }
  Ref<Image> PieceImage(int id) const;
  Ref<SceneObject> Highlight(int number) const;

 protected:
  void Update() override;

 private:
  void CompleteGetIllustratedBookPiece(const API::GetIllustratedBookPieceResponse& response);
  void InitTexture();
  void RequestTexture(const std::string& url);
  void OnCompleteDownLoad(const std::string& url, const TexturePtr& texture);
  void SetPieceNumber();
  void EnterState(BG_STATE state);

  Ref<Button> _exitBtn;
  Ref<Button> _replayBtn;
  Ref<Image> _allImg;
  std::array<Ref<Image>, PIECE_COUNT> _pieceImages;
  std::array<Ref<SceneObject>, PIECE_COUNT> _getPieceImg;
  Ref<Text> _productText;
  Ref<Text> _pieceNumberText;
  Ref<Animator> _anim;
  std::optional<API::GetIllustratedBookPieceResponse> _listData;
  BG_STATE _curState = BG_STATE::MAX_TYPE;
  // One cache reference for each picture asked for, given back when the popup goes.
  std::list<HeldPicture> _askedPictures;
  static constexpr std::array<StateUpdate, 2> _stateUpdateArray{&UICouponBookResultPopUp::OpenStateUpdate,
                                                                &UICouponBookResultPopUp::StayStateUpdate};
};

}  // namespace Trovi
