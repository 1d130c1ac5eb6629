/*
 * Pages the videos of one member or tag into a grid and opens the video popup at the pressed row.
 * a_videoListData holds the rows and the view is refilled from it, so a row index means the same
 * in both. DataProvider_mbNo or DataProvider_hashTagID must come before SetActive(true), which
 * clears the stage and sends the first request; a drag past either end asks for more. Within one
 * showing a single request runs at a time, and a show counter drops replies that belong to an
 * earlier showing. The event list reuses this path with banners as rows.
 */
#include "social/pages/my_page_thumbnail_list.h"

#include <algorithm>

#include "core/overlay/message_box.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "feed/spread/ui_spread_page.h"
#include "net/data_module/data_module.h"
#include "social/pages/my_page_thumbnail_item.h"
#include "social/pages/older_page.h"
#include "social/pages/quarno_list_container.h"
#include "social/pages/ui_popup_video_list.h"

namespace Trovi {
namespace {

constexpr char kUnreadableVideos[] = "영상 정보 로딩 오류 입니다 !";
constexpr char kUnplayableVideo[] = "영상 재생에 오류가 있습니다";

ViewListRows RowsOf(const std::vector<SpreadVideo>& records) { return {records.begin(), records.end()}; }

}  // namespace

void UIMyPageThumbnailList::Awake() {
  QuarnoViewListUGUI::Awake();
  videoPopupType = static_cast<VIDEO_POPUP_TYPE>(Object()->Get("videoPopupType").AsInt(1));
  dataAPI = SpreadPageDataManager::GetDataAPI(videoPopupType);
  SetMoveCuePoint(0);
  cb_isFlickingChk = {this, &UIMyPageThumbnailList::IsChkPossibleFlicking};
  cb_isListContainerDragChk = {this, &UIMyPageThumbnailList::IsChkPossibleFlicking};
  const std::string emptyLook = Object()->Get("emptyLook").AsString();
  if (!emptyLook.empty() && Object()->Parent()) label_emptyVideo = Object()->Parent()->Find(emptyLook);
  // The empty look keeps its own words: with its text emptied, an empty tab would show a blank box.
  if (label_emptyVideo) label_emptyVideo->SetActive(false);
}

bool UIMyPageThumbnailList::IsChkPossibleFlicking(Vector2 drag) const {
  return !quarnoListContainerInfo || quarnoListContainerInfo->IsChkPossibleListFlicking(drag);
}

void UIMyPageThumbnailList::SetActive(bool show) {
  if (!show) {
    Object()->SetActive(false);
    return;
  }
  Object()->SetActive(true);
  if (RowCount() > 0) QuarnoViewListUGUI::DataProvider(ViewListRows{});
  SetStage();
  LoadVideoListData(false, false);
}

void UIMyPageThumbnailList::SetStage() {
  SetMoveCuePoint(0);
  // Tells OnDisable that there is something to tear down; before the first SetStage it returns at
  // once.
  b_setInit = true;
  b_loadVideoListing = false;
  // Goes with the cleared loading flag: a new request may start while an old one still runs, and
  // the old reply, sent under 3 while the counter is now 4, is dropped instead of mixing its rows
  // in.
  ++i_showGeneration;
  a_videoListData.clear();
  lastPageInfo.Reset();
  if (label_emptyVideo) label_emptyVideo->SetActive(false);
}

void UIMyPageThumbnailList::OnEnable() {
  QuarnoViewListUGUI::OnEnable();
  AddEvent();
}

void UIMyPageThumbnailList::AddEvent() {
  QuarnoViewListUGUI::AddEvent();
  // OnDisable can return before RemoveEvent, so a later OnEnable would add the same listeners
  // twice without this check.
  if (b_listening) return;
  b_listening = true;
  const ListenerOptions options{.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true};
  AddEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UIMyPageThumbnailList::OnLimitedFlickingEvent, options);
  AddEventListener(S_LIST_PRE_LIMITED_FLIKING_EVENT, this, &UIMyPageThumbnailList::OnLimitedPreFlickingEvent, options);
  if (const auto popup = UIPopupVideoList::GetInstance())
    popup->OnDeleteVideo.Add(this, &UIMyPageThumbnailList::OnDeleteVideo);
}

void UIMyPageThumbnailList::OnDisable() {
  if (!b_setInit) return;
  // Forgotten on leaving, so the next showing must be given its member or tag again.
  s_hashTagID.clear();
  s_mbNo.clear();
  RemoveEvent();
  Active(false);
}

void UIMyPageThumbnailList::RemoveEvent() {
  b_listening = false;
  RemoveEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UIMyPageThumbnailList::OnLimitedFlickingEvent);
  RemoveEventListener(S_LIST_PRE_LIMITED_FLIKING_EVENT, this, &UIMyPageThumbnailList::OnLimitedPreFlickingEvent);
  if (const auto popup = Quarno::ExistingOlderPage<UIPopupVideoList>()) popup->OnDeleteVideo.RemoveAll(this);
}

void UIMyPageThumbnailList::DataProvider_mbNo(const std::string& mbNo) {
  if (mbNo != s_mbNo) RemoveDataAry();
  s_mbNo = mbNo;
}

void UIMyPageThumbnailList::DataProvider_hashTagID(const std::string& hashTagID) {
  if (hashTagID != s_hashTagID) RemoveDataAry();
  s_hashTagID = hashTagID;
}

// The view's rows and the list's own go together, since a press is looked up in a_videoListData by
// the view's index.
void UIMyPageThumbnailList::RemoveDataAry() {
  QuarnoViewListUGUI::RemoveDataAry();
  a_videoListData.clear();
}

void UIMyPageThumbnailList::ResetLoadData() {
  RemoveDataAry();
  SetMoveCuePoint(0);
  lastPageInfo.Reset();
}

SpreadVideo UIMyPageThumbnailList::FindRow(int idx) const {
  const auto found = std::ranges::find_if(a_videoListData, [idx](const SpreadVideo& row) { return row->i_idx == idx; });
  return found == a_videoListData.end() ? nullptr : *found;
}

Form UIMyPageThumbnailList::GetVideoRequestParam(bool b_preAppend) const {
  Form form;
  // A pull at the top sends no cursor and so asks for the first page again, where new videos would
  // stand; a tail load continues from the last cursor.
  if (const auto cursor = lastPageInfo.NextCursor(); cursor && !b_preAppend) {
    form.Set("end_cursor", EscapedCursor(*cursor));
  }
  if (!s_mbNo.empty()) form.Set("mb_no", s_mbNo);
  if (!s_hashTagID.empty()) form.Set("tag_id", s_hashTagID);
  form.Set("limit", i_videoListLimitCnt);
  return form;
}

bool UIMyPageThumbnailList::LoadVideoListData(bool b_appendTailVideo, bool b_preAppend) {
  if (b_loadVideoListing) {
    Log::Debug("::Exception Always loading video list !");
    return false;
  }
  // An empty list passes whatever the page info says, so the first load is not held back; with
  // rows, the last page must have promised another.
  if (!a_videoListData.empty() && !lastPageInfo.Last().value_or(VideoPageInfo{}).b_nextPage()) {
    Log::Debug("::LoadVideoListData return end page !!!");
    return false;
  }
  b_loadVideoListing = true;
  Form form = GetVideoRequestParam(b_preAppend);
  const int generation = i_showGeneration;
  DataModule::GetInstance()->LoadData_new(
      dataAPI, std::move(form),
      {this,
       [this, b_appendTailVideo, b_preAppend, generation](bool success, const Json& reply, const std::string& text) {
         OnCompleteLoadVideoListData(success, reply, text, b_appendTailVideo, b_preAppend, generation);
       }},
      {.showLabel = true});
  return true;
}

void UIMyPageThumbnailList::OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text,
                                                        bool b_appendTailVideo, bool b_preAppend, int generation) {
  // The list was shown again meanwhile, perhaps for another member or tag.
  if (generation != i_showGeneration) return;
  // Only after the generation check: a stale reply must not clear the flag of the request that
  // replaced it.
  b_loadVideoListing = false;
  if (!success) {
    Log::Info("UIMyPageThumbnail>OnCompleteLoadVideoListData Fail load :" + text);
    // The tail drag switched the list off while it waited, so a failure has to switch it on again.
    Active(true);
    return;
  }
  if (!b_appendTailVideo && !b_preAppend) a_videoListData.clear();
  std::vector<SpreadVideo> added = MakeVideoListData(reply);
  const size_t before = a_videoListData.size();
  const auto idx = [](const SpreadVideo& row) { return row->i_idx; };
  std::vector<SpreadVideo> merged;
  // Pages may overlap, so rows are merged by idx. With 5, 4 in the list, a tail page of 4, 3 gives
  // 5, 4, 3, and a page of 6, 5 pulled in above gives 6, 5, 4.
  AppendDistinct(merged, b_preAppend ? added : a_videoListData, idx);
  AppendDistinct(merged, b_preAppend ? a_videoListData : added, idx);
  a_videoListData = std::move(merged);
  // A drag that brought nothing new, at either end, only springs back; the pull at the top passes
  // b_appendTailVideo as true for this.
  if (b_appendTailVideo && a_videoListData.size() <= before) {
    SpringBackLimitDrag();
  } else {
    ViewVideoList();
  }
  if (!reply.Has("page_info")) {
    lastPageInfo.Reset();
  } else if (!b_preAppend) {
    // The page info of a page pulled in above is not taken: it points behind the first page and
    // would set the tail cursor back, so the next tail load would fetch rows already held.
    lastPageInfo.Take(reply);
  }
}

std::vector<SpreadVideo> UIMyPageThumbnailList::MakeVideoListData(const Json& reply) {
  std::vector<SpreadVideo> rows = ReadOlderVideoRows(reply, "UIMyPageThumbnailList");
  Log::Debug(Format("____MakeVideoListData a_listData.cnt:{0}", rows.size()));
  return rows;
}

void UIMyPageThumbnailList::ViewVideoList() {
  Active(true);
  QuarnoViewListUGUI::DataProvider(RowsOf(a_videoListData), "", GetMoveCuePoint(), true, false);
  SlideCuePoint(GetMoveCuePoint(), 0.5f, Ease::OutQuad);
  if (label_emptyVideo) label_emptyVideo->SetActive(RowCount() == 0);
}

void UIMyPageThumbnailList::OnLimitedFlickingEvent() {
  Log::Debug("OnLimitedFlickingEvent  !!!");
  // Switched off only when a request went out, since its reply is what switches the list on again;
  // after a refused load no reply would come.
  if (LoadVideoListData(true, false)) Active(false);
}

void UIMyPageThumbnailList::OnLimitedPreFlickingEvent() {
  Log::Debug("OnLimitedPreFlickingEvent  ----------+++");
  LoadVideoListData(true, true);
}

void UIMyPageThumbnailList::OnClickItem(int i_loadIndex) {
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  if (quarnoListContainer && quarnoListContainer->IsCancelDragListContainer()) return;
  ExecOnClickItem(i_loadIndex);
}

void UIMyPageThumbnailList::ExecOnClickItem(int i_loadIndex) {
  try {
    if (i_loadIndex < 0 || i_loadIndex >= static_cast<int>(a_videoListData.size())) {
      throw std::out_of_range("no such row");
    }
    a_videoListData[static_cast<size_t>(i_loadIndex)]->IncreaseViewCount();
    if (const auto item = GetListItem(i_loadIndex)) {
      if (const auto cell = item.As<UIMyPageThumbnailListItem>()) cell->IncreaseViewCount();
    }
    LaunchVideoList(i_loadIndex);
  } catch (const std::exception& error) {
    ShowMessageBox(kUnplayableVideo);
    // A C++ exception carries no stack trace, so the line names the error by its message.
    Log::Info(
        Format("::Exception UIMyPageThumbnailList>ExecOnClickItem  i_loadIndex:{0} {1}", i_loadIndex, error.what()));
  }
  // Runs after a failed launch too, because the catch above ends the exception.
  cb_onClickItem();
}

void UIMyPageThumbnailList::LaunchVideoList(int row) {
  const auto popup = UIPopupVideoList::GetInstance();
  if (!popup) throw std::runtime_error("the video list has no template");
  popup->SetActive(true, videoPopupType);
  // The row goes over negated, row 3 as -3, together with the page info and the member or tag.
  popup->DataProviderListData(a_videoListData, -row, lastPageInfo.Last(), {.mb_no = s_mbNo, .tag_id = s_hashTagID});
}

void UIMyPageThumbnailList::OnDeleteVideo(int idx) {
  const auto found = std::ranges::find_if(a_videoListData, [idx](const SpreadVideo& row) { return row->i_idx == idx; });
  // Worked out before the erase, which invalidates found; -1 means that the video is not in this
  // list.
  const int position = found == a_videoListData.end() ? -1 : static_cast<int>(found - a_videoListData.begin());
  if (found != a_videoListData.end()) a_videoListData.erase(found);
  Log::Debug(Format("OnDeleteVideo {0}", position));
  ViewVideoList();
  const auto popup = UIPopupVideoList::GetInstance();
  if (a_videoListData.empty()) {
    popup->ClosePanel();
    return;
  }
  const int count = static_cast<int>(a_videoListData.size());
  // The clamp keeps the row inside the shortened list. Deleting the last of 4 gives position 3 and
  // count 3, so min(2, 4) reopens row 2; a video not found gives -1 + 1 = 0.
  const int reopenAt = std::max(0, std::min(count - 1, position + 1));
  popup->SetActive(true, videoPopupType);
  popup->DataProviderListData(a_videoListData, -reopenAt, lastPageInfo.Last(),
                              {.mb_no = s_mbNo, .tag_id = s_hashTagID});
}

std::vector<SpreadVideo> UIMyPageEventList::MakeVideoListData(const Json& reply) {
  std::vector<SpreadVideo> rows;
  try {
    int index = 0;
    for (const Json& banner : reply["banners"].Items()) {
      auto row = std::make_shared<UISpreadVideoListItemData>(index++, VIDEO_LIST_TYPE::fixed_videos);
      row->s_thumbURL = banner["box_banner_image_url"].AsString();
      // A copy, because two fields are set on it: the base cell reads view_cnt and secret_flag
      // from its record, and banners get fixed values for both.
      Json record = banner;
      record.Set("view_cnt", 0);
      record.Set("secret_flag", "false");
      row->json_data = std::move(record);
      rows.push_back(std::move(row));
    }
  } catch (const std::exception& error) {
    // The rows built before the bad banner are still returned: with the third one unreadable, two
    // remain.
    ShowMessageBox(kUnreadableVideos);
    Log::Info(std::string("::Exception UIMyPageEventList>MakeVideoListData ") + error.what());
  }
  return rows;
}

// A banner goes to ProcessEventBannerClick instead of the video popup, and a failure is logged
// without a message box.
void UIMyPageEventList::ExecOnClickItem(int i_loadIndex) {
  try {
    const auto& rows = Rows();
    if (i_loadIndex < 0 || i_loadIndex >= static_cast<int>(rows.size())) throw std::out_of_range("no such banner");
    UISpreadPage::ProcessEventBannerClick(rows[static_cast<size_t>(i_loadIndex)]->json_data);
  } catch (const std::exception& error) {
    Log::Info(std::string("::Exception UIMyPageEventList>OnClickItem :") + error.what());
  }
}

}  // namespace Trovi
