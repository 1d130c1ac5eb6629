#pragma once

#include "core/events/event_dispatcher.h"
#include "engine/ui/pointer_events.h"

namespace Trovi {

class QuarnoViewListUGUI;

// Base of the pooled items of QuarnoViewListUGUI. An item owns one slot of the pool: from the cue point it finds the
// line it stands on, moves there and binds the row that now falls there, or hides. Presses and releases on it become
// the list's tap and double-tap events. Screens override LoadImg, call the base first and fill the row when it says
// yes. The item's template root needs `property bool blocksPointer: true` and no anchors.
class QuarnoViewListItemUGUI : public EventDispatcher, public PressHandler {
 public:
  static constexpr double kDoubleClickSeconds = 0.3;

  void SetProp(Ref<QuarnoViewListUGUI> viewList, int i_index, float f_listW, float f_listH, float f_wSpace,
               float f_hSpace);
  virtual bool Init();
  virtual void MoveUpdate(float f_moveCuePoint, bool b_refreshFlag);
  // True when the item now shows a row inside the data.
  virtual bool LoadImg(int i_loadIndex, bool b_refreshFlag);
  virtual void UnLoadImg();
  virtual void LoadImgSnap() {}
  virtual Vector3 GetListSize() const;
  virtual void SetPosFromStartSlideMotion(float f_curCueP, float f_addCueP);
  virtual void SetPosFromExitSlideMotion(float f_assignCuePoint);
  virtual void UpdateSelectedListItem(bool /*b_selectedj*/, bool /*b_isNew*/) {}
  virtual void ReadyDataLoading() {}
  virtual void AddEvent() {}
  virtual void RemoveEvent() {}
  void OnPointerDown(const PointerEvent& eventData) override;
  void OnPointerUp(const PointerEvent& eventData) override;
  // Overrides react to a press (true), whose answer says whether the list takes taps, or to a release.
  virtual bool ItemClickHandler(bool b_isPressed);
  virtual void ItemDoubleClickHandler(bool b_isPressed);

  float ReturnRowIndex(float f_moveCuePoint) const;
  int ReturnPageNum(float f_moveCuePoint) const;
  // Stands on that display line without binding anew.
  void SetPosFromCuePoint(float f_assignCuePoint);
  void Active(bool b_flag);
  bool IsInLimitedData() const;
  bool IsVisible() const;

  int _i_loadIndex() const { return i_loadIndex; }
  float _f_lineIndex() const { return f_lineIndex; }
  Ref<QuarnoViewListUGUI> _viewList() const { return viewList; }
  // i_index, for the logs and labels of derived items.
  int Slot() const { return i_index; }
  bool b_enabled = false;

 protected:
  void OnDestroy() override;

 private:
  void Place(float displayLine);

  bool b_initFlag = false;
  bool b_addEvent = false;
  int i_index = 0;
  int i_loadIndex = -1;
  int i_xIndex = 0;
  int i_yIndex = 0;
  int i_addLineIndex = 0;
  int i_rollingHNum = 1;
  int i_pageNum = -1;
  int i_numInOneline = 1;
  int i_numOfRemain = 0;
  float f_lineIndex = 0;
  float f_listW = 0;
  float f_listH = 0;
  float f_wSpace = 0;
  float f_hSpace = 0;
  float f_initX = 0;
  float f_initY = 0;
  Ref<QuarnoViewListUGUI> viewList;
};

}  // namespace Trovi
