#include "core/view_list/quarno_view_list_item.h"

#include <cmath>
#include <limits>

#include "core/view_list/quarno_view_list.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

// Shared by the items of every list, so that a double tap is one item released twice.
struct LastRelease {
  Ref<QuarnoViewListItemUGUI> selectedItem;
  float f_itemClickTime = -std::numeric_limits<float>::infinity();
};

}  // namespace

void QuarnoViewListItemUGUI::SetProp(Ref<QuarnoViewListUGUI> list, int slot, float width, float height, float wSpace,
                                     float hSpace) {
  i_index = slot;
  viewList = list;
  f_listW = width;
  f_listH = height;
  f_wSpace = wSpace;
  f_hSpace = hSpace;
  // A list not yet given its count across (0) counts one, rather than dividing by zero.
  if (list->IsPort()) {
    i_xIndex = slot % std::max(1, list->i_wNum);
    i_yIndex = slot / std::max(1, list->i_wNum);
  } else {
    i_xIndex = slot / std::max(1, list->i_hNum);
    i_yIndex = slot % std::max(1, list->i_hNum);
  }
  b_initFlag = false;
  Init();
}

bool QuarnoViewListItemUGUI::Init() {
  // An item not yet given a slot by its list has nothing to measure from.
  if (b_initFlag || !viewList) return false;
  b_initFlag = true;
  // As in SetProp, the column or row offset counts a count across of 0 as one rather than dividing by zero.
  if (viewList->IsPort()) {
    i_addLineIndex = i_yIndex;
    i_rollingHNum = viewList->i_hNum + 1;
    i_numInOneline = viewList->i_wNum;
    i_numOfRemain = i_xIndex;
    f_initX = (f_listW + f_wSpace) * static_cast<float>(i_index % std::max(1, viewList->i_wNum));
  } else {
    i_addLineIndex = i_xIndex;
    i_rollingHNum = viewList->i_wNum + 1;
    i_numInOneline = viewList->i_hNum;
    i_numOfRemain = i_yIndex;
    f_initY = -(f_listH + f_hSpace) * static_cast<float>(i_index % std::max(1, viewList->i_hNum));
  }
  i_pageNum = -1;
  i_loadIndex = -1;
  if (!std::exchange(b_addEvent, true)) AddEvent();
  return true;
}

float QuarnoViewListItemUGUI::ReturnRowIndex(float cuePoint) const {
  const auto lines = static_cast<float>(i_rollingHNum);
  float line = std::fmod(static_cast<float>(i_addLineIndex) + cuePoint, lines);
  if (line <= -1) {
    line += lines;
  } else if (line > lines - 1) {
    line -= lines;
  }
  return line;
}

// A pool of a single line would divide by n - 1 = 0; there every move is a wrap, so the data line itself counts.
int QuarnoViewListItemUGUI::ReturnPageNum(float cuePoint) const {
  const float dataLine = ReturnRowIndex(cuePoint) - cuePoint;
  return i_rollingHNum > 1 ? static_cast<int>(std::floor(dataLine / static_cast<float>(i_rollingHNum - 1)))
                           : static_cast<int>(std::lround(dataLine));
}

void QuarnoViewListItemUGUI::MoveUpdate(float cuePoint, bool refresh) {
  f_lineIndex = ReturnRowIndex(cuePoint);
  Place(f_lineIndex);
  const int page = ReturnPageNum(cuePoint);
  if (page != i_pageNum || refresh) {
    const float dataLine = f_lineIndex - cuePoint;
    const double row =
        std::round((dataLine * static_cast<float>(i_numInOneline) + static_cast<float>(i_numOfRemain)) * 1000.0) /
        1000.0;
    LoadImg(static_cast<int>(std::floor(row)), refresh);
  }
  i_pageNum = page;
}

bool QuarnoViewListItemUGUI::LoadImg(int row, bool refresh) {
  if (row == i_loadIndex && !refresh) return false;
  i_loadIndex = row;
  if (IsInLimitedData()) {
    Object()->SetActive(true);
    return true;
  }
  UnLoadImg();
  return false;
}

void QuarnoViewListItemUGUI::UnLoadImg() { Object()->SetActive(false); }

Vector3 QuarnoViewListItemUGUI::GetListSize() const {
  const Vector2 size = Object()->Require<RectTransform>()->Size();
  return {size.x, size.y, 0};
}

void QuarnoViewListItemUGUI::SetPosFromCuePoint(float displayLine) { Place(displayLine); }

void QuarnoViewListItemUGUI::SetPosFromStartSlideMotion(float curCue, float addCue) { Place(curCue + addCue); }

void QuarnoViewListItemUGUI::SetPosFromExitSlideMotion(float displayLine) { Place(displayLine); }

// Positions run from the list's top left corner with y up; the template takes them with y down. An item placed before
// its list gave it a slot has no list, which would throw, and stands as in a vertical one.
void QuarnoViewListItemUGUI::Place(float displayLine) {
  const bool port = !viewList || viewList->IsPort();
  const float x = port ? f_initX : displayLine * (f_listW + f_wSpace);
  const float y = port ? -displayLine * (f_listH + f_hSpace) : f_initY;
  Object()->Set("x", x);
  Object()->Set("y", -y);
}

void QuarnoViewListItemUGUI::Active(bool flag) {
  b_enabled = flag;
  if (!flag) StopAllRoutines();
}

// An item not yet given a slot has no list, which would throw, and no data either.
bool QuarnoViewListItemUGUI::IsInLimitedData() const {
  return viewList && i_loadIndex >= 0 && i_loadIndex < viewList->RowCount();
}

bool QuarnoViewListItemUGUI::IsVisible() const { return Object()->ActiveSelf(); }

void QuarnoViewListItemUGUI::OnPointerDown(const PointerEvent&) {
  if (viewList && (viewList->_b_cancelListClick() || !viewList->_b_enabled())) return;
  ItemClickHandler(true);
}

void QuarnoViewListItemUGUI::OnPointerUp(const PointerEvent&) {
  if (viewList && (viewList->_b_cancelListClick() || !viewList->_b_enabled())) return;
  auto& last = PerRun<LastRelease>();
  const double now = Time::Now();
  const bool twice = now - last.f_itemClickTime < kDoubleClickSeconds && last.selectedItem == this;
  last.f_itemClickTime = static_cast<float>(now);
  last.selectedItem = this;
  if (twice) {
    ItemDoubleClickHandler(false);
  } else {
    ItemClickHandler(false);
  }
}

bool QuarnoViewListItemUGUI::ItemClickHandler(bool pressed) {
  // An item touched before its list gave it a slot has no list to ask, which would throw.
  if (!viewList || viewList->_b_cancelListClick()) return false;
  if (!viewList->_b_enabled() || pressed) return viewList->_b_enabled();
  viewList->OnClickItem(i_loadIndex);
  return true;
}

void QuarnoViewListItemUGUI::ItemDoubleClickHandler(bool) {
  // An item released before its list gave it a slot has no list to tell, which would throw.
  if (viewList && !viewList->_b_cancelListClick() && viewList->_b_enabled()) viewList->OnDoubleClickItem(i_loadIndex);
}

void QuarnoViewListItemUGUI::OnDestroy() { RemoveEvent(); }

}  // namespace Trovi
