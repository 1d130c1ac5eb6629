#include "shop/coupons/ui_coupon_collection_cell.h"

#include <algorithm>

#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"
#include "shop/coupons/ui_coupon_collection_detail_popup.h"

namespace Trovi {

void UICouponCollectionCell::Awake() {
  UIBase::Awake();
  _itemImg = Child<UrlPicture>("Item_RawImg");
  _itemLevelText = Child<Text>("ItemLevel_Text");
  _itemTitleText = Child<Text>("ItemTitle_Text");
  _soldOutPanel = Child("SoldOut_Panel");
  _itemEnableCountText = Child<Text>("ItemEnableCount_Text");
  _itemEnableCountObj = Child("ItemEnableCount_Obj");
  _itemDisableCountObj = Child("ItemDisableCount_Obj");
  _itemImg->OnLoaded.Add(this, [this](const TexturePtr& texture) { CompleteDownload(_itemImg, texture); });
  for (int i = 0; i < MAX_COUPON_COUNT; ++i) {
    _couponCountArray[i] = Child<RawImage>(COUPON_COUNT_PREFIX + std::to_string(i + 1));
    const Ref<UrlPicture> piece = _couponPieceRawImgArray[i] = Child<UrlPicture>(PIECE_PREFIX + std::to_string(i + 1));
    piece->Object()->SetActive(false);
    // Each piece image takes the picture it asked for: handed only to the first piece of that address, a second piece
    // sharing it would stay hidden, as the cache calls a completion once per address.
    piece->OnLoaded.Add(this, [this, piece](const TexturePtr& texture) {
      CompleteDownload(piece, texture);
      if (texture) piece->Object()->SetActive(true);
    });
  }
  _soldOutPanel->SetActive(false);
  Child<Button>("DetailInfo_Btn")->OnClick.Add(this, &UICouponCollectionCell::ClickDetailInfoButton);
}

void UICouponCollectionCell::SetData(const CouponData& couponData, int dataIdx, CouponCollection& parent) {
  _couponData = couponData;
  _dataIdx = dataIdx;
  _parent = Ref<CouponCollection>(&parent);
  _itemLevelText->SetPlainText(LEVEL_PREFIX + std::to_string(couponData.level));
  _itemTitleText->SetPlainText(couponData.event_name);
  SetItemAvailableCountText();
  SetCouponCounter();
  SetSoldoutPanel();
}

void UICouponCollectionCell::SetItemAvailableCountText() {
  const bool left = _couponData.coupon_count != 0;
  _itemDisableCountObj->SetActive(!left);
  _itemEnableCountObj->SetActive(left);
  if (left) _itemEnableCountText->SetPlainText(Format("남은수량 : {0}개", _couponData.coupon_count));
}

// Only a piece marked exactly 1 lights a counter.
void UICouponCollectionCell::SetCouponCounter() {
  const auto held = std::ranges::count_if(_couponData.pieces, [](const auto& piece) { return piece.aquired == 1; });
  for (int i = 0; i < MAX_COUPON_COUNT; ++i) _couponCountArray[i]->SetGrey(i >= held);
}

void UICouponCollectionCell::SetSoldoutPanel() { SetActiveSoldoutPanel(_couponData.coupon_count == 0); }

void UICouponCollectionCell::SetActiveSoldoutPanel(bool value) { _soldOutPanel->SetActive(value); }

// A picture found in the tab's table holds nothing in the cache; one asked for holds its cache entry until the row
// shows another coupon or leaves the view. A piece shows once its picture is there; pieces after the fourth have no
// place.
void UICouponCollectionCell::SetCouponTexture() {
  ShowPicture(_itemImg, _couponData.thumbnail);
  for (int i = 0; i < MAX_COUPON_COUNT; ++i) {
    const bool has = i < static_cast<int>(_couponData.pieces.size());
    const Ref<UrlPicture>& piece = _couponPieceRawImgArray[i];
    // A recycled row would otherwise keep showing the pieces of the coupon it showed before.
    piece->Object()->SetActive(false);
    if (ShowPicture(piece, has ? _couponData.pieces[i].thumbnail : std::string()) && has) {
      piece->Object()->SetActive(true);
    }
  }
}

bool UICouponCollectionCell::ShowPicture(const Ref<UrlPicture>& picture, const std::string& url) {
  if (const TexturePtr kept = _parent && !url.empty() ? _parent->GetTexture(url) : nullptr) {
    picture->Clear();
    picture->Object()->Require<RawImage>()->SetTexture(kept);
    return true;
  }
  picture->SetUrl(url);
  return picture->GetTexture() != nullptr;
}

void UICouponCollectionCell::CompleteDownload(const Ref<UrlPicture>& picture, const TexturePtr& texture) {
  if (texture && _parent) _parent->AddTexture(picture->Url(), texture);
}

void UICouponCollectionCell::ReleaseDownload() {
  _itemImg->Clear();
  for (const auto& piece : _couponPieceRawImgArray) piece->Clear();
}

void UICouponCollectionCell::ClickDetailInfoButton() {
  auto& param = UICouponCollectionDetailPopUp::Param();
  param.CouponData = _couponData;
  param.DataIdx = _dataIdx;
  param.Parent = Ref<UICouponCollectionCell>(this);
  param.RootParent = _parent;
  ShowPopup<UICouponCollectionDetailPopUp>(param);
}

}  // namespace Trovi
