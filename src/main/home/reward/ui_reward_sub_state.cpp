#include "main/home/reward/ui_reward_sub_state.h"

#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "feed/full_screen/video_list_params.h"
#include "main/badges/home_buttons.h"
#include "main/home/reward/ui_best_video_cell.h"
#include "main/shell/ui_main_page_manager.h"
#include "main/shortcuts/ui_short_cut_cell.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/popup/ui_map_popup.h"
#include "platform/addresses.h"
#include "platform/analytics.h"
#include "platform/configuration.h"
#include "shop/boxes/ui_promotion_code_popup.h"
#include "startup/announcements/ui_announcements_popup.h"
#include "startup/settings/ui_configuration_popup.h"

namespace Trovi {
namespace {

using UIShortCutScroll = UIHomePage::UIRewardSubState::UIShortCutScroll;
using UIBestVideoScroll = UIHomePage::UIRewardSubState::UIBestVideoScroll;

const std::string kShortCutCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIShortCutCell";
const std::string kBestVideoCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIBestVideoCell";

void OpenLink(std::string_view name) { OpenWebPage(Use<Configuration>().Link(name)); }

}  // namespace

UIHomePage::UIRewardSubState::UIRewardSubState(Ref<SceneObject> subPage)
    : UISubstateBase(std::move(subPage)),
      _bsetVideoScrollObject(std::make_unique<UIBestVideoScroll>()),
      _shortCutScrollObject(std::make_unique<UIShortCutScroll>()) {}

UIHomePage::UIRewardSubState::~UIRewardSubState() = default;

void UIHomePage::UIRewardSubState::Init(UIHomePage& uIHomePage) {
  UISubstateBase::Init(uIHomePage);
  _subPage->Child<Button>("Shot_Btn")->OnClick.Add(this, &UIRewardSubState::ShowMakeVideoPopUp);
  _bsetVideoScrollObject->InitScroller(_subPage->Child<RecyclingList>("BestVideo_List"),
                                       _subPage->Child("BestVideo_Empty"));
  _shortCutScrollObject->InitScroller(_subPage->Child<RecyclingList>("ShortCut_List"));
  WireGameButtons();
}

void UIHomePage::UIRewardSubState::WireGameButtons() {
  _subPage->Child<Button>("Mission_Btn")->OnClick.Add(&OpenMissions);
  _subPage->Child<Button>("Basketball_Btn")->OnClick.Add(&OpenBasketball);
  _subPage->Child<Button>("RandomBox_Btn")->OnClick.Add(&OfferRandomBox);
}

void UIHomePage::UIRewardSubState::Enter() {
  UISubstateBase::Enter();
  _bsetVideoScrollObject->ResetScroll();
  _shortCutScrollObject->ResetScroll();
}

void UIHomePage::UIRewardSubState::ShowMakeVideoPopUp() { _uIHomePage->ChangeSubToggle(SUB_TYPE::VIDEO_TYPE, true); }

// The list is handed no map camera or ground: the home page keeps neither, since the map's world is made only as the
// map first opens, and the map popup finds both then.
void UIShortCutScroll::InitScroller(Ref<RecyclingList> scroller) {
  Add("포인트 획득(지도)", "ico_event", ReddotType::AroundEvent, "포인트 획득(지도)", [] {
    ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::AroundEvent);
    UIMapPopUp::Open();
  });
  Add("QRBPay", "mainnavi_qrbpay_on", ReddotType::None, "QRBPay",
      [] { UIMainPageManager::Instance()->ChangeToggle(PAGE_TYPE::QRB_PAY_TYPE); });
  Add("QRB쇼핑몰", "ico_qrbmall", ReddotType::None, "QRB쇼핑몰", [] { OpenLink("qrb_mall"); });
  Add("QRB EX", "ico_qrbex", ReddotType::None, "QRBex", [] { OpenLink("qrb_exchange"); });
  Add("QRB 신용 카드", "ico_qrb-card", ReddotType::None, "QRB 신용 카드", [] { OpenLink("qrb_card"); });
  Add("QRB상품권", "ico_qrbcard", ReddotType::None, "QRB상품권", [] { ShowPopup<UIPromotionCodePopUp>(); });
  Add("공지사항", "ico_notice", ReddotType::None, "공지사항", [] { ShowPopup<UIAnnouncementsPopUp>(); });
  Add("설정", "ico_setting", ReddotType::None, "설정", [] { ShowPopup<UIConfigurationPopUp>(); });
  std::vector<Pair> pairs;
  for (size_t first = 0; first < _shortCutDataList.size(); first += 2) {
    const size_t second = first + 1;
    pairs.push_back(
        {&_shortCutDataList[first], second < _shortCutDataList.size() ? &_shortCutDataList[second] : nullptr});
  }
  _rows.Attach(std::move(scroller), kShortCutCell);
  _rows.SetRows(std::move(pairs));
}

void UIShortCutScroll::Add(std::string name, std::string icon, RedDotManager::ReddotType dot, std::string label,
                           Action action) {
  // Every shortcut is counted before it acts.
  Action click = Action::Unowned([label = std::move(label), action = std::move(action)] {
    LogContentSelection(label);
    action();
  });
  _shortCutDataList.push_back({dot, std::move(name), std::move(icon), std::move(click)});
}

void UIShortCutScroll::ResetScroll() { _rows.List()->SetScrollPosition(0); }

void UIBestVideoScroll::InitScroller(Ref<RecyclingList> scroller, Ref<SceneObject> emptyMark) {
  _rows.Attach(std::move(scroller), kBestVideoCell, {this, &UIBestVideoScroll::FillCell});
  _emptyMark = std::move(emptyMark);
  _emptyMark->SetActive(false);
  RequestGetBestVideosData();
}

// The only request of the strip: it is not refreshed while the main scene lives.
void UIBestVideoScroll::RequestGetBestVideosData() {
  auto& request = _videos.RequestData();
  request.data_type = "best";
  request.page = 1;
  request.limit = kLimit;
  _videos.CompleteMsg = {this, &UIBestVideoScroll::CompleteGetBestVideosData};
  _rows.SetLoading();
  _emptyMark->SetActive(false);
  _videos.Request({this, &UIBestVideoScroll::Refused});
}

// The thumbnails are only shown, so each is asked for at the size of the cells' picture, which the rows have once
// they are set: twenty decoded at full size held some 10 MB for as long as the home page lives.
void UIBestVideoScroll::CompleteGetBestVideosData(const API::GetVideosListResponse& response) {
  _thumDic.clear();
  _curPage = response.is_page;
  _totalCount = response.total_count;
  _totalPage = response.total_page;
  _rows.SetRows(response.videos);
  _emptyMark->SetActive(response.videos.empty());
  const auto cells = _rows.VisibleCells();
  const Texture::Cover cover = cells.empty() ? Texture::Cover() : cells.front()->ThumbBox();
  for (const VideoData& video : response.videos) {
    const std::string url = VideoThumbUrl(video.thumb_url);
    if (_thumDic.contains(url)) continue;
    _thumDic[url].Load(url, {this, [this, url](TexturePtr texture) { VideoThumbDownloadComplete(url, texture); }},
                       cover);
  }
}

// The spinner goes, and the strip says nothing: the notice has said why.
void UIBestVideoScroll::Refused() { _rows.StopLoading(); }

void UIBestVideoScroll::VideoThumbDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : _rows.VisibleCells()) {
    if (cell->URL() == url) cell->SetTexture(texture);
  }
}

// Every thumbnail was asked for with the reply; a cell shows the one that has arrived, or its loading mark.
void UIBestVideoScroll::FillCell(UIBestVideoCell& cell, const VideoData& video, int dataIndex) {
  const std::string url = VideoThumbUrl(video.thumb_url);
  const auto held = _thumDic.find(url);
  cell.SetData(*this, url, dataIndex, held == _thumDic.end() ? nullptr : held->second.GetTexture());
}

// No awaited reply is handed on to the feed: on the shared command it may be another list's page, the video tab's,
// which the feed would add to the best videos; this strip's own request is never awaited while it has cells.
void UIBestVideoScroll::PlayBestVideo(int idx) {
  // A cell tapped in the frame its row went (the strip asked again) would read past the list.
  if (idx < 0 || idx >= static_cast<int>(Videos().size())) return;
  OpenHomeVideoFeed(
      {.dataType = "best", .videos = Videos(), .curPage = _curPage, .totalCount = _totalCount, .totalPage = _totalPage},
      idx);
}

void UIBestVideoScroll::ResetScroll() { _rows.List()->SetScrollPosition(0); }

}  // namespace Trovi
