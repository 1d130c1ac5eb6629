#pragma once

#include <string>

#include "core/popup/ui_popup_base.h"
#include "records/record_bases.h"

namespace engine {
class Text;
}  // namespace engine

namespace Trovi {

class CouponInventory;
class UrlPicture;

// One of the member's coupons: logo, title and validity, and a button that has the server issue it.
class UIMyInventoryCouponUsingPopUp final : public UIPopupBase {
 public:
  static constexpr char ISSUED_LOG[] = "coupon issued at ";

  struct UIMyInventoryCouponUsingPopUpParam : UIPopUpParameterBase {
    int CouponIdx = 0;
    std::string CouponCode;
    std::string Title;
    std::string Img;
    std::string UntilDate;
    Ref<CouponInventory> Parent;
  };
  static UIMyInventoryCouponUsingPopUpParam& Param() { return PerRun<UIMyInventoryCouponUsingPopUpParam>(); }

  void Init() override;
  void Show(const UIMyInventoryCouponUsingPopUpParam& parameter);
  void OnClickCloseBtn();
  void OnClickCouponIssueBtn();

  const std::string& CouponCode() const { return _couponCode; }

  // The server issued the coupon at this index of the member's list; raised after the tab has been told. The older
  // coupon list opens this popup with no coupon-page tab as its parent, and would show an issued coupon unused.
  Event<void(int)> OnUsed;

 private:
  void SetUI();
  void InitTexture();
  void CompleteUseCoupon(const ResponseBase& reply);

  Ref<Text> _titleText;
  Ref<Text> _untilDateText;
  Ref<UrlPicture> _logoTexture;

  std::string _title;
  std::string _imgUrl;
  std::string _untilDate;
  std::string _couponCode;
  int _couponIdx = 0;
  Ref<CouponInventory> _parent;
};

}  // namespace Trovi
