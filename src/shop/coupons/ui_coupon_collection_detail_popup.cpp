#include "shop/coupons/ui_coupon_collection_detail_popup.h"

#include <algorithm>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"
#include "shop/coupons/ui_coupon_collection_cell.h"

namespace Trovi {

void UICouponCollectionDetailPopUp::Init() {
  _titleText = Child<Text>(TITLE_TEXT);
  _couponTotalCount = Child<Text>(COUPON_TOTAL_COUNT_TEXT);
  _itemBGRawImg = Child<UrlPicture>(ITEM_BG_RAWIMG);
  _descriptionText = Child<Text>(DESCRIPTION_TEXT);
  _getCouponBtn = Child<Button>(GET_COUPON_BUTTON);
  _getCouponBtn->OnClick.Add(this, &UICouponCollectionDetailPopUp::RequestGetIllustratedBookStatus);
  _getCouponBtn->SetInteractable(false);
  for (int i = 0; i < MAX_NUMBER_OF_PIECE; ++i) _pieceRawImgArray[i] = Child<UrlPicture>(PIECE + std::to_string(i + 1));
  Child<Button>(CLOSE_BUTTON)->OnClick.Add(this, &UICouponCollectionDetailPopUp::Close);
  _claim = std::make_unique<CouponClaim>(CouponClaim::Hooks{.Counted = {this, &UICouponCollectionDetailPopUp::Counted},
                                                            .SoldOut = {this,
                                                                        [this] {
                                                                          if (_parent)
                                                                            _parent->SetActiveSoldoutPanel(true);
                                                                        }},
                                                            .Claimed = {this, &UICouponCollectionDetailPopUp::Claimed},
                                                            .Ended = {this, &UICouponCollectionDetailPopUp::Close}},
                                         "LP");
}

void UICouponCollectionDetailPopUp::Show(const UICouponCollectionDetailPopUpParam& parameter) {
  UIPopupBase::Show();
  _couponData = parameter.CouponData;
  _dataIdx = parameter.DataIdx;
  _parent = parameter.Parent;
  _rootParent = parameter.RootParent;
  _couponTotalCount->SetPlainText(_couponData.coupon_total_count_msg);
  _titleText->SetPlainText(_couponData.event_name);
  _descriptionText->SetPlainText(_couponData.cp_contents);
  SetItemBGImage();
  StartRoutine(SetPieceImg());
  SetCouponGetButton();
}

void UICouponCollectionDetailPopUp::SetItemBGImage() { _itemBGRawImg->SetUrl(_couponData.thumbnail); }

Ref<UrlPicture> UICouponCollectionDetailPopUp::PieceImage(int id) const {
  return id >= 0 && id < MAX_NUMBER_OF_PIECE ? _pieceRawImgArray[id] : nullptr;
}

// A piece goes to the place its id names, wherever it stands in the list: delivered to its place in the list, a
// picture would leave the place its id names waiting for ever. A held piece's picture is asked for again each frame
// until it is there, so that a failed download is tried anew while the popup is open.
Routine UICouponCollectionDetailPopUp::SetPieceImg() {
  const auto pieces = _couponData.pieces;
  for (const auto& piece : pieces) {
    const Ref<UrlPicture> image = PieceImage(piece.id);
    if (!image) continue;
    // Shown as well as hidden: a held piece whose place an unheld one of the same id hid before it would stay hidden.
    image->Object()->SetActive(piece.aquired != 0);
    // An empty address never brings a picture: waiting on it would keep the later pieces from theirs.
    if (piece.aquired == 0 || piece.thumbnail.empty()) continue;
    while (image && !image->GetTexture()) {
      image->SetUrl(piece.thumbnail);
      co_await NextFrame{};
    }
  }
}

// A piece marked with any value but 0 counts as held here.
void UICouponCollectionDetailPopUp::SetCouponGetButton() {
  const bool complete = std::ranges::all_of(_couponData.pieces, [](const auto& piece) { return piece.aquired != 0; });
  if (complete) _getCouponBtn->SetInteractable(true);
}

void UICouponCollectionDetailPopUp::RequestGetIllustratedBookStatus() { _claim->RequestStatus(_couponData.idx); }

void UICouponCollectionDetailPopUp::ClickGetCouponButton(const std::string& requestType) {
  _claim->RequestCoupon(requestType);
}

// The popup's record and the collection's own, which the list shows after the claim.
template <class Change>
void UICouponCollectionDetailPopUp::UpdateRecord(const Change& change) {
  change(_couponData);
  if (CouponData* kept = _rootParent ? _rootParent->Entry(_dataIdx, _couponData.idx) : nullptr) change(*kept);
}

void UICouponCollectionDetailPopUp::Counted(uint16_t count, const std::string& message) {
  UpdateRecord([&](CouponData& record) {
    record.coupon_count = count;
    record.coupon_total_count_msg = message;
  });
  _couponTotalCount->SetPlainText(message);
}

// The pieces are spent; their pictures stay until the popup closes.
void UICouponCollectionDetailPopUp::Claimed() {
  UpdateRecord([](CouponData& record) {
    for (auto& piece : record.pieces) piece.aquired = 0;
  });
  _getCouponBtn->SetInteractable(false);
  if (_rootParent) _rootParent->GetCoupon(_dataIdx);
}

}  // namespace Trovi
