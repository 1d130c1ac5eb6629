#pragma once

#include <array>
#include <memory>
#include <string>

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "records/coupon_book.h"
#include "shop/coupons/coupon_claim.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class UICouponBookPopUp;

// A row of the coupon book: two coupons side by side.
class UICouponBookCell final : public UIBase {
 public:
  using CouponRecord = API::GetIllustratedBookListResponse::CouponData;

  static constexpr int ITEM_COUNT = 2;
  static constexpr char ITEM[] = "Item_";

  // One half of a row: one coupon, its pieces and the button that claims it once they are all held. Its pictures are
  // those that the book keeps; the half takes no cache reference of its own.
  class CouponData final : public Tracked {
   public:
    static constexpr char THUMNAIL_IMG[] = "AllImg";
    static constexpr char COUPON_USING_PERIOD[] = "UsePeriod";
    static constexpr char COUPON_TOTAL_COUNT[] = "TotalCount";
    static constexpr char COUPON_EVENT_PERIOD[] = "EventPeriod";
    static constexpr char COUPON_TITLE[] = "Title_Text";
    static constexpr char ACQUIRED_BUTTON[] = "AcquireButton";
    static constexpr char SOLDOUT_IMG[] = "SoldoutEventImage";
    static constexpr char COUPON_LV_TEXT[] = "CouponLvText";
    static constexpr char PIECE_IMG[] = "PieceImg_";
    static constexpr int PIECE_COUNT = 4;

    explicit CouponData(Ref<SceneObject> half);

    // `record` is null past the end of the list.
    void SetData(const CouponRecord* record, int dataIdx, uint16_t available_quantity, UICouponBookPopUp& parent);
    // Shows the picture wherever the bound coupon uses that address.
    void SetTexture(const std::string& url, const TexturePtr& texture);
    void SetAcquiredButton();
    void RequestGetIllustratedBookStatus();

    int DataIdx() const { return _dataIdx; }
    // The popup's record that the half shows, which a claim changes; null when the half is empty.
    CouponRecord* Record() const;
    Ref<Image> PieceImage(int i) const { return _pieceImages.at(i); }
    Ref<Image> Thumbnail() const { return _thumbnailImg; }

   private:
    void ShowKeptPictures(const CouponRecord& record, const UICouponBookPopUp& parent);
    void HidePiecesNotHeld();
    void Counted(uint16_t count, const std::string& message);
    void Claimed();

    Ref<SceneObject> _gameObject;
    Ref<Image> _thumbnailImg;
    Ref<Text> _couponUsePeriod, _couponTotalCount, _couponEventPeriod, _couponTitle, _couponLvText;
    std::array<Ref<Image>, PIECE_COUNT> _pieceImages;
    Ref<SceneObject> _acquiredButton;
    Ref<SceneObject> _soldOutImg;
    uint16_t _available_quantity = 0;
    Ref<UICouponBookPopUp> _parent;
    uint64_t _boundGeneration = 0;
    int _boundIndex = -1;  // in the popup's list; -1 when the half is empty
    int _dataIdx = 0;
    CouponClaim _claim;
  };

  // Slot i goes to half i; a null slot hides its half.
  void SetData(const std::array<const CouponRecord*, ITEM_COUNT>& dataArray, int dataIdx, uint16_t available_quantity,
               UICouponBookPopUp& parent);
  void SetTexture(const std::string& url, const TexturePtr& texture);
  CouponData& Half(int i) { return *_couponDataArray.at(i); }

 protected:
  void Awake() override;

 private:
  std::array<std::unique_ptr<CouponData>, ITEM_COUNT> _couponDataArray;
};

}  // namespace Trovi
