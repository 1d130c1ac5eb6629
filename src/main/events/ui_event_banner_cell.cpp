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
namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};

}  // namespace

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

// White over the picture, grey without one in a strip. A template with a "Banner_Loading" look shows it while the
// banner's picture is still on its way: grey alone, a picture that is coming would look like one that failed.
void UIEventBannerCell::SetTexutre(TexturePtr texture) {
  const Ref<RawImage> image = Object()->GetComponentInChildren<RawImage>();
  image->SetColor(texture || !GreysMissingPicture() ? Color::White() : kGrey);
  if (const Ref<SceneObject> loading = Object()->Find("Banner_Loading")) {
    const auto banners = EventBannerManager::Instance();
    loading->SetActive(!texture && banners && banners->IsDownloading(_banner.ImageUrl()));
  }
  image->SetTexture(std::move(texture));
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
    // The bar-based main scene has no page manager: there the tap does nothing, where using it would throw.
    if (const auto pages = UIMainPageManager::Instance()) pages->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE);
  } else if (!banner.content_url.empty()) {
    OpenWebPage(banner.content_url);
  }
}

}  // namespace Trovi
