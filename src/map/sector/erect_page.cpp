/*
 * Fills the sector list from one server answer and puts each picture into its rows as it arrives.
 * The answer first starts the downloads and then sets the rows. FillCell gives a row the sprite
 * that has come so far, and OnDownloadComplete hands later ones to the visible cells, so either
 * order ends with the right picture. The picture's address ties sectors, downloads, sprites and
 * cells together.
 */
#include "map/sector/erect_page.h"

#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"

namespace Trovi {

void UIErectPageCell::Awake() {
  ThumImg = Child<Image>("ThumImg");
  TitleText = Child<Text>("TitleText");
  HostNameText = Child<Text>("HostNameText");
  RewardText = Child<Text>("RewardText");
  TokenText = Child<Text>("TokenText");
  DayText = Child<Text>("DayText");
  // Taken before the first SetData, while the image still holds the template's own sprite.
  _defaultSprite = ThumImg->GetSprite();
}

// The dates are shown as the server writes them.
void UIErectPageCell::SetData(const API::GetSectorListResponse::SectorData& sectorData, const Sprite& sprite) {
  _sectorData = sectorData;
  // A reused cell may still show another sector's picture, so the default is put back when this
  // sector's has not come.
  ThumImg->SetSprite(sprite ? sprite : _defaultSprite);
  TitleText->SetText(sectorData.st_evt_title);
  HostNameText->SetText(sectorData.sector_user_name);
  RewardText->SetText(sectorData.sector_reward_text);
  DayText->SetText(Format("{0} ~ {1}", sectorData.st_evt_start_date, sectorData.st_evt_end_date));
  TokenText->SetText(sectorData.symbols);
  _lat = ParseDouble(sectorData.st_spot_lat);
  _lng = ParseDouble(sectorData.st_spot_lng);
}

void UIErectPageCell::SetTexture(const std::string& url, const Sprite& sprite) {
  // The cell may have been given another sector since the download began, so the address is
  // checked against the record it holds now.
  if (url == _sectorData.sector_image) ThumImg->SetSprite(sprite ? sprite : _defaultSprite);
}

void SectorPictures::Load(const std::vector<API::GetSectorListResponse::SectorData>& sectors, const Arrived& arrived) {
  for (const auto& sector : sectors) {
    const std::string& url = sector.sector_image;
    // Sectors that share an address share one download, and an address once entered is not loaded
    // again, even after a failure. The callback keeps its own copy of the address, since the list
    // may be gone when the picture arrives.
    if (!_downloads.contains(url)) {
      _downloads[url].Load(url, {this, [arrived, url](TexturePtr texture) { arrived(url, texture); }});
    }
  }
}

const Sprite& SectorPictures::Add(const std::string& url, TexturePtr texture) {
  // The returned reference stays valid as more pictures are added, because a std::map does not
  // move its elements.
  return _sprites[url] = Sprite(std::move(texture));
}

Sprite SectorPictures::SpriteOf(const std::string& url) const {
  const auto sprite = _sprites.find(url);
  return sprite == _sprites.end() ? Sprite() : sprite->second;
}

void ErectPage::Awake() {
  _rows.Attach(Object()->GetComponentInChildren<RecyclingList>(), CELL_PATH, {this, &ErectPage::FillCell});
  _noticeText = Child(NOTICE_IMG)->GetComponentInChildren<Text>();
}

void ErectPage::FillCell(UIErectPageCell& cell, const API::GetSectorListResponse::SectorData& sector, int /*index*/) {
  cell.SetData(sector, _pictures.SpriteOf(sector.sector_image));
}

void ErectPage::Enter() {
  MainScenePageBase::Enter();
  // Only a completed answer sets _response, so until one has come each entry asks again;
  // afterwards the rows stay as they were set.
  if (_response) return _noticeText->SetText(_response->notice_text);
  _noticeText->SetText("");
  // The command's busy popup is the list's loading look; a second spinner would stand beneath it.
  _request.CompleteMsg = {this, &ErectPage::CompleteGetSectorList};
  _request.Request();
}

void ErectPage::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  _response = response;
  // A picture already in the cache arrives within Load, and goes into the sprite map at once.
  _pictures.Load(response.datas, {this, &ErectPage::OnDownloadComplete});
  _noticeText->SetText(response.notice_text);
  _rows.SetRows(response.datas);
}

void ErectPage::OnDownloadComplete(const std::string& url, TexturePtr texture) {
  // A failed picture enters no sprite, so its rows keep the default.
  if (!texture) return;
  const Sprite& sprite = _pictures.Add(url, std::move(texture));
  // Rows out of view need nothing here: FillCell looks the sprite up when they are filled.
  for (const Ref<UIErectPageCell>& cell : _rows.VisibleCells()) cell->SetTexture(url, sprite);
}

}  // namespace Trovi
