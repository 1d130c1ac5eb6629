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
  // A strip greys a banner whose picture is missing; the events list shows its cells untinted.
  virtual bool GreysMissingPicture() const { return true; }

 private:
  EventBannerManager::BannerData _banner;
};

// The rows of a list of banners, as many as the banner manager holds; none before it is there.
std::vector<EventBannerManager::BannerData> CurrentBanners();

// Gives a picture that has arrived to the rows whose banner it is, so that a cell bound to one later shows it too, and
// to every shown cell of it, not the first alone: two banners may share one picture, and the second would stay bare.
template <class Cell>
void ShowBannerPicture(ListRows<EventBannerManager::BannerData, Cell>& rows, const std::string& url,
                       const TexturePtr& texture) {
  for (auto& row : rows.Rows()) {
    if (row.ImageUrl() == url) row.BannerTexture = texture;
  }
  for (const auto& cell : rows.VisibleCells()) cell->SetTexture(texture, url);
}

// The pictures that arrived while the rows' owner was not listening.
template <class Cell>
void CatchUpBannerPictures(ListRows<EventBannerManager::BannerData, Cell>& rows) {
  const auto banners = EventBannerManager::Instance();
  if (!banners) return;
  for (const auto& banner : banners->BannerDataList()) {
    if (banner.BannerTexture) ShowBannerPicture(rows, banner.ImageUrl(), banner.BannerTexture);
  }
}

}  // namespace Trovi
