#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "main/events/ui_event_banner_cell.h"

namespace Trovi {

// A banner with its event's name and dates.
class UIEventsCell final : public UIEventBannerCell {
 public:
  void SetData(const EventBannerManager::BannerData& banner);

 private:
  void UncoverMainPage() override;
};

// The list of the running events.
class UIEventsPopUp final : public UIPopupBase, public ListSource {
 public:
  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void RefreshScroll();

 private:
  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) override { return _cellHeight; }
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  void CompleteDownLoadTexture(const std::string& url, TexturePtr texture);

  Ref<RecyclingList> _list;
  float _cellHeight = 0;
  Subscription _whileShown;
};

}  // namespace Trovi
