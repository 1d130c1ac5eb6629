#include "ar_hunt/ranking/sector_owner_panel.h"

#include "core/path_manager.h"
#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"

namespace Trovi {

void UISectorOwnerCell::Awake() {
  _ownerNameText = Child<Text>("OwnerName_Text");
  _rewardText = Child<Text>("Reward_Text");
  _rewardTokenText = Child<Text>("RewardToken_Text");
  _durationText = Child<Text>("Duration_Text");
  _sectorImg = Child<UrlPicture>("Sector_Img");
}

// The dates are shown as the server writes them.
void UISectorOwnerCell::SetData(const API::GetSectorListResponse::SectorData& sectorData) {
  _sectorData = sectorData;
  _durationText->SetPlainText(Format("{0} ~ {1}", sectorData.st_evt_start_date, sectorData.st_evt_end_date));
  _rewardTokenText->SetPlainText(sectorData.symbols);
  _rewardText->SetPlainText(sectorData.sector_reward_text);
  _ownerNameText->SetPlainText(sectorData.sector_user_name);
  _sectorImg->SetUrl(sectorData.sector_image);
}

void SectorOwnerPanel::Awake() {
  RankingPopUpPanelBase::Awake();
  _sectorNoticeText = _myPanel->Child<Text>(SECTOR_NOTICE_TEXT);
  _rows.Attach(_scroller, PathManager::UI_POPUP_PATH + UISectorOwnerCell::CELL_PATH);
}

void SectorOwnerPanel::SetActivePanel(bool value) {
  RankingPopUpPanelBase::SetActivePanel(value);
  if (!value) return;
  _titleText->SetText(TITLE);
  RequestSectorList();
  RefreshScroller();
}

// Asked for until an answer is held; a failed one leaves the tab empty until it is shown again.
void SectorOwnerPanel::RequestSectorList() {
  if (_held) return _sectorNoticeText->SetPlainText(_noticeText);
  _noticeText.clear();
  _sectorNoticeText->SetPlainText("");
  if (_request.IsInFlight()) return;
  // The command's busy popup is the list's loading look.
  _request.CompleteMsg = {this, &SectorOwnerPanel::CompleteGetSectorList};
  _request.Request();
}

void SectorOwnerPanel::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  _held = true;
  _noticeText = response.notice_text;
  _sectorNoticeText->SetPlainText(_noticeText);
  _rows.SetRows(response.datas);
}

}  // namespace Trovi
