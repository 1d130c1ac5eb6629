#include "main/home/videos/ui_video_sub_state.h"

#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/drop_down.h"
#include "feed/full_screen/video_list_params.h"
#include "main/home/videos/ui_video_list_cell.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "social/hashtag/ui_hash_tag_search_popup.h"
#include "social/profile/ui_profile_popup.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/upload/ui_make_video_upload.h"

namespace Trovi {
namespace {

using UIVideoSubState = UIHomePage::UIVideoSubState;

constexpr const char* _dropNameArray[] = {"최신 영상", "추천 영상", "팔로잉 영상"};
constexpr const char* _videoDataTypeArray[] = {"latest", "best", "follow"};

// How far past its top the list must be pulled for a reload.
constexpr double kPullToReload = 160;

const std::string kVideoCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIVideoListCell";
const std::string kLoadingCell = PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIVideoLoadingCell";

}  // namespace

UIVideoSubState::UIVideoSubState(Ref<SceneObject> subPage) : UISubstateBase(std::move(subPage)) {}

// A feed still waiting for this tab's page asks for it itself.
UIVideoSubState::~UIVideoSubState() { DropHandOn(); }

void UIVideoSubState::Init(UIHomePage& uIHomePage) {
  UISubstateBase::Init(uIHomePage);
  _videoDataList.Attach(_subPage->Child<RecyclingList>("Video_List"), kVideoCell, {this, &UIVideoSubState::FillCell});
  _videoDataList.SetFooter(kLoadingCell);
  _subPage->Child<Button>("Shot_Btn")->OnClick.Add(this, &UIVideoSubState::ShowMakeVideoPopUp);
  _videoDropDown = _subPage->Child<DropDown>("Video_DropDown");
  _videoDropDown->ClearOptions();
  for (const char* name : _dropNameArray) _videoDropDown->AddOption(name);
  _videoDropDown->OnValueChanged.Add(this, &UIVideoSubState::ChangeVideoType);
  _subPage->Child<Button>("HashTag_Btn")->OnClick.Add([] { ShowPopup<UIHashTagSearchPopUp>(); });
  // Without these, a clip the player has just uploaded, or one posted meanwhile, would show only once the tab is left
  // and entered again: pulling the list down did nothing, where a player pulls a list to see what is new.
  _events.Add(_videoDataList.List()->OnDragStateChanged, this, &UIVideoSubState::DragChanged);
  _events.Add(UIMakeVideo_upload::Uploaded(), this, &UIVideoSubState::ReloadList);
}

void UIVideoSubState::ReloadList() {
  if (_curVideoType == VIDEO_TYPE::MAX_TYPE) return;
  const int shown = static_cast<int>(_curVideoType);
  _curVideoType = VIDEO_TYPE::MAX_TYPE;
  ChangeVideoType(shown);
}

void UIVideoSubState::DragChanged(Scroller::DragState state, const PointerEvent& /*event*/) {
  if (state == Scroller::DragState::End && _videoDataList.List()->ScrollPosition() <= -kPullToReload) ReloadList();
}

// Every entry shows the latest videos again from their first page.
void UIVideoSubState::Enter() {
  UISubstateBase::Enter();
  ShowFirstVisitTutorial(MAIN_TUTORIAL_TYPE::Video);
  _totalPage = 0;
  _curVideoType = VIDEO_TYPE::MAX_TYPE;
  _videoDropDown->SetValue(0);
  ChangeVideoType(_videoDropDown->Value());
}

void UIVideoSubState::ChangeVideoType(int idx) {
  // An index beyond the three kinds would read past their names.
  if (idx < 0 || idx >= static_cast<int>(VIDEO_TYPE::MAX_TYPE)) return;
  if (static_cast<VIDEO_TYPE>(idx) == _curVideoType) return;
  _curVideoType = static_cast<VIDEO_TYPE>(idx);
  ResetScroll();
  ReleaseTexture();
  _curPage = 0;
  _totalPage = 0;
  // The first page is asked for as page 0.
  RequestGetBestVideosData(_videoDataTypeArray[idx]);
}

void UIVideoSubState::ResetScroll() {
  _videoDataList.SetLoadingMore(false);
  _videoDataList.SetLoading();
}

// Asking again drops any page of the list shown before, which would otherwise pass for this one.
void UIVideoSubState::RequestGetBestVideosData(const std::string& dataType) {
  auto& request = _videos.RequestData();
  request.data_type = dataType;
  request.page = static_cast<int32_t>(_curPage);
  request.limit = kLimit;
  _videos.CompleteMsg = {this, &UIVideoSubState::CompleteGetBestVideosData};
  _stopped = false;
  DropHandOn();
  _videos.Request({this, &UIVideoSubState::Stop});
}

// The feed waiting for this page is taken off first: the list's reload can ask for the next page at once, and asking
// again would drop the feed's claim on the page that has just come.
void UIVideoSubState::CompleteGetBestVideosData(const API::GetVideosListResponse& response) {
  const auto handOn = std::exchange(_handOn, nullptr);
  _dropHandOn = nullptr;
  _curPage = response.is_page;
  _curTotalCount = response.total_count;
  _totalPage = response.total_page;
  _videoDataList.AddRows(response.videos);
  const Boxes boxes = ShownBoxes();
  for (const auto& video : response.videos) HoldPictures(video, boxes);
  handOn(response);
}

// A refused page takes its spinner away, and the list stays as it was: a spinner left turning would promise rows that
// never come.
void UIVideoSubState::Stop() {
  _stopped = true;
  _videoDataList.StopLoading();
  DropHandOn(true);
}

UIVideoSubState::Boxes UIVideoSubState::ShownBoxes() const {
  const auto cells = _videoDataList.VisibleCells();
  if (cells.empty()) return {};
  return {cells.front()->VideoThumbBox(), cells.front()->UserThumbBox()};
}

// An address held already is not asked for again: the same uploader's picture comes with each of their videos, and
// each ask is a hold of its own at the cache that ReleaseTexture, giving back one per address, would never return.
void UIVideoSubState::HoldPictures(const API::VideoListData::VideoData& video, Boxes boxes) {
  const std::string thumb = VideoThumbUrl(video.thumb_url);
  if (!_videoThumbDic.contains(thumb)) {
    _videoThumbDic[thumb].Load(
        thumb, {this, [this, thumb](TexturePtr texture) { VideoThumbDownloadComplete(thumb, texture); }},
        boxes.videoThumb);
  }
  const std::string& user = video.user.profile_img_url;
  if (!user.empty() && !_userThumbDic.contains(user)) {
    _userThumbDic[user].Load(
        user, {this, [this, user](TexturePtr texture) { UserThumbDownloadComplete(user, texture); }}, boxes.userThumb);
  }
}

void UIVideoSubState::ReleaseTexture() {
  _videoThumbDic.clear();
  _userThumbDic.clear();
}

void UIVideoSubState::VideoThumbDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : _videoDataList.VisibleCells()) {
    if (cell->VideoThumbURL() == url) cell->SetVideoThumbTexture(texture);
  }
}

void UIVideoSubState::UserThumbDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : _videoDataList.VisibleCells()) {
    if (cell->UserThumbURL() == url) cell->SetUserThumbTexture(texture);
  }
}

void UIVideoSubState::AskForNextPage() {
  _curPage += 1;
  RequestGetBestVideosData(_videoDataTypeArray[static_cast<size_t>(_curVideoType)]);
  _videoDataList.SetLoadingMore(true);
}

// The last row, once taken, asks for the next page; after a refusal it asks no more until the list is asked for
// anew, as each fill of that row would send the refused page again.
void UIVideoSubState::FillCell(UIVideoListCell& cell, const VideoData& video, int dataIndex) {
  const int count = static_cast<int>(Videos().size());
  // Only the tab's own request holds the paging back: another screen's reply never reaches the tab.
  if (dataIndex == count - 1 && _curPage < _totalPage && !_videos.IsInFlight() && !_stopped) AskForNextPage();
  const std::string thumb = VideoThumbUrl(video.thumb_url);
  cell.SetData({.videoThumbURL = thumb,
                .videoThumb = Held(_videoThumbDic, thumb),
                .userThumbURL = video.user.profile_img_url,
                .userThumb = Held(_userThumbDic, video.user.profile_img_url),
                .nickName = video.user.mb_nick,
                .tag = video.memo,
                .like = video.is_like == "true",
                .lickCnt = video.like_cnt,
                .commentCnt = video.comment_cnt,
                .dataIndex = dataIndex},
               *this);
}

TexturePtr UIVideoSubState::Held(const std::map<std::string, HeldPicture>& pictures, const std::string& url) {
  const auto held = pictures.find(url);
  return held == pictures.end() ? nullptr : held->second.GetTexture();
}

// A further page still on its way reaches the feed too when it comes.
void UIVideoSubState::VideoPlay(int dataIndex) {
  // A cell's index past the list, or a tab with no kind yet, would read past the videos or the kinds' names.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(Videos().size())) return;
  if (_curVideoType == VIDEO_TYPE::MAX_TYPE) return;
  const auto feed = OpenHomeVideoFeed({.dataType = _videoDataTypeArray[static_cast<size_t>(_curVideoType)],
                                       .videos = Videos(),
                                       .curPage = _curPage,
                                       .totalCount = _curTotalCount,
                                       .totalPage = _totalPage},
                                      dataIndex);
  if (!feed || !_videos.IsInFlight()) return;
  DropHandOn();
  feed->ExpectPage();
  _handOn = {feed, [feed](const API::GetVideosListResponse& page) { feed->TakePage(page); }};
  _dropHandOn = {feed, [feed](bool refused) { refused ? feed->RefusePage() : feed->DropPage(); }};
}

void UIVideoSubState::DropHandOn(bool refused) {
  _handOn = nullptr;
  std::exchange(_dropHandOn, nullptr)(refused);
}

void UIVideoSubState::OpenUserProfile(int dataIndex) {
  // A cell's index past the list would read past the videos.
  if (dataIndex < 0 || dataIndex >= static_cast<int>(Videos().size())) return;
  const uint64_t uploader = Videos()[static_cast<size_t>(dataIndex)].mb_no;
  using UserType = UIProfilePopUp::UserType;
  UIProfilePopUp::Open(uploader, uploader == UIProfilePopUp::PlayerNumber() ? UserType::MySelf : UserType::Other,
                       false);
}

// The maker opens in whatever mode was set last. When none could be made (its own notice said why), nothing opens:
// opening its empty reference would throw.
void UIVideoSubState::ShowMakeVideoPopUp() {
  if (const auto maker = UIMakeVideo::GetInstance()) maker->LaunchPanel(true, false);
}

}  // namespace Trovi
