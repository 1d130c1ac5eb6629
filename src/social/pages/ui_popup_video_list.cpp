/*
 * Shows a scrolling list of videos that another page hands over, and fetches further pages as the
 * user flicks past the end. DataProviderListData stores the rows, cursor and owner, and ShowRows
 * passes them to the base list and settles it on a row. A flick at the limit sends RequestForm's
 * fields; the reply is merged into a_videoListData and shown, or the list springs back if it
 * brought nothing new. The request depends on the type given to SetActive and on the owner and
 * cursor given to DataProviderListData, so both calls must precede it.
 */
#include "social/pages/ui_popup_video_list.h"

#include <algorithm>
#include <cmath>

#include "core/overlay/message_box.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/ui_spread_page_recommend_heart.h"
#include "feed/spread/ui_spread_video_list_item.h"
#include "feed/widget/ui_video_player.h"
#include "net/data_module/data_module.h"
#include "social/pages/older_page.h"

namespace Trovi {
namespace {

ViewListRows RowsOf(const std::vector<SpreadVideo>& records) { return {records.begin(), records.end()}; }
// Cue points run downwards from 0 while rows count upwards. A cue point of -2.6 rounds to -3 and
// gives row 3.
int RowAt(float cuePoint) { return -static_cast<int>(std::lround(cuePoint)); }

}  // namespace

// On the main scene's page parent. The bar-based scene has no main page manager, so there it hangs beside its feed
// page instead of at the scene's root.
Ref<UIPopupVideoList> UIPopupVideoList::GetInstance() {
  return Quarno::BuildOlderPage<UIPopupVideoList>(
      "prefab_popupVideoList", "obj_popupVideoList",
      [](UIPopupVideoList& popup) { Quarno::PlaceOlderPage(*popup.Object(), Quarno::MainPageLayer()); });
}

bool UIPopupVideoList::IsActive() {
  const auto popup = Quarno::ExistingOlderPage<UIPopupVideoList>();
  return popup && popup->Object()->ActiveSelf();
}

// The list reads the pointer through its own canvas, so it takes no camera.
void UIPopupVideoList::Awake() {
  QuarnoViewListUGUI::Awake();
  recommendHeart = Object()->Find<UISpreadPageRecommendHeart>("recommendHeart");
  bottomCameraBtn = Object()->Find<BottomCameraBtn>("btn_gotoRecordScene");
  btn_back = Object()->Find<Button>("btn_back");
  // Bound before the button's own press, so that the list has left the back-key stack when the maker joins it.
  if (const auto record = bottomCameraBtn ? bottomCameraBtn->GetComponent<Button>() : nullptr) {
    record->OnClick.Add(this, &UIPopupVideoList::OnLaunchRecordPanel);
  }
}

void UIPopupVideoList::SetActive(bool b_active, VIDEO_POPUP_TYPE type) {
  const auto backKeys = PopupListManager::GetInstance();
  if (!b_active) {
    Object()->SetActive(false);
    backKeys->PopList(nullptr, false);
    return;
  }
  Object()->SetActive(true);
  // Set before the list can ask for a page, since the type picks both the request's address and
  // its extra fields.
  videoPopupType = type;
  SetStage();
  backKeys->PushList(CloseEntry());
  Object()->SetAsLastSibling();
  Quarno::RaiseInMainLayer(GetComponent<Canvas>());
}

void UIPopupVideoList::SetStage() {
  // From here on OnDisable does its work; before the first stage it returns at once.
  b_setInit = true;
  if (bottomCameraBtn) bottomCameraBtn->ShowCameraBtn("");
  SpreadPageDataManager::AssignHashtag("");
}

// Hides the list without touching the back-key stack, unlike SetActive(false), which also pops it.
bool UIPopupVideoList::ClosePopupPanelFromPopupListManager(bool) {
  Object()->SetActive(false);
  return true;
}

void UIPopupVideoList::OnEnable() {
  QuarnoViewListUGUI::OnEnable();
  AddEvent();
}

void UIPopupVideoList::OnDisable() {
  // A disable before the first SetStage keeps the listeners and b_listening, so the next enable
  // finds them in place and does not add them twice.
  if (!b_setInit) return;
  RemoveEvent();
  Active(false);
}

void UIPopupVideoList::AddEvent() {
  QuarnoViewListUGUI::AddEvent();
  // The base is called each time, but the listeners below are added once until RemoveEvent clears
  // the flag.
  if (b_listening) return;
  b_listening = true;
  const ListenerOptions options{.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true};
  AddEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UIPopupVideoList::OnLimitedFlickingEvent, options);
  AddEventListener(S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this, &UIPopupVideoList::OnCompleteFlickingSnapEvent, options);
  AddEventListener(S_LIST_DRAGIMG_SNAP_START_EVENT, this, &UIPopupVideoList::OnDragImgSnapStart, options);
  if (btn_back) btn_back->OnClick.Add(this, &UIPopupVideoList::ClosePanel);
  ListenToItems();
}

// The items are made when the list first shows rows.
void UIPopupVideoList::ListenToItems() {
  for (const auto& item : a_itemAry) {
    if (const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr) {
      // ShowRows comes here again after each load. Removing first keeps one handler on an item
      // that already has it, so one double tap is not reported twice.
      row->Player()->onDoubleclickVideo.Remove(this, &UIPopupVideoList::OnDoubleclickVideo);
      row->Player()->onDoubleclickVideo.Add(this, &UIPopupVideoList::OnDoubleclickVideo);
    }
  }
}

void UIPopupVideoList::RemoveEvent() {
  b_listening = false;
  RemoveEventListener(S_LIST_NEXT_LIMITED_FLIKING_EVENT, this, &UIPopupVideoList::OnLimitedFlickingEvent);
  RemoveEventListener(S_LIST_COMPLETE_FLICKING_SNAP_EVENT, this, &UIPopupVideoList::OnCompleteFlickingSnapEvent);
  RemoveEventListener(S_LIST_DRAGIMG_SNAP_START_EVENT, this, &UIPopupVideoList::OnDragImgSnapStart);
  if (btn_back) btn_back->OnClick.Remove(this, &UIPopupVideoList::ClosePanel);
  for (const auto& item : a_itemAry) {
    if (const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr)
      row->Player()->onDoubleclickVideo.RemoveAll(this);
  }
}

// Replaces whatever an earlier opener left: rows, place, cursor and owner. All of them are set
// before ShowRows, which reads the rows and the place.
void UIPopupVideoList::DataProviderListData(const std::vector<SpreadVideo>& rows, int i_loadIndex,
                                            const std::optional<VideoPageInfo>& cursor, Owner from) {
  a_videoListData = rows;
  PlaceCuePoint(static_cast<float>(i_loadIndex));
  // A strip hands over no cursor: the popup then pages from the start, never with an earlier opener's cursor.
  lastPageInfo.Keep(cursor ? std::optional(cursor->CopyPageInfo()) : std::nullopt);
  owner = std::move(from);
  ShowRows();
}

// Settles on the nearest whole row.
void UIPopupVideoList::ShowRows() {
  // Undoes the Active(false) of a page request or of a disable.
  Active(true);
  DataProvider(RowsOf(a_videoListData), "", GetMoveCuePoint(), true, false);
  // DataProvider may just have made the items, which AddEvent could not reach when the list was
  // enabled.
  if (b_listening) ListenToItems();
  const float cuePoint = GetMoveCuePoint();
  const float target = std::clamp(std::round(cuePoint), -static_cast<float>(a_videoListData.size()), 0.f);
  // A list already on a whole row gets a duration of 0. One resting at -2.4 slides to -2 in 0.2
  // seconds.
  SlideCuePoint(target, target == cuePoint ? 0 : 0.2f, Ease::OutQuad);
}

std::map<std::string, std::string> UIPopupVideoList::RequestForm() const {
  std::map<std::string, std::string> form;
  lastPageInfo.AddTo(form);
  const int type = static_cast<int>(videoPopupType);
  // The member number goes along only for the types from FRIEND_MY to FRIEND_EVENT. This is a
  // range over the enum's values, so a type inserted between them would send it too.
  if (type >= static_cast<int>(VIDEO_POPUP_TYPE::FRIEND_MY) &&
      type <= static_cast<int>(VIDEO_POPUP_TYPE::FRIEND_EVENT) && !owner.mb_no.empty()) {
    form["mb_no"] = owner.mb_no;
  }
  // The grid that opened the list names the tag; the detail page may hold another one.
  if (videoPopupType == VIDEO_POPUP_TYPE::HASHTAG_PAGE) form["tag_id"] = owner.tag_id;
  form["limit"] = std::to_string(i_videoListLimitCnt);
  return form;
}

void UIPopupVideoList::OnLimitedFlickingEvent() {
  // Without a next page to ask for, the flick sends nothing and the list stays active.
  if (!lastPageInfo.CanAskNext()) return;
  Form form;
  for (const auto& [key, value] : RequestForm()) form.Set(key, value);
  DataModule::GetInstance()->LoadData_new(SpreadPageDataManager::GetDataAPI(videoPopupType), std::move(form),
                                          {this, &UIPopupVideoList::OnCompleteLoadVideoListData}, {.showLabel = true});
  Active(false);
}

void UIPopupVideoList::OnCompleteLoadVideoListData(bool success, const Json& reply, const std::string& text) {
  // A failed load keeps the rows and the cursor, so the next flick at the limit asks for the same
  // page again. The list was made inactive with the request and has to be made active here, as
  // ShowRows is not reached.
  if (!success) {
    Log::Info("UIPopupVideoList>OnCompleteLoadVideoListData Fail load :" + text);
    Active(true);
    return;
  }
  // Decided by what the page added, not by the count: once repeats among the handed rows are dropped, an unchanged
  // count can hold a new video, which the list would then never show.
  const auto idx = [](const SpreadVideo& record) { return record->i_idx; };
  std::vector<SpreadVideo> merged;
  AppendDistinct(merged, a_videoListData, idx);
  // With handed rows 7, 9, 7 and a page of 9, 12, the merged list is 7, 9, 12. The count is 3
  // before and after, yet added is 1, so the new video is shown.
  const size_t added = AppendDistinct(merged, MakeVideoListData(reply), idx);
  a_videoListData = std::move(merged);
  if (added == 0) {
    SpringBackLimitDrag();
  } else {
    ShowRows();
  }
  // Taken also when the page added nothing, so that the next request does not depend on new rows
  // having arrived.
  lastPageInfo.Take(reply);
}

std::vector<SpreadVideo> UIPopupVideoList::MakeVideoListData(const Json& reply) {
  return ReadOlderVideoRows(reply, "UIPopupVideoList");
}

// Null when no item stands for that row, or when the item is of another class.
Ref<UISpreadVideoListItem> UIPopupVideoList::ItemShowing(float cuePoint) const {
  const auto item = GetListItem(RowAt(cuePoint));
  return item ? item.As<UISpreadVideoListItem>() : nullptr;
}

// Runs once a flick has settled. The item is snapped first, and then the shared hashtag follows
// the video now showing; an item without a record clears it.
void UIPopupVideoList::OnCompleteFlickingSnapEvent() {
  const auto item = ItemShowing(GetMoveCuePoint());
  if (!item) return;
  item->SnapListItem();
  const SpreadVideo record = item->GetItemData();
  SpreadPageDataManager::AssignHashtag(record ? record->GetHashtag() : "");
}

void UIPopupVideoList::OnDragImgSnapStart() {
  const int target = RowAt(_f_tMoveCuePoint());
  for (const auto& item : a_itemAry) {
    const auto row = item ? item.As<UISpreadVideoListItem>() : nullptr;
    // Each video item hears of the snap, but only the one at the target row gets true. A target
    // cue point of -2 selects the item whose load index is 2.
    if (row) row->StartDragSnapListItem(row->_i_loadIndex() == target);
  }
}

void UIPopupVideoList::OnDoubleclickVideo(Ref<MediaPlayer>, Ref<SceneObject> pressed, Vector3 position) {
  if (recommendHeart) recommendHeart->RecommendVideo(position, pressed);
}

// Whichever item changed, the whole list is handed over again at its present cue point. Unlike
// ShowRows, this starts no slide.
void UIPopupVideoList::UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI>) {
  DataProvider(RowsOf(a_videoListData), "", GetMoveCuePoint(), true, false);
}

// Can return several records, because handed rows may repeat a video until the first loaded page
// merges them. It is empty when no record matches.
std::vector<SpreadVideo> UIPopupVideoList::GetFindVideoList(int idx) {
  std::vector<SpreadVideo> found;
  for (const SpreadVideo& record : a_videoListData) {
    if (record->i_idx == idx) found.push_back(record);
  }
  return found;
}

}  // namespace Trovi
