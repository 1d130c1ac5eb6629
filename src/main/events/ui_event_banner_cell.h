#pragma once

#include <string>
#include <vector>

#include "core/ui_base.h"
#include "engine/ui/list_rows.h"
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

// The rows of a list of banners, as many as the banner manager holds; none before it is there.
std::vector<EventBannerManager::BannerData> CurrentBanners();

// Gives a picture that has arrived to the shown cells whose banner it is.
template <class Cell>
void ShowBannerPicture(const ListRows<EventBannerManager::BannerData, Cell>& rows, const std::string& url,
                       const TexturePtr& texture) {
  for (const auto& cell : rows.VisibleCells()) cell->SetTexture(texture, url);
}

}  // namespace Trovi
