/*
 * Shows many rows through a small pool of items that follow one shared number, the cue point. It
 * counts lines, stands at 0 at the start of the list and falls below 0 as later rows come into
 * view. Init reads the settings, measures an item and fills the pool; DataProvider and Active run
 * it if it has not run yet. DataProvider then sets how far the cue point may go and where it
 * begins. Drags, tweens and slide motions change that number, and MoveUpdate passes it to the
 * items.
 */
#include "core/view_list/quarno_view_list.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/overlay/message_box.h"
#include "core/util/string_util.h"
#include "core/view_list/list_init_motion.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/format.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {

void QuarnoViewListUGUI::Awake() {
  EventDispatcher::Awake();
  ReadSettings();
}

// Once, at the first of Awake and Init: a screen may make the pool of a list that has not been active yet.
void QuarnoViewListUGUI::ReadSettings() {
  if (std::exchange(b_settingsRead, true)) return;
  const SceneObject& object = *Object();
  // The three readers offer the field's present value as the default, so a property left out keeps
  // it.
  const auto flag = [&](const char* name, bool& field) { field = object.Get(name).AsBool(field); };
  const auto number = [&](const char* name, float& field) { field = object.Get(name).AsFloat(field); };
  const auto whole = [&](const char* name, int& field) { field = object.Get(name).AsInt(field); };
  flag("b_springEffect", b_springEffect);
  flag("b_snapSlide", b_snapSlide);
  flag("b_hasOtherDragChk", b_hasOtherDragChk);
  number("f_movementAmount", f_movementAmount);
  number("f_friction", f_friction);
  number("f_rollbackEasing", f_rollbackEasing);
  number("f_dragThreshold", f_dragThreshold);
  number("f_snapSlideMoveTimePerOne", f_snapSlideMoveTimePerOne);
  number("f_springMargin", f_springMargin);
  number("f_tailMargin", f_tailMargin);
  number("f_endRoom", f_endRoom);
  whole("i_wNum", i_wNum);
  whole("i_hNum", i_hNum);
  whole("i_xSpacing", i_xSpacing);
  whole("i_ySpacing", i_ySpacing);
  // Any other text leaves the direction as it was.
  if (object.Get("viewDir").AsString() == "LAND") viewDir = QUARNO_VIEWLIST_DIR_UGUI::LAND;
  listItemRef = object.Get("listItemRef").AsString(listItemRef);
  // A template names no component, so the motion is the one that the template puts beside the list.
  if (!listInitMotion) listInitMotion = object.GetComponent<QuarnoViewListInitMotionUGUI>();
}

void QuarnoViewListUGUI::OnDestroy() {
  cb_isPossibleDrag = nullptr;
  OnStartFirstListDrag.Clear();
  OnStopListDrag.Clear();
}

void QuarnoViewListUGUI::Init(std::string name) {
  ReadSettings();
  b_initFlag = true;
  b_isDragging = false;
  s_viewListName = std::move(name);
  // One line more than the view holds, because between two resting places a part of an extra line
  // shows. Elsewhere this count less one stands for the lines in view.
  i_rollingItemCnt = (IsPort() ? i_hNum : i_wNum) + 1;
  evtObj = CustomEvent("");
  evtDragNFlikingObj = QuarnoViewListDragNFlinkingEvent();
  evtClickItemObj = QuarnoViewListClickItemEvent();
  if (!rectDragChkRef) rectDragChkRef = Object()->Require<RectTransform>();
  // Needs the count above to size the pool, and replaces it for an upright list made from a
  // template.
  MeasureListSize();
  AddEvent();
}

void QuarnoViewListUGUI::MeasureListSize() {
  // The first entry made from the template, or the items placed in the list: the pool that a scene would have named.
  // A template that cannot be made is logged by the engine and leaves the pool empty rather than null.
  if (!listItemRef.empty() && a_itemAry.empty()) {
    // Instantiated before the full pool exists because its size decides how many lines are needed.
    if (const auto first = SceneObject::Instantiate(listItemRef, Object())) {
      a_itemAry.push_back(first->Require<QuarnoViewListItemUGUI>());
    }
  }
  if (listItemRef.empty() && a_itemAry.empty()) {
    for (const auto& item : Object()->GetComponentsInChildren<QuarnoViewListItemUGUI>()) a_itemAry.push_back(item);
  }
  if (a_itemAry.empty()) {
    StringUtil::PrintLog("::Exception QuarnoViewListUGUI>MeasureListSize !!", "red");
    return;
  }
  // The first item's size stands for all of them.
  const Vector3 size = a_itemAry.front()->GetListSize();
  f_listW = size.x;
  f_listH = size.y;
  if (IsPort() && !listItemRef.empty()) {
    // Items stand from the list's top edge whatever its pivot (a template's pivot is its middle), so the view is the
    // whole height rather than the part below the pivot.
    const float view = Object()->Require<RectTransform>()->Size().y;
    // Pitch reads f_listH, so the measurement above has to come first.
    const float pitch = Pitch();
    // A view of 1000 with a pitch of 300 needs 4 lines. The remainder of 100 makes f_tailMargin 1
    // - 100 / 300, about 0.67, the part of the fourth line that hangs outside.
    i_hNum = static_cast<int>(std::ceil(view / pitch));
    // A view of whole lines has no part of a line outside it.
    const float remainder = std::fmod(view, pitch);
    f_tailMargin = remainder == 0 ? 0 : 1 - remainder / pitch;
    i_rollingItemCnt = i_hNum + 1;
  }
  MakeItemList();
}

void QuarnoViewListUGUI::MakeItemList() {
  const auto give = [&](int slot) {
    a_itemAry[slot]->SetProp(this, slot, f_listW, f_listH, static_cast<float>(i_xSpacing),
                             static_cast<float>(i_ySpacing));
  };
  // Items placed by hand are only given their properties; none are made or removed, so the pool is
  // as large as the scene made it.
  if (listItemRef.empty()) {
    for (int slot = 0; slot < static_cast<int>(a_itemAry.size()); ++slot) give(slot);
    return;
  }
  // Clears the copies of an earlier build but keeps slot 0, the entry that was measured.
  for (size_t extra = 1; extra < a_itemAry.size(); ++extra) {
    if (a_itemAry[extra]) a_itemAry[extra]->Object()->Destroy();
  }
  a_itemAry.resize(1);
  // Two items to a line and five pooled lines make ten.
  const int count = PerLineAtLeastOne() * i_rollingItemCnt;
  for (int slot = 0; slot < count; ++slot) {
    if (slot > 0) {
      const auto copy = SceneObject::Instantiate(listItemRef, Object());
      if (!copy) return;  // logged by the engine; the pool stays short rather than holding a null item
      a_itemAry.push_back(copy->Require<QuarnoViewListItemUGUI>());
    }
    a_itemAry[slot]->Object()->SetName(Format("list_{0}", slot));
    give(slot);
    a_itemAry[slot]->Object()->SetActive(false);
  }
}

// Changes the size along the scrolling direction only. The number of pooled items and the scroll
// range stay as they are.
void QuarnoViewListUGUI::SetItemLength(float length) {
  (IsPort() ? f_listH : f_listW) = length;
  for (size_t slot = 0; slot < a_itemAry.size(); ++slot) {
    const Ref<QuarnoViewListItemUGUI>& item = a_itemAry[slot];
    if (!item) continue;
    // The rectangle is resized before SetProp hands out the same size, so the item's look and the
    // list's arithmetic agree.
    const auto rect = item->Object()->Require<RectTransform>();
    if (IsPort()) {
      rect->SetHeight(length);
    } else {
      rect->SetWidth(length);
    }
    item->SetProp(this, static_cast<int>(slot), f_listW, f_listH, static_cast<float>(i_xSpacing),
                  static_cast<float>(i_ySpacing));
  }
  if (a_dataAry) MoveUpdate(true);
}

void QuarnoViewListUGUI::DataProvider(std::optional<ViewListRows> rows, std::string name, float startCuePoint,
                                      bool refresh, bool ignoreMoveUpdate) {
  // The name counts only here; a list that is already initialised keeps the one it has.
  if (!b_initFlag) Init(std::move(name));
  a_dataAry = std::move(rows);
  // Without rows the range, the cue point and the items are left untouched.
  if (!a_dataAry) return;
  const int perLine = PerLineAtLeastOne();
  // Rounds up: seven rows, two to a line, fill four lines.
  const int lines = (RowCount() + perLine - 1) / perLine;
  const int shown = i_rollingItemCnt - 1;
  f_minCuePoint = EndCuePoint(lines, lines);
  if (f_endRoom > 0) {
    // f_endRoom is a length, so it is divided by the pitch to give lines. With 4 of 10 lines
    // shown, a tail of 0.25 and room for half a line, the end moves from -6.25 to -6.75. The
    // minimum keeps a short list, whose sum would be positive, at 0.
    f_minCuePoint = std::min(f_minCuePoint, static_cast<float>(shown - lines) - f_tailMargin - f_endRoom / Pitch());
  }
  const float spring = b_springEffect ? f_springMargin : 0;
  // With the spring effect the start may lie past an end by up to f_springMargin, from where the
  // list then springs back.
  f_moveCuePoint = std::clamp(startCuePoint, f_minCuePoint - spring, f_maxCuePoint + spring);
  if (ignoreMoveUpdate) return;
  if (!IsLimitedOutList()) return MoveUpdate(refresh);
  const float limit = ClampToRange(f_moveCuePoint);
  // A start that lies a full margin outside takes 0.3 s to return, half a margin 0.15 s.
  const float seconds = 0.3f * std::abs(limit - f_moveCuePoint) / f_springMargin;
  // The tween's own steps update without a refresh, so the caller's wish is carried out once it
  // has arrived.
  TweenCuePoint(limit, seconds, Ease::OutBack, {this, [this, refresh] { MoveUpdate(refresh); }});
}

// Unlike DataProvider, this neither calls Init nor sets the cue point, so the pool must exist and
// the list stays where it was scrolled to.
void QuarnoViewListUGUI::ProvideRowsAsTheyStand(std::optional<ViewListRows> rows, bool refresh, bool ignoreMoveUpdate) {
  a_dataAry = std::move(rows);
  if (!a_dataAry) return;
  // Counted by rows, six rows two to a line in a view of four lines would end at 1, past the start, and leave the list
  // no place to rest; EndCuePoint keeps the end at 0 at most.
  f_minCuePoint = EndCuePoint(RowCount(), RowCount() / PerLineAtLeastOne());
  if (!ignoreMoveUpdate) MoveUpdate(refresh);
}

// With 4 lines shown, 10 lines and a tail of 0.25, the end is 4 - 10 - 0.25 = -6.25. When `fill`
// is less than the view, the list cannot scroll and the end is 0.
float QuarnoViewListUGUI::EndCuePoint(int fill, int lines) const {
  const int shown = i_rollingItemCnt - 1;
  return fill < shown ? 0 : std::min(0.f, static_cast<float>(std::min(fill, shown) - lines) - f_tailMargin);
}

// Only the numbers are reset; the items are not told, and keep their state until the next update.
void QuarnoViewListUGUI::RemoveDataAry() {
  a_dataAry.reset();
  f_moveCuePoint = 0;
  f_tMoveCuePoint = 0;
}

void QuarnoViewListUGUI::MoveUpdate(bool refresh) {
  for (const auto& item : a_itemAry) {
    if (item) item->MoveUpdate(f_moveCuePoint, refresh);
  }
}

void QuarnoViewListUGUI::Refresh() { MoveUpdate(true); }

void QuarnoViewListUGUI::StartFirstListDrag() {
  if (OnStartFirstListDrag.HasListeners()) OnStartFirstListDrag(this);
}

void QuarnoViewListUGUI::AddEvent() {
  // The flag keeps a repeated Init from listening twice. It stays unset without a motion, so a
  // later Init can still connect one.
  if (b_addEvent || !listInitMotion) return;
  b_addEvent = true;
  const ListenerOptions options{.i_priority = 0, .b_isOnce = false, .b_ignoreInvisible = true};
  listInitMotion->AddEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_INIT_MOTION_EVENT, this,
                                   &QuarnoViewListUGUI::OnCompleteInitMotionHandler, options);
  listInitMotion->AddEventListener(QuarnoViewListInitMotionUGUI::S_COMPLETE_EXITSLIDE_MOITION_EVENT, this,
                                   &QuarnoViewListUGUI::OnCompleteExitslideMotionHandler, options);
}

void QuarnoViewListUGUI::Active(bool flag) {
  if (!b_initFlag) Init(s_viewListName);
  b_enabled = flag;
  for (const auto& item : a_itemAry) {
    if (item) item->Active(flag);
  }
  if (flag) {
    b_cancelListClick = false;
    return;
  }
  // Drags and flicks run as routines, so both end here, without the stop event that StopDrag would
  // raise.
  b_isDragging = false;
  StopAllRoutines();
}

void QuarnoViewListUGUI::OnClickItem(int row) { DispatchEvent(evtClickItemObj.UpdateEvent(S_CLICKED_ITEM_EVENT, row)); }

void QuarnoViewListUGUI::OnDoubleClickItem(int row) {
  DispatchEvent(evtClickItemObj.UpdateEvent(S_DOUBLECLICKED_ITEM_EVENT, row));
}

void QuarnoViewListUGUI::UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI>) {
  // The rows are passed by value, so DataProvider can move them back into the field they came
  // from. The list begins again at cue point 0.
  DataProvider(a_dataAry, "", 0, true, false);
}

void QuarnoViewListUGUI::ReadyDataLoading() {
  for (const auto& item : a_itemAry) {
    if (item) item->ReadyDataLoading();
  }
}

void QuarnoViewListUGUI::SlideCuePoint(float target, float seconds, Ease ease) {
  // A drag writes the cue point in each frame and would fight with the tween.
  if (b_isDragging) {
    StringUtil::PrintLog("QuarnoViewListUGUI>SlideCuePoint exception current dragging is true !", "magenta");
    return;
  }
  // Clamped, so a caller may ask for a line beyond the end and arrive at the last resting place.
  f_tMoveCuePoint = ClampToRange(target);
  TweenCuePoint(f_tMoveCuePoint, seconds, ease);
}

void QuarnoViewListUGUI::TweenCuePoint(float to, double seconds, Ease ease, Action done) {
  // Two tweens at once would overwrite each other's cue point, so the newest replaces the rest.
  Tween::StopAll(this);
  const Callback<void(float)> step{this, [this](float cuePoint) {
                                     f_moveCuePoint = cuePoint;
                                     MoveUpdate(false);
                                   }};
  Tween::Value(this, f_moveCuePoint, to, seconds, step).SetEase(ease).OnComplete(std::move(done));
}

void QuarnoViewListUGUI::SpringBackLimitDrag() {
  Active(true);
  // Takes 0.2 s however far the list was pulled; one within its range stays put.
  if (IsLimitedOutList()) SlideCuePoint(ClampToRange(f_moveCuePoint), 0.2f, Ease::OutQuad);
}

void QuarnoViewListUGUI::StartInitSlideMotion(float delay) {
  if (StopForSlideMotion("StartInitSlideMotion")) listInitMotion->StartInitMotion(this, delay);
}

void QuarnoViewListUGUI::StartExitSlideMotion() {
  if (StopForSlideMotion("StartExitSlideMotion")) listInitMotion->StartExitSlideMotion();
}

bool QuarnoViewListUGUI::StopForSlideMotion(std::string_view operation) {
  if (!listInitMotion) {
    ShowMessageBox(Format("QuarnoViewList>{0} Exception :view list must have listInitMotion !", operation));
    return false;
  }
  StopAllRoutines();
  Active(false);
  // Set without MoveUpdate: on the way out the items still hold the line positions from which
  // ExitSlideMotionExec starts them.
  f_moveCuePoint = 0;
  return true;
}

void QuarnoViewListUGUI::InitLoadSnap() {
  if (a_dataAry && !a_itemAry.empty() && a_itemAry.front()) a_itemAry.front()->LoadImgSnap();
}

// Finds a row only while a pooled item holds it; for others the result is null, which callers must
// expect.
Ref<QuarnoViewListItemUGUI> QuarnoViewListUGUI::GetListItem(int row) const {
  for (const auto& item : a_itemAry) {
    if (item && item->_i_loadIndex() == row) return item;
  }
  return nullptr;
}

bool QuarnoViewListUGUI::IsvisibleScrollBar() const { return a_dataAry && RowCount() > i_rollingItemCnt - 1; }

float QuarnoViewListUGUI::GetScrollBarSize() const {
  if (!IsvisibleScrollBar()) return 0;
  // Four lines in view of 20 rows give 0.2. Pulled past an end by the whole margin, the bar
  // shrinks by 30 percent to 0.14.
  const float size = static_cast<float>(i_rollingItemCnt - 1) / static_cast<float>(RowCount());
  if (!IsLimitedOutList()) return size;
  const float overPull = std::abs(ClampToRange(f_moveCuePoint) - f_moveCuePoint);
  return size * (1 - 0.3f * overPull / f_springMargin);
}

float QuarnoViewListUGUI::GetFirstItemHeaderRatio() const {
  // At cue point -5 of 20 rows this is 0.25; the check avoids a division by zero.
  return RowCount() == 0 ? 0 : -f_moveCuePoint / static_cast<float>(RowCount());
}

// The length of one step of the cue point, spacing included: an item of 280 with a spacing of 20
// gives 300. Lengths are divided by it to become lines.
float QuarnoViewListUGUI::Pitch() const {
  return IsPort() ? f_listH + static_cast<float>(i_ySpacing) : f_listW + static_cast<float>(i_xSpacing);
}

float QuarnoViewListUGUI::ClampToRange(float cuePoint) const {
  // std::clamp is undefined when its bounds are reversed, so f_minCuePoint must not exceed
  // f_maxCuePoint.
  return std::clamp(cuePoint, f_minCuePoint, f_maxCuePoint);
}

void QuarnoViewListUGUI::RaiseCuePoint(const char* type) {
  DispatchEvent(evtDragNFlikingObj.UpdateProp(type, f_moveCuePoint));
}

void QuarnoViewListUGUI::RaisePlain(const char* type) {
  evtObj.type = type;
  DispatchEvent(evtObj);
}

}  // namespace Trovi
