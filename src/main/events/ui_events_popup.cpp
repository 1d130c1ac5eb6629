/*
 * Fills the events list from the banner manager and keeps it current while the popup is shown.
 * Init binds the cells, Show subscribes to the manager and then takes the banners it holds, and
 * HIde ends the subscriptions. A new banner list replaces the rows, while a finished picture
 * touches only the rows and cells with its address.
 */
#include "main/events/ui_events_popup.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

const std::string kEventsCell = PathManager::UI_POPUP_PATH + "UIEventsPopUp/UIEventsCell";

}  // namespace

void UIEventsCell::SetData(const EventBannerManager::BannerData& banner, TexturePtr texture) {
  UIEventBannerCell::SetData(banner);
  // The base has already set the banner's own picture; the one passed here replaces it.
  SetTexutre(std::move(texture));
  const auto& event = banner.MyBannerData;
  Child<Text>("EventName_Text")->SetPlainText(event.title);
  Child<Text>("Duration_Text")->SetPlainText(event.banner_start_date + "~" + event.banner_end_date);
}

// The barcode link changes the page underneath, which this popup would go on covering.
void UIEventsCell::UncoverMainPage() { HidePopup<UIEventsPopUp>(); }

void UIEventsPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIEventsPopUp::Close);
  _events.Attach(Child<RecyclingList>("Events_List"), kEventsCell,
                 {this, [](UIEventsCell& cell, const EventBannerManager::BannerData& banner, int /*index*/) {
                    cell.SetData(banner, banner.BannerTexture);
                  }});
}

void UIEventsPopUp::Show() {
  UIPopupBase::Show();
  // A second Show without a HIde between would otherwise subscribe twice.
  _whileShown.End();
  if (const auto banners = EventBannerManager::Instance()) {
    _whileShown.Add(banners->OnCompleteDownLoadBannerData, this, &UIEventsPopUp::CompleteDownLoadBannerData);
    _whileShown.Add(banners->CompleteDownLoadTextureCallBack, this, &UIEventsPopUp::CompleteDownLoadTexture);
  }
  // Changes made while the popup was hidden were not heard, so every Show reads the banners
  // afresh.
  RefreshScroll();
}

void UIEventsPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
}

void UIEventsPopUp::RefreshScroll() { _events.SetRows(CurrentBanners()); }

void UIEventsPopUp::CompleteDownLoadBannerData() { RefreshScroll(); }

void UIEventsPopUp::CompleteDownLoadTexture(const std::string& url, TexturePtr texture) {
  ShowBannerPicture(_events, url, texture);
}

}  // namespace Trovi
