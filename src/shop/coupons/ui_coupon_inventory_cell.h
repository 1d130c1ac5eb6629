#pragma once

#include <array>

#include "core/ui_base.h"
#include "engine/scene/resources.h"
#include "records/coupon.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class CouponInventory;
class UrlPicture;

// One of the member's coupons: logo, title and validity, and a button that opens it while it is unused.
class UICouponInventoryCell final : public UIBase {
 public:
  static constexpr char COUPON_NO_USE[] = "N";
  static constexpr char GET_BUTTON_ACTIVE_PANEL[] = "ActivePanel";
  static constexpr char GET_BUTTON_INACTIVE_PANEL[] = "InactivePanel";
  enum class GetButtonType { Active, Inactive, Max };

  void SetData(const API::CouponData& couponData, CouponInventory& parent, int dataIdx);
  void SetCouponGetButton();
  void ClickCouponGetButton();
  // The logo is asked for while the row is in view, and given back as it leaves.
  void SetCouponTexture();
  void ReleaseDownload();

 protected:
  void Awake() override;

 private:
  Ref<UrlPicture> _itemRawImg;
  Ref<Text> _itemTitleText;
  Ref<Text> _itemPeriodText;
  Ref<Button> _couponGetBtn;
  std::array<Ref<SceneObject>, static_cast<size_t>(GetButtonType::Max)> _getCouponButtonPanelArray;
  Ref<Image> _couponGetImg;
  std::array<Sprite, static_cast<size_t>(GetButtonType::Max)> _getCouponButtonSpriteArray;

  API::CouponData _couponData;
  Ref<CouponInventory> _parent;
  int _dataIdx = 0;
};

}  // namespace Trovi
