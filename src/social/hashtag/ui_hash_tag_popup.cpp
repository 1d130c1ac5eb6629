/*
 * Fills a grid with one hashtag's videos, page by page. Show clears the paging state and asks for
 * the first page; Complete appends each reply and reloads the list at the end of the frame. The
 * list then calls GetCellView for its rows, and building the last row asks for the next page, so
 * scrolling drives the paging. VideoPlay hands the videos and page counts to the full-screen feed,
 * along with any page still under way.
 */
#include "social/hashtag/ui_hash_tag_popup.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "feed/full_screen/video_list_params.h"

namespace Trovi {
namespace {

const std::string kRowTemplate = PathManager::UI_POPUP_PATH + "UIThreeVideoListCell/UIThreeVideoListCell";

}  // namespace

Ref<UIHashTagPopUp> UIHashTagPopUp::Open(uint64_t tagId, std::string name) {
  // This object is shared by every opening, so both fields must be set each time or the previous
  // tag's would remain.
  HashTagPopUpParam& param = Param();
  param.TagID = tagId;
  param.Name = std::move(name);
  return ShowPopup<UIHashTagPopUp>(param);
}

void UIHashTagPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIHashTagPopUp::Close);
  // Measured before the list gets its source, because GetCellViewSize answers with it.
  _rowHeight = RecyclingList::TemplateSize(kRowTemplate).y;
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _scroller->OnCellVisibilityChanged.Add(this, &UIHashTagPopUp::CellVisibilityChanged);
}

void UIHashTagPopUp::Show(const HashTagPopUpParam& parameter) {
  UIPopupBase::Show();
  _tagId = parameter.TagID;
  Object()->Set("title", parameter.Name);
  // Must be cleared before Request, which works out the page number from _curPage and _videoList;
  // left as they were, a new tag would start at the old tag's next page.
  _curPage = _totalPage = _totalCount = 0;
  _refused = false;
  _videoList.clear();
  _scroller->ShowLooks({.loading = true});
  Request();
  ResetScroll();
}

void UIHashTagPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _pages.Cancel();
}

// The first page of an opening is asked as page 0; each later one as the page after the last received.
void UIHashTagPopUp::Request() {
  auto& request = _pages.RequestData();
  request.tag_id = _tagId;
  request.page = _videoList.empty() && _curPage == 0 ? 0 : _curPage + 1;
  request.limit = kPageLimit;
  _pages.CompleteMsg = {this, [this](const API::GetPopularVideoListResponse& response) {
                          Complete(response);
                          _feed.Hand(response);
                        }};
  // Without this mark, each later build of the last row would send the refused page again. Show
  // clears it.
  _pages.ErrorMsg = {this, [this](const std::string&, const std::string&) { _refused = true; }};
  _pages.Request({this, [this] { _feed.Refused(); }});
}

// A page after the first keeps the place the member scrolled to: a reload back to the first row would throw the
// member to the top at every page, away from the rows that just arrived.
void UIHashTagPopUp::Complete(const API::GetPopularVideoListResponse& response) {
  // Read before the append, after which a first page with videos would pass for a later one.
  const bool first = _videoList.empty();
  _totalPage = static_cast<int>(response.total_page);
  _totalCount = static_cast<int>(response.total_count);
  _curPage = static_cast<int>(response.is_page);
  for (const auto& video : response.videos) _videoList.push_back({.video = video, .secret_flag = std::nullopt});
  _scroller->ShowLooks({.loading = false, .empty = _videoList.empty()});
  StartRoutine(ReloadAtEndOfFrame(first));
}

Routine UIHashTagPopUp::ReloadAtEndOfFrame(bool first) {
  co_await EndOfFrame();
  if (first) {
    _scroller->Reload();
  } else {
    _scroller->ReloadKeepingPosition();
  }
}

void UIHashTagPopUp::ResetScroll() {
  _scroller->Reload();
  _scroller->JumpTo(0);
}

bool UIHashTagPopUp::IsRequest(int row) const {
  // True for the row that reaches the end of the list. With 20 videos, row 4 gives 20 >= 20 and
  // asks, while row 3 gives 16 and does not.
  return !_pages.IsInFlight() && !_refused && row * MAX_ROW_COUNT + MAX_ROW_COUNT >= std::ssize(_videoList) &&
         _curPage < _totalPage;
}

int UIHashTagPopUp::GetNumberOfCells(RecyclingList& /*list*/) {
  const int count = static_cast<int>(_videoList.size());
  // Rounds up, so 22 videos make 6 rows, the last with two.
  return count / MAX_ROW_COUNT + (count % MAX_ROW_COUNT == 0 ? 0 : 1);
}

float UIHashTagPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _rowHeight; }

Ref<Component> UIHashTagPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  if (IsRequest(dataIndex)) Request();
  // These point into _videoList, whose records can move when Complete appends, so they hold only
  // until the next page. Slots past the end get null and -1: row 5 of 22 videos has indexes 20,
  // 21, -1, -1.
  std::array<const UIThreeVideoListCell::VideoRecord*, MAX_ROW_COUNT> videos{};
  std::array<int, MAX_ROW_COUNT> indexes{};
  for (int i = 0; i < MAX_ROW_COUNT; ++i) {
    const int index = dataIndex * MAX_ROW_COUNT + i;
    const bool held = index < std::ssize(_videoList);
    videos[static_cast<size_t>(i)] = held ? &_videoList[static_cast<size_t>(index)] : nullptr;
    indexes[static_cast<size_t>(i)] = held ? index : -1;
  }
  const auto row = list.TakeCell<UIThreeVideoListCell>(kRowTemplate);
  row->SetData(videos, indexes, _tagId, UIThreeVideoListCell::PARENT_TYPE::HASH_TAG_TYPE,
               UIThreeVideoListCell::CELL_VIEW_TYPE::HASH_TAG_TYPE, this);
  // Assigned, not added, so a reused row keeps a single receiver.
  row->OnVideoClickMsg = {this, &UIHashTagPopUp::VideoPlay};
  return row;
}

void UIHashTagPopUp::CellVisibilityChanged(Ref<Component> cell, int /*row*/, bool visible) {
  const Ref<UIThreeVideoListCell> row = cell.As<UIThreeVideoListCell>();
  if (!row) return;
  if (visible) {
    row->InitTexture();
  } else {
    row->DeInitTexture();
  }
}

// The feed gets the pages received so far; a page still under way counts as the feed's and reaches it as well.
void UIHashTagPopUp::VideoPlay(int index) {
  auto source = std::make_shared<UIFullVideoListPopUp::GetHashtagVideoListParam>();
  source->TagID = _tagId;
  std::vector<API::VideoListData::VideoData> videos;
  // Copied in grid order, so that index means the same video in both.
  for (const auto& record : _videoList) videos.push_back(record.video);
  source->AddVideos(videos);
  const bool asking = _pages.IsInFlight();
  // With page 2 received and page 3 under way, the feed starts from 3.
  source->CurPage = static_cast<uint32_t>(asking ? _curPage + 1 : _curPage);
  source->TotalCount = static_cast<uint32_t>(_totalCount);
  source->TotalPage = static_cast<uint32_t>(_totalPage);
  if (asking) _feed.Wait(source);
  UIFullVideoListPopUp::Open(source, index, false);
}

}  // namespace Trovi
