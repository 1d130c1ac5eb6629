/*
 * Declares the events list popup and its cell, which adds texts to the shared banner cell and
 * overrides two of its hooks. The popup owns the rows and the subscriptions that update them.
 */
#pragma once

#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "main/events/ui_event_banner_cell.h"

namespace Trovi {

// A banner with its event's name and dates.
class UIEventsCell final : public UIEventBannerCell {
 public:
  // Hides the base's SetData with one argument, which would leave the texts unset.
  void SetData(const EventBannerManager::BannerData& banner, TexturePtr texture);

 private:
  void UncoverMainPage() override;
  bool GreysMissingPicture() const override { return false; }
};

// The list of the running events.
class UIEventsPopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;
  void RefreshScroll();

 private:
  void CompleteDownLoadBannerData();
  void CompleteDownLoadTexture(const std::string& url, TexturePtr texture);

  ListRows<EventBannerManager::BannerData, UIEventsCell> _events;
  // Ended by HIde, and by Show before it subscribes anew.
  Subscription _whileShown;
};

}  // namespace Trovi
