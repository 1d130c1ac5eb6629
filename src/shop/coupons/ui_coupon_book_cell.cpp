#include "shop/coupons/ui_coupon_book_cell.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "shop/coupons/ui_coupon_book_popup.h"

namespace Trovi {

using Half = UICouponBookCell::CouponData;

void UICouponBookCell::Awake() {
  UIBase::Awake();
  for (int i = 0; i < ITEM_COUNT; ++i) {
    _couponDataArray[i] = std::make_unique<CouponData>(Child(ITEM + std::to_string(i + 1)));
  }
}

void UICouponBookCell::SetData(int dataIdx, uint16_t available_quantity, UICouponBookPopUp& parent) {
  for (int i = 0; i < ITEM_COUNT; ++i) {
    _couponDataArray[i]->SetData(parent.Coupon(dataIdx * ITEM_COUNT + i), dataIdx, available_quantity, parent);
  }
}

Half::CouponData(Ref<SceneObject> half)
    : _gameObject(std::move(half)),
      _thumbnailImg(_gameObject->Child<UrlPicture>(THUMNAIL_IMG)),
      _couponUsePeriod(_gameObject->Child<Text>(COUPON_USING_PERIOD)),
      _couponTotalCount(_gameObject->Child<Text>(COUPON_TOTAL_COUNT)),
      _couponEventPeriod(_gameObject->Child<Text>(COUPON_EVENT_PERIOD)),
      _couponTitle(_gameObject->Child<Text>(COUPON_TITLE)),
      _couponLvText(_gameObject->Child<Text>(COUPON_LV_TEXT)),
      _acquiredButton(_gameObject->Child(ACQUIRED_BUTTON)),
      _soldOutImg(_gameObject->Child(SOLDOUT_IMG)),
      _claim({.Counted = {this, &Half::Counted},
              .SoldOut = {this, [this] { _soldOutImg->SetActive(true); }},
              .Claimed = {this, &Half::Claimed},
              .Ended = {this,
                        [this] {
                          if (_parent) _parent->Close();
                        }},
              .Sending = {this,
                          [](uint64_t idx, const std::string& requestType) {
                            Log::Debug("coupon book claim " + std::to_string(idx) + " " + requestType);
                          }}},
             "TP") {
  for (int i = 0; i < PIECE_COUNT; ++i) _pieceImages[i] = _gameObject->Child<UrlPicture>(PIECE_IMG + std::to_string(i));
  _acquiredButton->GetComponent<Button>()->OnClick.Add(this, &Half::RequestGetIllustratedBookStatus);
}

UICouponBookCell::CouponRecord* Half::Record() const {
  if (!_parent || _boundIndex < 0 || _parent->Generation() != _boundGeneration) return nullptr;
  return _parent->Coupon(_boundIndex);
}

void Half::SetData(const CouponRecord* record, int dataIdx, uint16_t available_quantity, UICouponBookPopUp& parent) {
  if (!record) {
    _gameObject->SetActive(false);
    _boundIndex = -1;
    return;
  }
  _gameObject->SetActive(true);
  _parent = Ref<UICouponBookPopUp>(&parent);
  _dataIdx = dataIdx;
  const int index = static_cast<int>(record - parent.Coupon(0));
  // The same record again: the claim's handlers have written what changed.
  if (index == _boundIndex && parent.Generation() == _boundGeneration) return;
  _boundIndex = index;
  _boundGeneration = parent.Generation();
  _available_quantity = available_quantity;

  _couponUsePeriod->SetPlainText(record->coupon_use_period_msg);
  _couponTotalCount->SetPlainText(record->coupon_total_count_msg);
  _couponEventPeriod->SetPlainText(record->coupon_event_period_msg);
  _couponTitle->SetPlainText(record->event_name);
  _couponLvText->SetPlainText("LV." + std::to_string(record->level));
  // A recycled half shows none of the coupon it showed before.
  _thumbnailImg->SetUrl(record->thumbnail);
  ShowPieces();
  _soldOutImg->SetActive(record->coupon_count == 0);
  _acquiredButton->SetActive(false);
  SetAcquiredButton();
}

// Held pieces show their pictures in their places; pieces not held are clear, and so are places without a piece,
// which a recycled half would otherwise fill with the pieces of the coupon it showed before. Every held piece shows
// its picture as it comes, even one whose address an earlier piece shares, which would otherwise stay blank.
void Half::ShowPieces() {
  const CouponRecord* record = Record();
  for (int i = 0; i < PIECE_COUNT; ++i) {
    const bool held = record && i < static_cast<int>(record->pieces.size()) && record->pieces[i].aquired != 0;
    _pieceImages[i]->SetUrl(held ? record->pieces[i].thumbnail : std::string());
    _pieceImages[i]->Object()->Set("opacity", held ? 1.0 : 0.0);
  }
}

// A coupon without pieces counts as complete.
void Half::SetAcquiredButton() {
  const CouponRecord* record = Record();
  const bool complete =
      record && std::ranges::all_of(record->pieces, [](const auto& piece) { return piece.aquired != 0; });
  _acquiredButton->SetActive(complete);
}

void Half::RequestGetIllustratedBookStatus() {
  if (const CouponRecord* record = Record()) _claim.RequestStatus(record->idx);
}

void Half::Counted(uint16_t count, const std::string& message) {
  if (CouponRecord* record = Record()) {
    record->coupon_count = count;
    record->coupon_total_count_msg = message;
  }
  _couponTotalCount->SetPlainText(message);
}

void Half::Claimed() {
  if (CouponRecord* record = Record()) {
    for (auto& piece : record->pieces) piece.aquired = 0;
  }
  ShowPieces();
  _acquiredButton->SetActive(false);
  if (_parent) _parent->GetCoupon(_dataIdx);
}

}  // namespace Trovi
