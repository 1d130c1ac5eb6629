#include "ar_hunt/ranking/sector_owner_panel.h"

#include <algorithm>

#include "core/path_manager.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"

namespace Trovi {

void UISectorOwnerCell::Awake() {
  _ownerNameText = Child<Text>("OwnerName_Text");
  _rewardText = Child<Text>("Reward_Text");
  _rewardTokenText = Child<Text>("RewardToken_Text");
  _durationText = Child<Text>("Duration_Text");
  _sectorImg = Child<RawImage>("Sector_Img");
}

// The dates are shown as the server writes them.
void UISectorOwnerCell::SetData(const API::GetSectorListResponse::SectorData& sectorData) {
  _sectorData = sectorData;
  _durationText->SetPlainText(Format("{0} ~ {1}", sectorData.st_evt_start_date, sectorData.st_evt_end_date));
  _rewardTokenText->SetPlainText(sectorData.symbols);
  _rewardText->SetPlainText(sectorData.sector_reward_text);
  _ownerNameText->SetPlainText(sectorData.sector_user_name);
  // A recycled cell would otherwise show the picture of the row it showed before.
  _sectorImg->SetTexture(nullptr);
}

void UISectorOwnerCell::SetSectorImg(const std::string& url, TexturePtr sectorImg) {
  if (url == _sectorData.sector_image) _sectorImg->SetTexture(std::move(sectorImg));
}

SectorOwnerPanel::~SectorOwnerPanel() {
  const auto cache = SnapShotDownloadManager::Instance();
  if (!cache) return;
  for (const std::string& url : _asked) cache->Release(url, {this, &SectorOwnerPanel::OnDownloadComplete});
}

void SectorOwnerPanel::Awake() {
  RankingPopUpPanelBase::Awake();
  _sectorNoticeText = _myPanel->Child<Text>(SECTOR_NOTICE_TEXT);
  _rows.Attach(_scroller, PathManager::UI_POPUP_PATH + UISectorOwnerCell::CELL_PATH,
               {this, &SectorOwnerPanel::FillCell});
}

void SectorOwnerPanel::SetActivePanel(bool value) {
  RankingPopUpPanelBase::SetActivePanel(value);
  if (!value) return;
  _titleText->SetText(TITLE);
  RequestSectorList();
  RefreshScroller();
}

// Asked for until rows are held; a failed or empty answer is asked again when the tab is shown again.
void SectorOwnerPanel::RequestSectorList() {
  if (!_rows.Rows().empty()) return _sectorNoticeText->SetPlainText(_noticeText);
  _noticeText.clear();
  // The command's busy popup is the list's loading look.
  _request.CompleteMsg = {this, &SectorOwnerPanel::CompleteGetSectorList};
  _request.Request();
}

void SectorOwnerPanel::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  _held = true;
  _noticeText = response.notice_text;
  _sectorNoticeText->SetPlainText(_noticeText);
  const auto cache = SnapShotDownloadManager::OfScene();
  for (const SectorData& row : response.datas) {
    const std::string& url = row.sector_image;
    // Each address once, so that each registration is given back once; a row without a picture has none to ask for.
    if (url.empty() || std::ranges::find(_asked, url) != _asked.end()) continue;
    _asked.push_back(url);
    if (TexturePtr texture = cache->Get(url, {this, &SectorOwnerPanel::OnDownloadComplete})) {
      _textureDic.emplace(url, std::move(texture));
    }
  }
  _rows.SetRows(response.datas);
}

// A failed download, or an address whose picture is held already, changes nothing.
void SectorOwnerPanel::OnDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  if (!download.Texture || _textureDic.contains(download.URL)) return;
  _textureDic.emplace(download.URL, download.Texture);
  for (const Ref<UISectorOwnerCell>& cell : _scroller->VisibleCells<UISectorOwnerCell>()) {
    cell->SetSectorImg(download.URL, download.Texture);
  }
}

void SectorOwnerPanel::FillCell(UISectorOwnerCell& cell, const SectorData& row, int /*index*/) {
  cell.SetData(row);
  if (const auto held = _textureDic.find(row.sector_image); held != _textureDic.end()) {
    cell.SetSectorImg(row.sector_image, held->second);
  }
}

}  // namespace Trovi
