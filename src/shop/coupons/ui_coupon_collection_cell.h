#pragma once

#include <array>

#include "core/ui_base.h"
#include "engine/scene/texture.h"
#include "records/coupon_book.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class CouponCollection;
class UrlPicture;

// One coupon of the coupon page's collection: its picture and pieces, level, name, coupons left and how many of
// its pieces are held. Its button opens the coupon's detail.
class UICouponCollectionCell final : public UIBase {
 public:
  using CouponData = API::GetIllustratedBookListResponse::CouponData;

  static constexpr char COUPON_COUNT_PREFIX[] = "Coupon_";
  static constexpr char PIECE_PREFIX[] = "Piece_";
  static constexpr char LEVEL_PREFIX[] = "LV.";
  static constexpr int MAX_COUPON_COUNT = 4;

  void SetData(const CouponData& couponData, int dataIdx, CouponCollection& parent);
  void SetItemAvailableCountText();
  void SetCouponCounter();
  void SetSoldoutPanel();
  void SetActiveSoldoutPanel(bool value);
  void ClickDetailInfoButton();
  // The pictures are asked for while the row is in view, and given back as it leaves.
  void SetCouponTexture();
  void ReleaseDownload();

  const CouponData& Data() const { return _couponData; }

 protected:
  void Awake() override;

 private:
  // Shows the tab's picture for `url`, else asks the picture cache; whether a picture shows now.
  bool ShowPicture(const Ref<UrlPicture>& picture, const std::string& url);
  void CompleteDownload(const Ref<UrlPicture>& picture, const TexturePtr& texture);

  Ref<UrlPicture> _itemImg;
  Ref<Text> _itemLevelText;
  Ref<Text> _itemTitleText;
  Ref<SceneObject> _soldOutPanel;
  Ref<Text> _itemEnableCountText;
  Ref<SceneObject> _itemEnableCountObj;
  Ref<SceneObject> _itemDisableCountObj;
  std::array<Ref<RawImage>, MAX_COUPON_COUNT> _couponCountArray;
  std::array<Ref<UrlPicture>, MAX_COUPON_COUNT> _couponPieceRawImgArray;

  CouponData _couponData;
  Ref<CouponCollection> _parent;
  int _dataIdx = 0;
};

}  // namespace Trovi
