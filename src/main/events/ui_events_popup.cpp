#include "main/events/ui_events_popup.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

constexpr char kEventsCell[] = "ui/prefab/popup/UIEventsPopUp/UIEventsCell";

}  // namespace

void UIEventsCell::SetData(const EventBannerManager::BannerData& banner) {
  UIEventBannerCell::SetData(banner);
  const auto& event = banner.MyBannerData;
  Child<Text>("EventName_Text")->SetPlainText(event.title);
  Child<Text>("Duration_Text")->SetPlainText(event.banner_start_date + "~" + event.banner_end_date);
}

void UIEventsCell::UncoverMainPage() { HidePopup<UIEventsPopUp>(); }

void UIEventsPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIEventsPopUp::Close);
  _cellHeight = RecyclingList::TemplateSize(kEventsCell).y;
  _list = Object()->GetComponentInChildren<RecyclingList>();
  _list->SetSource(this);
}

void UIEventsPopUp::Show() {
  UIPopupBase::Show();
  _whileShown.End();
  if (const auto banners = EventBannerManager::Instance()) {
    _whileShown.Add(banners->OnCompleteDownLoadBannerData, this, &UIEventsPopUp::RefreshScroll);
    _whileShown.Add(banners->CompleteDownLoadTextureCallBack, this, &UIEventsPopUp::CompleteDownLoadTexture);
  }
  RefreshScroll();
}

void UIEventsPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _whileShown.End();
}

void UIEventsPopUp::RefreshScroll() {
  _list->Reload();
  Child("Empty")->SetActive(_list->Count() == 0);
}

void UIEventsPopUp::CompleteDownLoadTexture(const std::string& url, TexturePtr texture) {
  for (const auto& cell : _list->VisibleCells<UIEventsCell>()) cell->SetTexture(texture, url);
}

int UIEventsPopUp::GetNumberOfCells(RecyclingList& /*list*/) {
  const auto banners = EventBannerManager::Instance();
  return banners ? static_cast<int>(banners->BannerDataList().size()) : 0;
}

Ref<Component> UIEventsPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIEventsCell>(kEventsCell);
  cell->SetData(EventBannerManager::Instance()->BannerDataList().at(dataIndex));
  return cell;
}

}  // namespace Trovi
