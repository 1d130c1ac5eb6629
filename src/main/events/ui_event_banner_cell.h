#pragma once

#include <string>

#include "core/ui_base.h"
#include "main/events/event_banner_manager.h"

namespace Trovi {

// One banner of any strip or list. Its template is a button with the banner's Picture in it.
class UIEventBannerCell : public UIBase {
 public:
  void SetData(const EventBannerManager::BannerData& banner);
  void SetTexutre(TexturePtr texture);
  // Drops a late picture that is meant for a banner which this cell no longer shows.
  void SetTexture(TexturePtr texture, const std::string& url);
  // Follows the banner's deep link, or opens its web page.
  void BannerClick();

  const EventBannerManager::BannerData& BannerData() const { return _banner; }

 protected:
  void Awake() override;
  // The banner leads to a main page, which whatever holds this cell may be covering.
  virtual void UncoverMainPage() {}

 private:
  EventBannerManager::BannerData _banner;
};

}  // namespace Trovi
