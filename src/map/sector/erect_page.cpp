#include "map/sector/erect_page.h"

#include "engine/base/format.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"

namespace Trovi {

void UIErectPageCell::Awake() {
  _thumImg = Child<UrlPicture>("Thum_Img");
  _titleText = Child<Text>("Title_Text");
  _hostNameText = Child<Text>("HostName_Text");
  _rewardText = Child<Text>("Reward_Text");
  _tokenText = Child<Text>("Token_Text");
  _dayText = Child<Text>("Day_Text");
}

// The dates are shown as the server writes them.
void UIErectPageCell::SetData(const API::GetSectorListResponse::SectorData& sectorData) {
  _sectorData = sectorData;
  _thumImg->SetUrl(sectorData.sector_image);
  _titleText->SetText(sectorData.st_evt_title);
  _hostNameText->SetText(sectorData.sector_user_name);
  _rewardText->SetText(sectorData.sector_reward_text);
  _dayText->SetText(Format("{0} ~ {1}", sectorData.st_evt_start_date, sectorData.st_evt_end_date));
  _tokenText->SetText(sectorData.symbols);
  _lat = ParseDouble(sectorData.st_spot_lat);
  _lng = ParseDouble(sectorData.st_spot_lng);
}

void ErectPage::Awake() {
  _rows.Attach(Child<RecyclingList>("Sector_List"), CELL_PATH);
  _noticeText = Child(NOTICE_IMG)->GetComponentInChildren<Text>();
}

void ErectPage::Enter() {
  MainScenePageBase::Enter();
  if (_response) return _noticeText->SetText(_response->notice_text);
  _noticeText->SetText("");
  // The command's busy popup is the list's loading look; a second spinner would stand beneath it.
  _request.CompleteMsg = {this, &ErectPage::CompleteGetSectorList};
  _request.Request();
}

void ErectPage::CompleteGetSectorList(const API::GetSectorListResponse& response) {
  _response = response;
  for (const auto& sector : response.datas) {
    if (!sector.sector_image.empty() && !_pictures.contains(sector.sector_image)) {
      _pictures[sector.sector_image].Load(sector.sector_image);
    }
  }
  _noticeText->SetText(response.notice_text);
  _rows.SetRows(response.datas);
}

}  // namespace Trovi
