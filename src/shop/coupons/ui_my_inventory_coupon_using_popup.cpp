/*
 * Shows one coupon of the member and asks the server to use it when the issue button is pressed.
 * Show copies the parameter into members, because the request and its reply come later and read
 * the code and the index from there. The reply ends in CompleteUseCoupon, which shows the server's
 * text, tells the parent tab if there is one, raises OnUsed and closes the popup.
 */
#include "shop/coupons/ui_my_inventory_coupon_using_popup.h"

#include "api/coupon.h"
#include "core/popup/notices.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/images/url_picture.h"
#include "shop/coupons/coupon_tabs.h"

namespace Trovi {

void UIMyInventoryCouponUsingPopUp::Init() {
  _titleText = Child<Text>("Title_Text");
  _untilDateText = Child<Text>("UntilDate_Text");
  _logoTexture = Child<UrlPicture>("Logo_RawImg");
  // The texture can arrive after InitTexture has greyed the logo, so this handler brings the
  // colour back.
  _logoTexture->OnLoaded.Add(this, [this](const TexturePtr&) { Child<RawImage>("Logo_RawImg")->SetGrey(false); });
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIMyInventoryCouponUsingPopUp::OnClickCloseBtn);
  Child<Button>("IssueCoupon_Btn")->OnClick.Add(this, &UIMyInventoryCouponUsingPopUp::OnClickCouponIssueBtn);
}

void UIMyInventoryCouponUsingPopUp::Show(const UIMyInventoryCouponUsingPopUpParam& parameter) {
  UIPopupBase::Show();
  _title = parameter.Title;
  _imgUrl = parameter.Img;
  _untilDate = parameter.UntilDate;
  _couponCode = parameter.CouponCode;
  _couponIdx = parameter.CouponIdx;
  _parent = parameter.Parent;
  SetUI();
  InitTexture();
}

void UIMyInventoryCouponUsingPopUp::SetUI() {
  _titleText->SetPlainText(_title);
  _untilDateText->SetPlainText(_untilDate);
}

// Grey until the logo is there; a logo in the cache already shows at once in colour.
void UIMyInventoryCouponUsingPopUp::InitTexture() {
  _logoTexture->SetUrl(_imgUrl);
  Child<RawImage>("Logo_RawImg")->SetGrey(!_logoTexture->GetTexture());
}

void UIMyInventoryCouponUsingPopUp::OnClickCouponIssueBtn() {
  auto& api = GetApi<API::UseCoupon>();
  api.RequestData().coupon_code = _couponCode;
  api.CompleteMsg = {this, &UIMyInventoryCouponUsingPopUp::CompleteUseCoupon};
  api.Request();
}

void UIMyInventoryCouponUsingPopUp::CompleteUseCoupon(const ResponseBase& reply) {
  ShowNoticeOnTop(reply.result_text);
  // The parent is null when a row of UIMyInventoryPopUp opened the popup; that list hears of the
  // issue through OnUsed instead.
  if (_parent) _parent->UseCoupon(_couponIdx);
  OnUsed(_couponIdx);
  Log::Debug(ISSUED_LOG + std::to_string(_couponIdx));
  Close();
}

void UIMyInventoryCouponUsingPopUp::OnClickCloseBtn() { Close(); }

}  // namespace Trovi
