#include "main/events/ui_event_banner_cell.h"

#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "main/shell/ui_main_page_manager.h"
#include "platform/addresses.h"
#include "wallet/staking/ui_staking_main_popup.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {

std::vector<EventBannerManager::BannerData> CurrentBanners() {
  const auto banners = EventBannerManager::Instance();
  return banners ? banners->BannerDataList() : std::vector<EventBannerManager::BannerData>{};
}

void UIEventBannerCell::Awake() {
  Object()->GetComponentInChildren<Button>()->OnClick.Add(this, &UIEventBannerCell::BannerClick);
}

void UIEventBannerCell::SetData(const EventBannerManager::BannerData& banner) {
  _banner = banner;
  SetTexutre(banner.BannerTexture);
}

// Without a texture the template's grey ground shows through.
void UIEventBannerCell::SetTexutre(TexturePtr texture) {
  Object()->GetComponentInChildren<RawImage>()->SetTexture(std::move(texture));
}

void UIEventBannerCell::SetTexture(TexturePtr texture, const std::string& url) {
  if (url == _banner.ImageUrl()) SetTexutre(std::move(texture));
}

void UIEventBannerCell::BannerClick() {
  const auto& banner = _banner.MyBannerData;
  if (banner.deep_link == "staking_page") {
    ShowPopup<UIStakingMainPopUp>();
  } else if (banner.deep_link == "vip_page") {
    ShowPopup<UIVipInfoPopUp>();
  } else if (banner.deep_link == "barcode_page") {
    UncoverMainPage();
    if (const auto pages = UIMainPageManager::Instance()) pages->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
  } else if (!banner.content_url.empty()) {
    OpenWebPage(banner.content_url);
  }
}

}  // namespace Trovi
