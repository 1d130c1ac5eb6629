#pragma once

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/events/event_dispatcher.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/easing.h"

namespace engine {
class RectTransform;
}

namespace Trovi {

class QuarnoViewListItemUGUI;
class QuarnoViewListInitMotionUGUI;

// The list of the video screens: any number of rows, one or several to a line, shown by a pool of one line more than
// fits. Its position, the cue point, counts lines: 0 shows line 0 at the leading edge, and -k has moved k lines on.
// A finger drags it, and a release flicks it freely or snaps it to the next line. It reports drags, flicks, pulls past
// either end and taps as events on itself.
//
//   Item { objectName: "Videos"; script: "QuarnoViewListUGUI"; clip: true
//          property string listItemRef: "ui/prefab/list/UIVideoThumbnailCell"; property int i_wNum: 3 }
//
// The settings below can be given as template properties of the same names; `viewDir` is "PORT" or "LAND".
class QuarnoViewListUGUI : public EventDispatcher {
 public:
  enum class QUARNO_VIEWLIST_DIR_UGUI { PORT, LAND };

  static constexpr const char* S_LIST_INIT_SLIDDING_MOTION = "listInitSliddingMotionEvent";
  static constexpr const char* S_LIST_DRAG_START = "listDragStartEvent";
  static constexpr const char* S_LIST_DRAG_STOP = "listDragStopEvent";
  static constexpr const char* S_LIST_DRAGGING_EVENT = "listDraggingEvent";
  static constexpr const char* S_LIST_DRAGNFLICKING_EVENT = "listDraggNFlickingEvent";
  static constexpr const char* S_LIST_NEXT_LIMITED_FLIKING_EVENT = "listDragNextLimitedFlikingEvent";
  static constexpr const char* S_LIST_PRE_LIMITED_FLIKING_EVENT = "listDragPreLimitedFlickingEvent";
  static constexpr const char* S_LIST_DRAGIMG_SNAP_START_EVENT = "listDragImgSnapStartEvent";
  static constexpr const char* S_LIST_COMPLETE_FLICKING_SNAP_EVENT = "listCompleteFlickingSnapEvent";
  static constexpr const char* S_CLICKED_ITEM_EVENT = "clickedItemEvent";
  static constexpr const char* S_DOUBLECLICKED_ITEM_EVENT = "doubleClickedItemEvent";

  // Settings.
  bool b_springEffect = true;      // a drag may pull past the ends by f_springMargin
  bool b_snapSlide = false;        // a release snaps to a whole line
  bool b_hasOtherDragChk = false;  // a touch on a button inside the list is the button's
  float f_movementAmount = 3;      // from the last frame's movement to the flick's speed
  float f_friction = 0.95f;        // per frame
  float f_rollbackEasing = 0.2f;   // per frame, past an end
  float f_dragThreshold = 6;       // along the axis, in local units
  float f_snapSlideMoveTimePerOne = 0.6f;
  int i_wNum = 0;  // items per row, or visible columns
  int i_hNum = 0;  // visible rows (measured for a vertical list with a template), or items per column
  float f_springMargin = 2;
  float f_tailMargin = 0;  // the part of the last visible line that lies outside the view
  // Room in local units after the last line: without it a last line under a button that floats over the list's foot
  // could never be scrolled clear of it.
  float f_endRoom = 0;
  int i_xSpacing = 0;
  int i_ySpacing = 0;
  QUARNO_VIEWLIST_DIR_UGUI viewDir = QUARNO_VIEWLIST_DIR_UGUI::PORT;
  // The item's template, by its resource path: templates are files here, not items of the scene, so the pool's first
  // entry is the first item made from it. Without one the items placed in the list are the pool.
  std::string listItemRef;
  // An entry reads as null once a screen destroys its item; the list passes over it, or every later call would throw.
  std::vector<Ref<QuarnoViewListItemUGUI>> a_itemAry;
  Ref<QuarnoViewListInitMotionUGUI> listInitMotion;
  Callback<bool()> cb_isPossibleDrag;
  Event<void(Ref<QuarnoViewListUGUI>)> OnStartFirstListDrag;
  Event<void()> OnStopListDrag;
  Callback<bool(Vector2)> cb_isListContainerDragChk;  // false holds the list still this frame
  Callback<bool(Vector2)> cb_isFlickingChk;           // false cancels the flick or snap at the release
  Ref<RectTransform> rectDragChkRef;                  // where touches are measured

  virtual void Init(std::string s_viewListName);
  virtual void StartDrag();
  virtual void MoveUpdate(bool b_refresh);
  // Tells OnStartFirstListDrag; a nested list hands the drag to the list around it there.
  virtual void StartFirstListDrag();
  virtual void StopDrag();
  virtual bool IsPossibleDrag();
  virtual void AddEvent();
  virtual void Active(bool b_flag);
  // Rows, and the cue point to start at; a start beyond the ends springs back. Null rows empty the list.
  virtual void DataProvider(std::optional<ViewListRows> dataAry, std::string s_viewListName = "",
                            float f_initStartCuePoint = 0, bool b_refresh = false, bool b_ignoreMoveUpdate = false);
  // Rows of any element type. A list of anything but rows empties the list; rows set the range from the row count
  // and move the items where the cue point stands, which is neither placed nor clamped.
  template <class T>
  void DataProvider(std::optional<std::vector<T>> dataAry, std::string /*s_viewListName*/ = "",
                    float /*f_initStartCuePoint*/ = 0, bool b_refresh = false, bool b_ignoreMoveUpdate = false) {
    if constexpr (std::is_same_v<T, std::shared_ptr<IViewListItemData>>) {
      ProvideRowsAsTheyStand(std::move(dataAry), b_refresh, b_ignoreMoveUpdate);
    } else {
      a_dataAry.reset();
    }
  }
  virtual void RemoveDataAry();
  virtual void OnClickItem(int i_loadIndex);
  virtual void OnDoubleClickItem(int i_loadIndex);
  // Back to the start, every item bound afresh.
  virtual void UpdateListItemAsChangeProp(Ref<QuarnoViewListItemUGUI> updateItem);
  virtual void ReadyDataLoading();

  void MeasureListSize();
  void MakeItemList();
  // Gives every item this length along the list (a width across, a height down). A strip of fewer items than its view
  // holds spreads them over the whole view with it: a trim bar that spans the whole view for a short video would
  // otherwise stand over frames that cover only part of it.
  void SetItemLength(float length);
  void Refresh();
  void SlideCuePoint(float f_tMovieCuePoint, float f_slideTime, Ease tweenType = Ease::OutQuad);
  // For paged screens, once the next page has come.
  void SpringBackLimitDrag();
  void StartInitSlideMotion(float f_delayTime = 0);
  void StartExitSlideMotion();
  void InitLoadSnap();
  void StartDragFromQuarnoListContainer() {}

  Ref<QuarnoViewListItemUGUI> GetListItem(int i_loadIndex) const;
  const std::optional<ViewListRows>& GetDataAry() const { return a_dataAry; }
  int RowCount() const { return a_dataAry ? static_cast<int>(a_dataAry->size()) : 0; }
  float GetMoveCuePoint() const { return f_moveCuePoint; }
  // The cue point of code that moves the list itself.
  void SetMoveCuePoint(float cuePoint) { f_moveCuePoint = cuePoint; }
  // Both the current and the target cue point: the list stands there with no slide left to make.
  void PlaceCuePoint(float cuePoint) { f_moveCuePoint = f_tMoveCuePoint = cuePoint; }
  int GetRollingHNum() const { return i_rollingItemCnt; }
  bool _b_initFlag() const { return b_initFlag; }
  const std::string& _s_viewListName() const { return s_viewListName; }
  bool _b_cancelListClick() const { return b_cancelListClick; }
  bool _b_enabled() const { return b_enabled; }
  bool IsDragging() const { return b_isDragging; }
  float _f_minMoveCuePoint() const { return f_minCuePoint; }
  float _f_maxMoveCuePoint() const { return f_maxCuePoint; }
  float _f_tMoveCuePoint() const { return f_tMoveCuePoint; }
  bool IsPort() const { return viewDir == QUARNO_VIEWLIST_DIR_UGUI::PORT; }
  int ItemsPerLine() const { return IsPort() ? i_wNum : i_hNum; }
  Vector2 ItemSize() const { return {f_listW, f_listH}; }

  bool IsClickPossibleItem() const { return b_enabled && !b_cancelListClick; }
  bool IsLimitedOutList() const { return f_moveCuePoint < f_minCuePoint || f_moveCuePoint > f_maxCuePoint; }
  bool IsvisibleScrollBar() const;
  float GetScrollBarSize() const;
  float GetFirstItemHeaderRatio() const;

  void OnCompleteInitMotionHandler() { Active(true); }
  void OnCompleteExitslideMotionHandler() { Active(false); }

 protected:
  void Awake() override;
  void OnDestroy() override;

  bool b_isDragging = false;  // the touch has moved across the list, which blocks SlideCuePoint
  float f_moveCuePoint = 0;

 private:
  void Update() override;
  void ReadSettings();
  void RaiseCuePoint(const char* type);
  void RaisePlain(const char* type);
  // Cancels the tweens of the list and glides the cue point.
  void TweenCuePoint(float to, double seconds, Ease ease, Action done = nullptr);
  float Pitch() const;
  // A list not yet given its count per line (0) counts one, rather than dividing by zero or building no pool.
  int PerLineAtLeastOne() const { return std::max(1, ItemsPerLine()); }
  // The lowest resting cue point: 0 while `fill` is below the lines shown, else the lines shown less `lines` and the
  // hidden part of the last one shown, never above 0.
  float EndCuePoint(int fill, int lines) const;
  void ProvideRowsAsTheyStand(std::optional<ViewListRows> rows, bool refresh, bool ignoreMoveUpdate);
  float Along(Vector2 v) const { return IsPort() ? v.y : v.x; }
  float Across(Vector2 v) const { return IsPort() ? v.x : v.y; }
  Vector2 PointerLocal() const;
  bool IsListDragChk(Vector2 v2_subVal) const;
  float ClampToRange(float cuePoint) const;
  void RaiseLimitEvent();
  // Stops the list for a slide motion; false, after a message, when it has none to play.
  bool StopForSlideMotion(std::string_view operation);

  Routine ExecStartDrag();
  void OnRelease(Vector2 wholeDrag, Vector2 lastFrame);
  void FlickingListview(Vector2 v3_subDis);
  Routine ExecFlickingListview(float f_v);
  void FlickingListviewSnap(Vector2 v2_lastDragSubDis);

  bool b_settingsRead = false;
  bool b_initFlag = false;
  bool b_enabled = false;
  bool b_cancelListClick = false;
  bool b_addEvent = false;
  int i_rollingItemCnt = 0;
  float f_minCuePoint = 0;
  float f_maxCuePoint = 0;
  float f_startCuePoint = 0;
  float f_tMoveCuePoint = 0;
  float f_listW = 1;
  float f_listH = 1;
  std::string s_viewListName;
  // Made with the list and made anew by Init: a screen that stops a list before Init would otherwise raise with no
  // record.
  CustomEvent evtObj{""};
  QuarnoViewListDragNFlinkingEvent evtDragNFlikingObj;
  QuarnoViewListClickItemEvent evtClickItemObj;
  std::optional<ViewListRows> a_dataAry;
  RoutineHandle StartDragEnumerator;
  RoutineHandle FlickingListviewEnumerator;
};

}  // namespace Trovi
