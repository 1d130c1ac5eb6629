#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/routine.h"
#include "records/coupon_book.h"
#include "shop/coupons/coupon_claim.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class CouponCollection;
class UICouponCollectionCell;
class UrlPicture;

// One coupon of the collection at full size: its picture, the pieces held in their places, and a button that
// claims it once every piece is held.
class UICouponCollectionDetailPopUp final : public UIPopupBase {
 public:
  using CouponData = API::GetIllustratedBookListResponse::CouponData;

  static constexpr char TITLE_TEXT[] = "Title_Text";
  static constexpr char ITEM_BG_RAWIMG[] = "ItemBG_RawImg";
  static constexpr char PIECE[] = "Piece_";
  static constexpr char DESCRIPTION_TEXT[] = "Description_Text";
  static constexpr char CLOSE_BUTTON[] = "Close_Btn";
  static constexpr char GET_COUPON_BUTTON[] = "GetCoupon_Btn";
  static constexpr char COUPON_TOTAL_COUNT_TEXT[] = "CouponTotalCount_Text";
  static constexpr int MAX_NUMBER_OF_PIECE = 4;

  struct UICouponCollectionDetailPopUpParam : UIPopUpParameterBase {
    API::GetIllustratedBookListResponse::CouponData CouponData;
    Ref<CouponCollection> RootParent;
    Ref<UICouponCollectionCell> Parent;
    int DataIdx = 0;
  };
  static UICouponCollectionDetailPopUpParam& Param() { return PerRun<UICouponCollectionDetailPopUpParam>(); }

  void Init() override;
  void Show(const UICouponCollectionDetailPopUpParam& parameter);
  // The coupon's picture, from the cache or once it has come.
  void SetItemBGImage();
  void SetCouponGetButton();
  void RequestGetIllustratedBookStatus();
  void ClickGetCouponButton(const std::string& requestType);

  // The piece picture in the place of piece `id`, or null for an id without a place.
  Ref<UrlPicture> PieceImage(int id) const;

 private:
  Routine SetPieceImg();
  void Counted(uint16_t count, const std::string& message);
  void Claimed();
  template <class Change>
  void UpdateRecord(const Change& change);

  Ref<Text> _titleText;
  Ref<Text> _descriptionText;
  Ref<Text> _couponTotalCount;
  Ref<UrlPicture> _itemBGRawImg;
  std::array<Ref<UrlPicture>, MAX_NUMBER_OF_PIECE> _pieceRawImgArray;
  Ref<Button> _getCouponBtn;
  Ref<CouponCollection> _rootParent;
  Ref<UICouponCollectionCell> _parent;
  CouponData _couponData;
  int _dataIdx = 0;
  std::unique_ptr<CouponClaim> _claim;
};

}  // namespace Trovi
