#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"

#include <algorithm>

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"
#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"
#include "net/command/web_net_manager.h"
#include "shop/adverts/ad_network_manager.h"

namespace Trovi {
namespace {

using BANNER_TYPE = AdNetworkManager::BANNER_TYPE;

void ShowBossBanner(bool show) {
  const auto adverts = AdNetworkManager::Instance();
  if (!adverts) return;
  if (show) {
    adverts->ShowBanner(BANNER_TYPE::BOSS_TYPE);
  } else {
    adverts->StopBanner(BANNER_TYPE::BOSS_TYPE);
  }
}

}  // namespace

// The cell.

bool UIBossEventListCell::IsRunning(const BossEvent& eventData) {
  return eventData.status == "ING";  // the name of GetBossEventListResponse::BossStatusType::ING
}

std::string UIBossEventListCell::MyRankText(const BossEvent& eventData) {
  return eventData.evt_rank != 0 ? Format(RANK_TEXT, eventData.evt_rank) : NO_RANK_TEXT;
}

std::string UIBossEventListCell::MyScoreText(const BossEvent& eventData) {
  return eventData.evt_rank != 0 ? Format(SCORE_TEXT, eventData.evt_rank_score) : "";
}

void UIBossEventListCell::Awake() {
  _bannerImg = Child<RawImage>("Banner_Img");
  _titleText = Child<Text>("Title_Text");
  _myRankText = Child<Text>("MyRank_Text");
  _myScoreText = Child<Text>("MyScore_Text");
  _eventDateText = Child<Text>("EventDate_Text");
  _comingSoonDateText = Child<Text>("ComingSoonDate_Text");
  Object()->GetComponent<Button>()->OnClick.Add(this, &UIBossEventListCell::BossEventInfoClick);
  Child<Button>("Rank_Btn")->OnClick.Add(this, &UIBossEventListCell::RankClick);
}

void UIBossEventListCell::SetData(const BossEvent& eventData, TexturePtr texture) {
  _eventData = eventData;
  _titleText->SetPlainText(eventData.store_name);
  _bannerImg->SetTexture(std::move(texture));
  _myRankText->SetPlainText(MyRankText(eventData));
  _myScoreText->SetPlainText(MyScoreText(eventData));
  _comingSoonDateText->SetPlainText(eventData.boss_event_start_date + START_DATE_TEXT);
  _eventDateText->SetPlainText(Format(EVENT_DATE_TEXT, eventData.boss_event_start_date, eventData.boss_event_end_date));
  const bool running = IsRunning(eventData);
  _comingSoonDateText->Object()->SetActive(!running);
  _myRankText->Object()->SetActive(running);
  _myScoreText->Object()->SetActive(running);
}

void UIBossEventListCell::InitTexture(const std::string& imgURL, TexturePtr texture) {
  if (imgURL == _eventData.store_logo_small) _bannerImg->SetTexture(std::move(texture));
}

void UIBossEventListCell::RankClick() {
  auto& api = GetApi<API::GetBossEventRankList>();
  api.RequestData().boss_evt_no = _eventData.boss_evt_no;
  // The cell may show another event by the time the answer comes.
  api.CompleteMsg = {this, [eventData = _eventData](const API::GetBossEventRankListResponse& response) {
                       auto& param = UIBossEventRankPopUp::Param();
                       param.EventData = eventData;
                       param.RankDataArray = response.ranking_data;
                       param.MyRankData = response.my_ranking_data;
                       ShowPopup<UIBossEventRankPopUp>(param);
                     }};
  api.Request();
}

void UIBossEventListCell::BossEventInfoClick() {
  auto& param = UIBossEventInfoPopUp::Param();
  param.EventData = _eventData;
  ShowPopup<UIBossEventInfoPopUp>(param);
}

// The popup.

void UIBossEventListPopUp::Init() {
  _events.Attach(Child<RecyclingList>("Event_List"), PathManager::UI_POPUP_PATH + CELL_PATH,
                 {this, &UIBossEventListPopUp::FillCell});
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIBossEventListPopUp::CloseClick);
  // The status, and then the list, may still be on their way.
  const auto events = EventStatusCheckManager::Instance();
  events->UpdateEventMsg.Add(this, &UIBossEventListPopUp::Fill);
  events->CompleteBossEventListMsg.Add(this, &UIBossEventListPopUp::Fill);
}

void UIBossEventListPopUp::Show() {
  UIPopupBase::Show();
  Fill();
  ShowBossBanner(true);
}

void UIBossEventListPopUp::CloseClick() { Close(); }

void UIBossEventListPopUp::OtherPopUpShow(Ref<UIPopupBase> popup) {
  if (std::ranges::find(_popupsAbove, popup) == _popupsAbove.end()) _popupsAbove.push_back(popup);
  ShowBossBanner(false);
}

void UIBossEventListPopUp::OtherPopUpHide(Ref<UIPopupBase> popup) {
  const auto above = std::ranges::find(_popupsAbove, popup);
  if (above == _popupsAbove.end()) return;
  _popupsAbove.erase(above);
  std::erase_if(_popupsAbove, [](const Ref<UIPopupBase>& each) { return !each; });
  if (_popupsAbove.empty()) ShowBossBanner(true);
}

// No boss event runs, or they all have ended: the empty look. A running one whose list is still on its way shows the
// spinner until the list comes.
void UIBossEventListPopUp::Fill() {
  const auto events = EventStatusCheckManager::Instance();
  const API::GetEventStatusResponse* status = events->StatusData();
  const bool running = status && status->boss_monster_event_status == 1;
  const API::GetBossEventListResponse* list = events->BossEventListData();
  if (!running) return _events.SetRows({});
  if (!list) return _events.SetLoading();
  // Before the rows: a banner already in the cache comes back at once, with no callback to bring it to a filled cell.
  RequestBanners(list->event_data);
  _events.SetRows(list->event_data);
}

void UIBossEventListPopUp::RequestBanners(const std::vector<UIBossEventListCell::BossEvent>& events) {
  const auto images = SnapShotDownloadManager::OfScene();
  for (const auto& event : events) {
    const std::string& url = event.store_logo_small;
    if (url.empty() || _askedList.contains(url)) continue;
    _askedList.insert(url);
    if (auto texture = images->Get(url, {this, &UIBossEventListPopUp::DownloadComplete})) {
      _bannerTextureDic.emplace(url, std::move(texture));
    }
  }
}

void UIBossEventListPopUp::DownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  if (download.URL.empty()) return;  // a failed banner stays empty
  _bannerTextureDic.emplace(download.URL, download.Texture);
  for (const auto& cell : _events.VisibleCells()) cell->InitTexture(download.URL, download.Texture);
}

void UIBossEventListPopUp::FillCell(UIBossEventListCell& cell, const UIBossEventListCell::BossEvent& event, int) {
  const auto banner = _bannerTextureDic.find(event.store_logo_small);
  cell.SetData(event, banner == _bannerTextureDic.end() ? nullptr : banner->second);
}

// Every address handed to the cache goes back, delivered or not: a delivered banner is a reference that would keep it
// pooled for good, and a pending one a callback that would reach a popup that has gone.
void UIBossEventListPopUp::ReleaseBanners() {
  if (const auto images = SnapShotDownloadManager::Instance()) {
    for (const auto& url : _askedList) images->Release(url, {this, &UIBossEventListPopUp::DownloadComplete});
  }
  _askedList.clear();
  _bannerTextureDic.clear();
}

void UIBossEventListPopUp::OnDestroy() {
  ReleaseBanners();
  ShowBossBanner(false);
}

}  // namespace Trovi
