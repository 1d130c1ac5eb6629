/*
 * Drives one tab from request to screen. SetActive stages the tab from its cache or empty, then
 * shows what it has or requests a first page; the answer is parsed by the content object, appended
 * to a_videoListData and bound to the rows by ViewVideoList. Pulling past the end starts the same
 * round with append set, and the snap events tell the items which row is coming to rest. Switching
 * the tab off stores its state, whose lists are shared with the cache by pointer rather than
 * copied.
 */
#include "feed/spread/ui_spread_video_list.h"

#include <cmath>

#include "core/overlay/message_box.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "feed/spread/spread_page_data.h"
#include "feed/spread/ui_spread_page.h"
#include "feed/spread/ui_spread_page_debug.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/widget/ui_video_player.h"
#include "net/data_module/data_module.h"
#include "net/data_module/download_thread_info.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/ui_my_page_popup.h"

namespace Trovi {
namespace {

// The view gets its own list of rows, so adding to or erasing from a_videoListData shows only
// after another DataProvider call.
ViewListRows RowsOf(const VideoRecords& records) { return {records.begin(), records.end()}; }

// Cue points run downwards from 0, one per row: -3 is row 3, and -2.6 rounds to -3 and so gives
// row 3 as well.
int RowAt(float cuePoint) { return -static_cast<int>(std::lround(cuePoint)); }

struct LoadPageNum {
  int value = -1;
};

}  // namespace

int& UISpreadVideoList::i_loadPageNum() { return PerRun<LoadPageNum>().value; }

void UISpreadVideoList::Awake() {
  QuarnoViewListUGUI::Awake();
  // Without the property the list is tab 2, RECOMMEND.
  listType = static_cast<VIDEO_LIST_TAB_TYPE>(Object()->Get("listType").AsInt(2));
  label_emptyMsg = Object()->Parent()->Find(Object()->Get("emptyMessage").AsString("label_emptyMsg"));
}

void UISpreadVideoList::SetActive(bool active) {
  Object()->SetActive(active);
  // Nothing is saved here when switching off; OnDisable does that.
  if (!active) return;
  SetStage();
  if (!a_videoListData->empty()) return ViewVideoList(*a_videoListData, false);
  LoadVideoListData(false);
}

void UISpreadVideoList::SetStage() {
  b_setInit = true;
  b_loadVideoListing = false;
  if (label_emptyMsg) label_emptyMsg->SetActive(false);
  if (UISpreadPage::Instance()) {
    // The list goes on with the cache's own vectors and distinct set. The set has to come back
    // together with the videos, and the cue point has to be set before ViewVideoList reads it.
    if (const VideoListCacheData* cache = UISpreadPage::GetCacheListData(listType)) {
      a_videoListData = cache->a_listData;
      content.a_fixedVideos = cache->a_fixedVideos;
      lastPageInfo = cache->lastPageInfo;
      SetMoveCuePoint(cache->f_listCuePoint);
      content.a_distinctVideoList = cache->a_distinctVideoList;
      return;
    }
  }
  // New objects rather than cleared ones: a saved cache may still hold the old ones, and clearing
  // would empty it too.
  a_videoListData = std::make_shared<VideoRecords>();
  content.a_fixedVideos = std::make_shared<VideoRecords>();
  lastPageInfo.reset();
  SetMoveCuePoint(0);
  content.a_distinctVideoList = std::make_shared<DistinctVideos>();
  i_loadPageNum() = -1;
}

// With no page info, or none after the last page, the form carries only the three limits.
Form UISpreadVideoList::RequestForm() const {
  Form form;
  // The cursor goes escaped within the form, as the server reads it.
  if (lastPageInfo && lastPageInfo->b_nextPage()) form.Set("end_cursor", PercentEscape(lastPageInfo->end_cursor));
  form.Set("recently_limit", RECENTLY_LIMIT_CNT);
  form.Set("random_limit", RANDOM_LIMIT_CNT);
  form.Set("favorite_limit", FAVORIATE_LIMIT_CNT);
  return form;
}

void UISpreadVideoList::LoadVideoListData(bool append) {
  if (b_loadVideoListing) return Log::Info("::Exception Always loading video list !");
  // An append stops here once the last page is known to be the last. With no page info at all it
  // goes ahead, and the request has no cursor.
  if (append && lastPageInfo && !lastPageInfo->b_nextPage()) {
    return Log::Info(Format("UISpreadVideoList>LoadVideoListData return ! appendTailVideo:{0} lastPageInfo:{1}", append,
                            lastPageInfo->end_cursor));
  }
  // Set before the request leaves, so that an answer arriving within the call would still be the
  // one to clear it.
  b_loadVideoListing = true;
  // Any tab value other than RECOMMEND asks for the follow list.
  const auto code = listType == VIDEO_LIST_TAB_TYPE::RECOMMEND ? LOAD_DATA_API::SPREAD_RECOMMEND_VIDEO_LIST
                                                               : LOAD_DATA_API::SPREAD_FOLLOW_VIDEO_LIST;
  const auto answered = [this, append, code](bool success, const Json& reply, const std::string& text,
                                             const DownloadThreadInfo& record) {
    OnCompleteLoadVideoListData(success, reply, text, append, code, record);
  };
  DataModule::GetInstance()->LoadData_new(code, RequestForm(), nullptr, {.showLabel = true, .extra = {this, answered}});
}

void UISpreadVideoList::OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text,
                                                    bool append, LOAD_DATA_API code, const DownloadThreadInfo& record) {
  Log::Info(Format("OnCompleteLoadVideoListData :{0}", success));
  // Cleared before success is looked at, so a failed load can be tried again. The page number
  // rises on failure too: a success, a failure and a success number 0, 1 and 2.
  b_loadVideoListing = false;
  i_loadPageNum() += 1;
  // A failure leaves the rows and lastPageInfo as they were, so the next pull asks with the same
  // cursor.
  if (!success) {
    ShowMessageBox("네트워크 상태가 좋지 않습니다.! 영상 리스트 로딩에 실패했습니다");
    return Log::Error("UISpreadVideoList>OnCompleteLoadVideoListData Fail load :" + text);
  }
  const VideoRecords page = MakeVideoListData(reply);
  if (UISpreadPageDebug::IsSwitchedOn()) DumpReply(code, reply, page, record);
  a_videoListData->insert(a_videoListData->end(), page.begin(), page.end());
  ViewVideoList(*a_videoListData, append);
  // A reply without page_info keeps the last one; one that cannot be read leaves the tab without any.
  if (reply.Has("page_info")) lastPageInfo = VideoPageInfo::Read(reply);
}

// A parsing error becomes an empty page, so the caller still refreshes the rows and the empty
// message and still reads page_info.
VideoRecords UISpreadVideoList::MakeVideoListData(const Json& reply) {
  try {
    return content.MakeVideoListData(reply);
  } catch (const std::exception& error) {
    ShowMessageBox("영상 정보 로딩 오류 입니다 !");
    Log::Debug(std::string("::Exception UISpreadPage>MakeVideoListData ") + error.what());
    return {};
  }
}

// For a developer only; see UISpreadPageDebug.
void UISpreadVideoList::DumpReply(LOAD_DATA_API code, const Json& reply, const VideoRecords& page,
                                  const DownloadThreadInfo& record) {
  // The component is made at the first dump and found again afterwards, because its histories must
  // last from one reply to the next.
  Ref<UISpreadPageDebug> debug = GetComponent<UISpreadPageDebug>();
  if (!debug) debug = Object()->AddComponent<UISpreadPageDebug>();
  debug->WriteAccVideoList(code, reply, page, record, i_loadPageNum(), listType);
}

// A list left between two rows settles on the nearer one.
void UISpreadVideoList::ViewVideoList(const VideoRecords& records, bool) {
  Active(true);
  DataProvider(RowsOf(records), "", GetMoveCuePoint(), true, false);
  // The items are made by the first rows, after the list subscribed: their double taps would otherwise reach nobody.
  if (b_listening) ListenToItems();
  const float cuePoint = GetMoveCuePoint();
  // With 3 videos, a cue point of -1.4 settles on -1 over 0.2 seconds. One already on a whole row
  // is its own target and takes no time, and one above 0 comes back to 0.
  const float target = std::min(0.f, std::max(-static_cast<float>(a_videoListData->size()), std::round(cuePoint)));
  SlideCuePoint(target, target == cuePoint ? 0 : 0.2f, Ease::OutQuad);
  if (label_emptyMsg) label_emptyMsg->SetActive(RowCount() == 0);
}

void UISpreadVideoList::OnEnable() {
  QuarnoViewListUGUI::OnEnable();
  AddEvent();
}

void UISpreadVideoList::OnDisable() {
  // A list switched off before it was ever staged holds only its initial empty state, which must
  // not replace the tab's cache.
  if (!b_setInit) return;
  RemoveEvent();
  Active(false);
  UISpreadPage::SaveCache(listType, MakeCache());
}

VideoListCacheData UISpreadVideoList::MakeCache() const {
  return {a_videoListData, content.a_fixedVideos, lastPageInfo, GetMoveCuePoint(), content.a_distinctVideoList};
}

void UISpreadVideoList::AddEvent() {
  QuarnoViewListUGUI::AddEvent();
  // OnDisable skips RemoveEvent for an unstaged list, so OnEnable can come twice in a row. The
  // flag keeps the handlers below from being added a second time.
  if (b_listening) return;
  b_listening = true;
  const ListenerOptions options{.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true};
  AddEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UISpreadVideoList::OnLimitedFlickingEvent, options);
  AddEventListener(S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this, &UISpreadVideoList::OnCompleteFlickingSnapEvent, options);
  AddEventListener(S_LIST_DRAGIMG_SNAP_START_EVENT, this, &UISpreadVideoList::OnDragImgSnapStart, options);
  ListenToItems();
}

// The items are made when the list first shows rows, after it was enabled.
void UISpreadVideoList::ListenToItems() {
  for (const auto& item : a_itemAry) {
    if (const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr) {
      // This runs at every ViewVideoList while listening. Removing first leaves one subscription
      // per player; otherwise a double tap would be reported once for each refresh.
      row->Player()->onDoubleclickVideo.Remove(this, &UISpreadVideoList::OnDoubleclickVideo);
      row->Player()->onDoubleclickVideo.Add(this, &UISpreadVideoList::OnDoubleclickVideo);
    }
  }
}

void UISpreadVideoList::RemoveEvent() {
  b_listening = false;
  RemoveEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UISpreadVideoList::OnLimitedFlickingEvent);
  RemoveEventListener(S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this, &UISpreadVideoList::OnCompleteFlickingSnapEvent);
  RemoveEventListener(S_LIST_DRAGIMG_SNAP_START_EVENT, this, &UISpreadVideoList::OnDragImgSnapStart);
  for (const auto& item : a_itemAry) {
    if (const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr) {
      row->Player()->onDoubleclickVideo.RemoveAll(this);
    }
  }
}

// Further pulls while a request is out end at the loading check in LoadVideoListData.
void UISpreadVideoList::OnLimitedFlickingEvent() {
  Log::Debug("OnLimitedFlickingEvent  !!!");
  LoadVideoListData(true);
}

Ref<UISpreadVideoListItem> UISpreadVideoList::ItemShowing(float cuePoint) const {
  const auto item = GetListItem(RowAt(cuePoint));
  return item ? item.As<UISpreadVideoListItem>() : nullptr;
}

void UISpreadVideoList::OnDragImgSnapStart() {
  // The row comes from _f_tMoveCuePoint, while the handler for the finished snap reads
  // GetMoveCuePoint. Each item is told, with true for that row and false for the others.
  const int target = RowAt(_f_tMoveCuePoint());
  for (const auto& item : a_itemAry) {
    const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr;
    if (row) row->StartDragSnapListItem(row->_i_loadIndex() == target);
  }
}

void UISpreadVideoList::OnCompleteFlickingSnapEvent() {
  const auto item = ItemShowing(GetMoveCuePoint());
  if (!item) return;
  item->SnapListItem();
  const SpreadVideo record = item->GetItemData();
  SpreadPageDataManager::AssignHashtag(record ? record->GetHashtag() : "");
}

void UISpreadVideoList::OnDoubleclickVideo(Ref<MediaPlayer> player, Ref<SceneObject> pressed, Vector3 position) {
  if (cb_OnDoubleClickVideo.HasListeners()) cb_OnDoubleClickVideo(player, pressed, position);
}

// Pausing reaches every item, but resuming only the one at the target row, so that two videos
// don't play at once.
void UISpreadVideoList::PauseVideo(bool pause) {
  if (pause) {
    for (const auto& item : a_itemAry) {
      if (const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr) row->PauseVideo(true);
    }
    return;
  }
  if (const auto item = ItemShowing(_f_tMoveCuePoint())) item->PauseVideo(false);
}

void UISpreadVideoList::DeleteVideo(int idx) {
  const size_t before = a_videoListData->size();
  // Every record with the id goes, also from a cache that shares this vector. The cue point stays,
  // so with ids 10, 11, 12 and 13 at -2, deleting 12 brings 13 onto the screen.
  std::erase_if(*a_videoListData, [idx](const SpreadVideo& record) { return record->i_idx == idx; });
  if (a_videoListData->size() == before) return;
  DataProvider(RowsOf(*a_videoListData), "", GetMoveCuePoint(), true, false);
  // Deleting the last video would otherwise leave a blank tab without the word that it has none.
  if (label_emptyMsg) label_emptyMsg->SetActive(RowCount() == 0);
}

// The item is ignored and all rows are bound again, which is why RebindRows can pass null.
void UISpreadVideoList::UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI>) {
  DataProvider(RowsOf(*a_videoListData), "", GetMoveCuePoint(), true, false);
}

// The result shares its records with the tab, so a change made through it shows in the tab's data
// as well.
std::vector<SpreadVideo> UISpreadVideoList::GetFindVideoList(int idx) {
  std::vector<SpreadVideo> found;
  for (const SpreadVideo& record : *a_videoListData) {
    if (record->i_idx == idx) found.push_back(record);
  }
  return found;
}

// The player's own page and another member's page cover the feed while they are shown.
bool UISpreadVideoList::CanPlayNow() const { return !UIMyPagePopup::IsActive() && !UIFriendInfoPopup::IsActive(); }

}  // namespace Trovi
