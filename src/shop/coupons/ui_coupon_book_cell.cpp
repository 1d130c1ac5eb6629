/*
 * Draws a row of the coupon book as two halves, each bound to one record of the popup's list. The
 * popup gives a row its records through SetData and passes on pictures through SetTexture as
 * downloads finish. A half keeps the record's index and the list's generation instead of a
 * pointer, and looks the record up at each use, so a binding to a replaced list finds nothing. A
 * press of the claim button goes through CouponClaim, whose handlers change the popup's record and
 * tell the popup that a coupon was claimed.
 */
#include "shop/coupons/ui_coupon_book_cell.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shop/coupons/coupon_book_utils.h"
#include "shop/coupons/ui_coupon_book_popup.h"

namespace Trovi {

using Half = UICouponBookCell::CouponData;

namespace {

// Only the opacity changes, so a hidden piece stays active and keeps its place.
void SetAlpha(const Ref<Image>& image, double alpha) { image->Object()->Set("opacity", alpha); }

}  // namespace

void UICouponBookCell::Awake() {
  UIBase::Awake();
  // The template numbers its halves from 1: half 0 takes Item_1 and half 1 takes Item_2. SetData
  // and SetTexture use both without a check, so Awake has to run before them.
  for (int i = 0; i < ITEM_COUNT; ++i) {
    _couponDataArray[i] = std::make_unique<CouponData>(Child(ITEM + std::to_string(i + 1)));
  }
}

// Both halves get the row's index as dataIdx, not the coupon's: coupon 5 is in half 1 of row 2,
// and its dataIdx is 2.
void UICouponBookCell::SetData(const std::array<const CouponRecord*, ITEM_COUNT>& dataArray, int dataIdx,
                               uint16_t available_quantity, UICouponBookPopUp& parent) {
  for (int i = 0; i < ITEM_COUNT; ++i) _couponDataArray[i]->SetData(dataArray[i], dataIdx, available_quantity, parent);
}

void UICouponBookCell::SetTexture(const std::string& url, const TexturePtr& texture) {
  for (const auto& half : _couponDataArray) half->SetTexture(url, texture);
}

// Members are initialised in the order of their declaration, so _gameObject must stay declared
// first: the others find their children through it. The claim's handlers hold this object's
// address, which stays the same because the row owns each half through a unique_ptr.
Half::CouponData(Ref<SceneObject> half)
    : _gameObject(std::move(half)),
      _thumbnailImg(_gameObject->Child<Image>(THUMNAIL_IMG)),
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
  // Piece images are numbered from 0, unlike the halves: PieceImg_0 to PieceImg_3.
  for (int i = 0; i < PIECE_COUNT; ++i) _pieceImages[i] = _gameObject->Child<Image>(PIECE_IMG + std::to_string(i));
  _acquiredButton->GetComponent<Button>()->OnClick.Add(this, &Half::RequestGetIllustratedBookStatus);
}

// A half bound to index 3 under generation 1 gets null here once generation 2 arrives, instead of
// whichever coupon now stands at index 3. The pointer is good only until the next list, so callers
// fetch it anew each time.
UICouponBookCell::CouponRecord* Half::Record() const {
  if (!_parent || _boundIndex < 0 || _parent->Generation() != _boundGeneration) return nullptr;
  return _parent->Coupon(_boundIndex);
}

void Half::SetData(const CouponRecord* record, int dataIdx, uint16_t available_quantity, UICouponBookPopUp& parent) {
  if (!record) {
    _gameObject->SetActive(false);
    // With -1 Record gives null, so a picture that arrives later finds no coupon here, and the
    // next record is bound in full.
    _boundIndex = -1;
    return;
  }
  _gameObject->SetActive(true);
  _parent = Ref<UICouponBookPopUp>(&parent);
  _dataIdx = dataIdx;
  // The record must point into the popup's own list, since its index is its distance from the
  // first element: the sixth record gives 5. A record that is not null also means that the list
  // has a first element.
  const int index = static_cast<int>(record - parent.Coupon(0));
  // The same record again: the claim's handlers have written what changed.
  if (index == _boundIndex && parent.Generation() == _boundGeneration) return;
  // The binding is stored before anything is drawn, because the picture and button helpers below
  // read the coupon through Record and would otherwise find the previous one.
  _boundIndex = index;
  _boundGeneration = parent.Generation();
  _available_quantity = available_quantity;

  _couponUsePeriod->SetPlainText(record->coupon_use_period_msg);
  _couponTotalCount->SetPlainText(record->coupon_total_count_msg);
  _couponEventPeriod->SetPlainText(record->coupon_event_period_msg);
  _couponTitle->SetPlainText(record->event_name);
  _couponLvText->SetPlainText("LV." + std::to_string(record->level));
  ShowKeptPictures(*record, parent);
  HidePiecesNotHeld();
  // Set both ways, since a reused half may still show the mark of its last coupon.
  _soldOutImg->SetActive(record->coupon_count == 0);
  _acquiredButton->SetActive(false);
  SetAcquiredButton();
}

// A half bound anew first clears the pictures of the coupon it showed before, which would otherwise stand for this
// coupon until its own arrive, and for good when a download fails.
void Half::ShowKeptPictures(const CouponRecord& record, const UICouponBookPopUp& parent) {
  _thumbnailImg->SetSprite({});
  for (const auto& image : _pieceImages) image->SetSprite({});
  // A picture not kept yet is no error: when its download ends, the popup passes it to the visible
  // rows through SetTexture.
  if (const TexturePtr texture = parent.GetTexture(record.thumbnail)) SetTexture(record.thumbnail, texture);
  for (const auto& piece : record.pieces) {
    const TexturePtr texture = piece.aquired != 0 ? parent.GetTexture(piece.thumbnail) : nullptr;
    if (texture) SetTexture(piece.thumbnail, texture);
  }
}

// Pieces not held are clear, and so are places without a piece, which a recycled half would otherwise fill with the
// pieces of the coupon it showed before.
void Half::HidePiecesNotHeld() {
  const CouponRecord* record = Record();
  for (int i = 0; i < PIECE_COUNT; ++i) {
    // With two pieces of which the first is held, place 0 stays, place 1 is cleared for not being
    // held, and places 2 and 3 are cleared by the size test, which also keeps the read inside the
    // list. Without a record all four are cleared.
    const bool held = record && i < static_cast<int>(record->pieces.size()) && record->pieces[i].aquired != 0;
    if (!held) SetAlpha(_pieceImages[i], 0);
  }
}

// Every held piece with the address shows the picture, not only the first: pieces that share a picture would
// otherwise leave all but the first one blank.
void Half::SetTexture(const std::string& url, const TexturePtr& texture) {
  const CouponRecord* record = Record();
  if (!record) return;
  const Sprite sprite = CouponBookUtils::ConvertTextureToSprite(texture);
  if (url == record->thumbnail) _thumbnailImg->SetSprite(sprite);
  // A coupon with six pieces shows the first four; one with three leaves the last image alone.
  const int shown = std::min(static_cast<int>(record->pieces.size()), PIECE_COUNT);
  for (int i = 0; i < shown; ++i) {
    const auto& piece = record->pieces[i];
    if (piece.aquired == 0 || piece.thumbnail != url) continue;
    _pieceImages[i]->SetSprite(sprite);
    SetAlpha(_pieceImages[i], 1);
  }
}

// A coupon without pieces counts as complete.
void Half::SetAcquiredButton() {
  const CouponRecord* record = Record();
  // A half without a record hides the button. Pieces past the fourth count too, though they have
  // no image.
  const bool complete =
      record && std::ranges::all_of(record->pieces, [](const auto& piece) { return piece.aquired != 0; });
  _acquiredButton->SetActive(complete);
}

void Half::RequestGetIllustratedBookStatus() {
  if (const CouponRecord* record = Record()) _claim.RequestStatus(record->idx);
}

// The record is changed along with the label, because a row that scrolls back in is drawn from the
// record.
void Half::Counted(uint16_t count, const std::string& message) {
  if (CouponRecord* record = Record()) {
    record->coupon_count = count;
    record->coupon_total_count_msg = message;
  }
  _couponTotalCount->SetPlainText(message);
}

// The pieces are zeroed in the popup's record first, since HidePiecesNotHeld reads them from
// there. The button is hidden by hand because SetData returns early for a record already bound and
// would leave it showing. The popup is told last, as it then reloads its rows from the changed
// records.
void Half::Claimed() {
  if (CouponRecord* record = Record()) {
    for (auto& piece : record->pieces) piece.aquired = 0;
  }
  HidePiecesNotHeld();
  _acquiredButton->SetActive(false);
  if (_parent) _parent->GetCoupon(_dataIdx);
}

}  // namespace Trovi
