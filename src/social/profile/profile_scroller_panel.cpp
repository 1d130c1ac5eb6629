/*
 * Runs the video tabs of a profile popup, each a recycling list whose row 0 is the member's
 * information and whose later rows are videos. While a tab is shown, a routine watches the scroll
 * position and asks for the next page through RequestPage, which the uploaded and the liked tab
 * each fill in with their own requests. The reply goes through Receive, which extends the list and
 * lets the routine ask again. Playing a video hands the loaded videos and the paging state to the
 * full-screen feed, and a page still on its way then reaches both.
 */
#include "social/profile/profile_scroller_panel.h"

#include <cmath>

#include "core/path_manager.h"
#include "engine/ui/rect_transform.h"
#include "feed/full_screen/video_list_params.h"
#include "social/profile/ui_profile_info_cell.h"
#include "social/profile/ui_profile_video_cell.h"

namespace Trovi {
namespace {

const std::string kVideoCell = PathManager::UI_POPUP_PATH + "UIProfilePopUp/UIProfileVideoCell";
const std::string kInfoCell = PathManager::UI_POPUP_PATH + "UIProfilePopUp/UIProfileInfoCell";
constexpr double kCheckSeconds = 0.1;

}  // namespace

ProfileScrollerPanelBase::ProfileScrollerPanelBase(Ref<SceneObject> panel, Ref<UIProfilePopUp> parent)
    : _parent(std::move(parent)), _panel(std::move(panel)) {
  _scroller = _panel->GetComponentInChildren<RecyclingList>();
  _videoCellHeight = RecyclingList::TemplateSize(kVideoCell).y;
  // The part of the information row that every profile shows; measuring it measures the whole row too.
  _commonInfoCellHeight = RecyclingList::TemplateSize(kInfoCell, "CommonPanelRect").y;
  _myInfoCellHeight = RecyclingList::TemplateSize(kInfoCell).y;
}

ProfileScrollerPanelBase::~ProfileScrollerPanelBase() = default;

// A freshly shown empty tab asks for its first page at the routine's first step.
void ProfileScrollerPanelBase::SetActivePanel(bool value, UserType userType) {
  _curUserType = userType;
  if (value) {
    _panel->SetActive(true);
    // A tab shown again while shown (a reuse of the open profile) would leave its old routine running unremembered,
    // still asking pages after the tab is hidden.
    _checkRoutine.Stop();
    _checkRoutine = _parent->StartRoutine(CheckEndCursor());
  } else {
    // This ends the asking, but does not cancel a request already sent: its page is still taken in
    // by Receive.
    _checkRoutine.Stop();
    _panel->SetActive(false);
  }
  _scroller->SetSource(this);
  // Videos kept from an earlier showing are drawn at once; an empty list waits for Receive to
  // reload it.
  if (!_videoList.empty()) RefreshScroller();
}

void ProfileScrollerPanelBase::RefreshScroller() {
  if (_scroller) _scroller->Reload();
}

Routine ProfileScrollerPanelBase::CheckEndCursor() {
  while (true) {
    const double threshold = _scroller->StartOf(ThresholdRow());
    // With page 1 of 3 loaded, reaching the threshold asks for page 2, later for page 3, and then
    // 3 == 3 ends it. A total of 0 pages ends it as well, though the page number differs from it.
    if (std::abs(_scroller->ScrollPosition()) >= threshold && static_cast<int>(_curPage) != _totalPage &&
        _totalPage != 0 && !_pageRequest) {
      ++_curPage;
      // Set before the request goes out: the check 0.1 seconds later would otherwise ask for a
      // further page while this one is on its way.
      _pageRequest = true;
      // Until its first page comes, the tab would show only its information row, as if the member had no videos.
      if (_videoList.empty()) _scroller->ShowLooks({.loading = true});
      RequestPage(_curPage);
    }
    co_await Seconds(kCheckSeconds);
  }
}

// A refused page never arrives here: the flag stays set and the tab asks for nothing more until it is opened again.
template <class Reply>
void ProfileScrollerPanelBase::Receive(const Reply& reply) {
  // Marks where the new videos start, so that thumbnails are asked for these alone: with 12 held
  // and 6 arriving, it is 12 and the span below covers 12 to 17.
  const size_t from = _videoList.size();
  for (const auto& video : reply.videos) {
    VideoData record;
    // One template serves replies whose videos are plain API records and replies that carry whole
    // VideoData. The first assignment fills the shared part, the second the whole record where the
    // type has it.
    static_cast<API::VideoListData::VideoData&>(record) = video;
    if constexpr (std::is_same_v<std::decay_t<decltype(video)>, VideoData>) record = video;
    _videoList.push_back(std::move(record));
  }
  // An empty list still gets one video row, as 0 / MAX_VIDEO_CELL + 1 is 1, and a partly filled
  // last row is counted too.
  _videoRowCount = static_cast<int>(_videoList.size()) / UIProfilePopUp::MAX_VIDEO_CELL + 1;
  _curPage = reply.is_page;
  _totalPage = static_cast<int>(reply.total_page);
  _pageRequest = false;
  _scroller->ShowLooks({});
  // The span is taken after the last push_back, which may move the records. Loading comes before
  // the reload because a cached picture is held without a call to CompleteSnapDownLoaded, and the
  // cells bound by the reload are given the shelf that holds it.
  DownloadVideoThumnail(std::span<const VideoData>(_videoList).subspan(from));
  RefreshScroller();
}

void ProfileScrollerPanelBase::DownloadVideoThumnail(std::span<const VideoData> videos) {
  for (const VideoData& video : videos) {
    _thumbnails.Load(_parent->ContentsURLPrefix() + video.thumb_url,
                     {this, &ProfileScrollerPanelBase::CompleteSnapDownLoaded});
  }
}

void ProfileScrollerPanelBase::CompleteSnapDownLoaded(const std::string& url, const TexturePtr& texture) {
  // Cells out of view need no call: GetVideoCellView hands them the shelf when they are bound
  // again.
  for (const auto& cell : _scroller->VisibleCells<UIProfileVideoCell>()) cell->SetThumnailTexture(url, texture);
}

// A refused page takes the spinner away; the page stays asked for, so the tab asks no more.
Action ProfileScrollerPanelBase::StopLoading(Action then) {
  return {this, [this, then] {
            _scroller->ShowLooks({});
            if (then) then();
          }};
}

int ProfileScrollerPanelBase::GetNumberOfCells(RecyclingList& /*list*/) { return _videoRowCount + 1; }

float ProfileScrollerPanelBase::GetCellViewSize(RecyclingList& /*list*/, int dataIndex) {
  if (dataIndex > 0) return _videoCellHeight;
  // Another member's information row is sized to the common part alone, the player's own to the
  // whole template.
  return _parent->ProfileUserType() == UserType::MySelf ? _myInfoCellHeight : _commonInfoCellHeight;
}

Ref<Component> ProfileScrollerPanelBase::GetCellView(RecyclingList& list, int dataIndex) {
  if (dataIndex == 0) {
    const auto info = list.TakeCell<UIProfileInfoCell>(kInfoCell);
    info->SetData(_parent, _parent->ProfileUserType(), _parent->UserNumber());
    return info;
  }
  return GetVideoCellView(list, dataIndex);
}

Ref<Component> ProfileScrollerPanelBase::GetVideoCellView(RecyclingList& list, int row) {
  const auto cell = list.TakeCell<UIProfileVideoCell>(kVideoCell);
  // Row 0 is the information, so row 1 starts at video 0 and row 2 at video MAX_VIDEO_CELL.
  cell->SetData(*this, (row - 1) * UIProfilePopUp::MAX_VIDEO_CELL, _videoList, _thumbnails,
                _parent->ContentsURLPrefix());
  return cell;
}

namespace {

// A page still under way counts as the feed's: it reaches the feed as well when it arrives.
template <class Source>
void FillSource(Source& source, const ProfileScrollerPanelBase& panel, int totalCount) {
  source.CurPage = panel.CurPage();
  source.TotalCount = totalCount;
  // Clamped before the cast: a total of -1 would otherwise become 4294967295 pages.
  source.TotalPage = static_cast<uint32_t>(std::max(panel.TotalPage(), 0));
}

void OpenUserVideos(const ProfileScrollerPanelBase& panel, uint64_t userNo, std::string dataType, int totalCount,
                    int dataIndex, WaitingFeed<UIFullVideoListPopUp::GetUserVidesListParam>& waiting) {
  auto source = std::make_shared<UIFullVideoListPopUp::GetUserVidesListParam>();
  FillSource(*source, panel, totalCount);
  source->UserNo = userNo;
  source->DataType = std::move(dataType);
  std::vector<API::VideoListData::VideoData> videos(panel.Videos().begin(), panel.Videos().end());
  source->AddVideos(videos);
  // A page asked for but not yet here is missing from the copy above, so the source is left
  // waiting for it.
  if (panel.IsRequesting()) waiting.Wait(source);
  UIFullVideoListPopUp::Open(source, dataIndex, false);
}

void FillUserVideos(API::GetUserVideosListRequest& request, const char* dataType, uint64_t userNumber, uint32_t page,
                    int limit) {
  request.data_type = dataType;
  request.mb_no = userNumber;
  request.page = static_cast<int32_t>(page);
  request.limit = limit;
}

}  // namespace

// The uploads of the own profile come by GetMyVideosList; another member's by GetUserVideosList as "user".
void UploadedVideoPanel::RequestPage(uint32_t page) {
  if (_curUserType == UserType::MySelf) return RequestMyUploadedVideo(page, kLimit);
  RequestOtherUserUploadedVideo(_parent->UserNumber(), page, kLimit);
}

void UploadedVideoPanel::RequestMyUploadedVideo(uint32_t page, int limit) {
  _mine.RequestData().page = static_cast<int32_t>(page);
  _mine.RequestData().limit = limit;
  _mine.CompleteMsg = {this, &UploadedVideoPanel::CompleteGetUploadedVideo};
  // On a refusal the feed's side is told too, since a source waiting there for this page will get
  // no reply.
  _mine.Request(StopLoading({this, [this] { _mineFeed.Refused(); }}));
}

void UploadedVideoPanel::RequestOtherUserUploadedVideo(uint64_t userNumber, uint32_t page, int limit) {
  FillUserVideos(_others.RequestData(), "user", userNumber, page, limit);
  _others.CompleteMsg = {this, &UploadedVideoPanel::CompleteOtherUserUploadedVideo};
  _others.Request(StopLoading({this, [this] { _othersFeed.Refused(); }}));
}

void UploadedVideoPanel::CompleteGetUploadedVideo(const API::GetMyVideosListResponse& reply) {
  _totalCount = static_cast<int>(reply.total_count);
  Receive(reply);
  // Passed on after the tab has taken the page in, so a full-screen feed opened while it was
  // loading gets the same videos.
  _mineFeed.Hand(reply);
}

void UploadedVideoPanel::CompleteOtherUserUploadedVideo(const API::GetUserVideosListResponse& reply) {
  _totalCount = static_cast<int>(reply.total_count);
  Receive(reply);
  _othersFeed.Hand(reply);
}

void UploadedVideoPanel::PlayVideo(int dataIndex) {
  if (_curUserType == UserType::Other) {
    return OpenUserVideos(*this, _parent->UserNumber(), "user", _totalCount, dataIndex, _othersFeed);
  }
  if (_curUserType != UserType::MySelf) return;
  auto source = std::make_shared<UIFullVideoListPopUp::GetMyVidesListParam>();
  FillSource(*source, *this, _totalCount);
  source->AddVideos(_videoList);
  if (_pageRequest) _mineFeed.Wait(source);
  UIFullVideoListPopUp::Open(source, dataIndex, false);
}

// The player's own profile takes this path too: liked videos are asked for by member number
// whoever the member is, unlike the uploads.
void LikeVideoPanel::RequestPage(uint32_t page) { RequestGetUserVideosList(_parent->UserNumber(), page, kLimit); }

void LikeVideoPanel::RequestGetUserVideosList(uint64_t userNumber, uint32_t page, int limit) {
  FillUserVideos(_liked.RequestData(), "interest", userNumber, page, limit);
  _liked.CompleteMsg = {this, &LikeVideoPanel::CompleteOtherUserUploadedVideo};
  _liked.Request(StopLoading({this, [this] { _likedFeed.Refused(); }}));
}

void LikeVideoPanel::CompleteOtherUserUploadedVideo(const API::GetUserVideosListResponse& reply) {
  Receive(reply);
  _likedFeed.Hand(reply);
}

void LikeVideoPanel::PlayVideo(int dataIndex) {
  // The same member number and "interest" as in this tab's own request, so the feed's source names
  // the list that the tab was filled from.
  OpenUserVideos(*this, _parent->UserNumber(), "interest", _totalCount, dataIndex, _likedFeed);
}

}  // namespace Trovi
