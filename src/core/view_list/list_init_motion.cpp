/*
 * Slides the lines of a list in and out, with one routine for each pooled line. On the way in, a
 * line waits its own delay, shows its items and moves them by a shrinking offset until its time is
 * up. The way out moves the visible items past the end and then hides them. It relies on the list
 * and the line count that StartInitMotion stored, so that call must come first. Starting either
 * motion stops the routines of the one before, and each step is also announced on the list.
 */
#include "core/view_list/list_init_motion.h"

#include <algorithm>
#include <cmath>

#include "core/util/utils.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/time.h"

namespace Trovi {
namespace {

float Squared(float value) { return value * value; }

// How far a motion of that length has come. One of no length (a line of a list whose rows fill less than one line)
// has ended: the ratio would be no number, and the items would be placed nowhere.
float Ratio(double elapsed, double duration) {
  return duration <= 0 ? 1.f : static_cast<float>(std::min(1.0, elapsed / duration));
}

}  // namespace

void QuarnoViewListInitMotionUGUI::Awake() {
  const SceneObject& object = *Object();
  // The field's present value is the default, so a property that is not given changes nothing.
  f_startFirstListDelayTime = object.Get("f_startFirstListDelayTime").AsFloat(f_startFirstListDelayTime);
  f_startLastListDelayTime = object.Get("f_startLastListDelayTime").AsFloat(f_startLastListDelayTime);
  f_startFirstDurationTime = object.Get("f_startFirstDurationTime").AsFloat(f_startFirstDurationTime);
  f_startLastDurationTime = object.Get("f_startLastDurationTime").AsFloat(f_startLastDurationTime);
  i_initMoveDir = object.Get("i_initMoveDir").AsInt(i_initMoveDir);
}

void QuarnoViewListInitMotionUGUI::Start() {
  // InitSlideMotionExec calls through this pointer unchecked, so it must be set before a line
  // starts to move.
  startInitEase = Utils::easeOutBack;
  evtDragNFlinkgObj = QuarnoViewListDragNFlinkingEvent();
}

void QuarnoViewListInitMotionUGUI::StartInitMotion(Ref<QuarnoViewListUGUI> list, float delay) {
  // Leaves before any state changes, so an inactive object keeps its last motion state.
  if (!Object()->ActiveInHierarchy()) return;
  StopAllRoutines();
  slideState = SLIDE_STATE::START_MOTION;
  viewList = list;
  // Hidden before the waits begin, or the items would stand in full view until their line's turn.
  SetInitItemInvisible();
  f_startInitMotionDelayTime = delay;
  i_rollingHNum = list->GetRollingHNum();
  for (int line = 0; line < i_rollingHNum; ++line) StartRoutine(InitSlideMotionExec(line));
}

void QuarnoViewListInitMotionUGUI::SetInitItemInvisible() {
  // The method is public and can be called before any list has been stored.
  if (!viewList) return;
  for (const auto& item : viewList->a_itemAry) {
    if (item) item->Object()->SetActive(false);
  }
}

int QuarnoViewListInitMotionUGUI::LastFilledLine() const {
  const int perLine = std::max(1, viewList->ItemsPerLine());
  return std::min(i_rollingHNum - 1, viewList->RowCount() / perLine);
}

Routine QuarnoViewListInitMotionUGUI::InitSlideMotionExec(int line) {
  const Ref<QuarnoViewListUGUI> list = viewList;
  const int perLine = std::max(1, list->ItemsPerLine());
  const int count = list->RowCount();
  std::vector<Ref<QuarnoViewListItemUGUI>> taken;
  for (int slot = line * perLine; slot < (line + 1) * perLine && slot < static_cast<int>(list->a_itemAry.size());
       ++slot) {
    const auto& item = list->a_itemAry[slot];
    item->Object()->SetActive(false);
    // Slots beyond the rows are hidden above but not taken, so the motion does not show them
    // again.
    if (slot < count) taken.push_back(item);
  }
  if (count == 0 || taken.empty()) co_return;

  const auto L = static_cast<float>(line);
  const auto M = static_cast<float>(LastFilledLine());
  const auto lastPooled = static_cast<float>(i_rollingHNum - 1);
  const float e = Utils::ReturenEquation(0, f_startFirstListDelayTime, lastPooled, f_startLastListDelayTime, L);
  // A pool of a single line would divide by zero here and wait for ever.
  const float spread = lastPooled > 0 ? 0.7f * e * M / lastPooled : 0;
  co_await Seconds(1 - std::pow(1 - spread, 3.f) + f_startInitMotionDelayTime);
  // A list may let an item go, or go itself, while its lines wait or slide in.
  if (!list) co_return;
  for (const auto& item : taken) {
    if (!item) continue;
    item->Object()->SetActive(true);
    item->MoveUpdate(list->GetMoveCuePoint(), true);
  }
  DispatchEvent(QuarnoViewListInitMotionEvent(S_START_INIT_MOTION_LISTITEM_EVENT, line));

  const float g = Utils::ReturenEquation(0, f_startFirstDurationTime, M, f_startLastDurationTime, L);
  const double duration = 1 - Squared(1 - g);
  const double began = Time::Now();
  const auto d = static_cast<float>(i_initMoveDir);
  while (true) {
    // Line 0 of a list gone before it came in has not come in.
    if (!list) co_return;
    const float r = Ratio(Time::Now() - began, duration);
    // v is the share of the offset still left, 1 at first and 0 at the end; easeOutBack takes it
    // below 0 on the way, which is the overshoot.
    const float v = startInitEase(1, 0, r);
    const float cuePoint = list->GetMoveCuePoint();
    for (size_t k = 0; k < taken.size(); ++k) {
      if (taken[k])
        taken[k]->SetPosFromStartSlideMotion(cuePoint + L, v * d * (L + 1) + v * d * static_cast<float>(k) * 1.5f);
    }
    RaiseOnList();
    // Tested after placing the items, so the last step has put them exactly at r = 1.
    if (r >= 1) break;
    co_await EndOfFrame();
  }
  if (line == 0) {
    slideState = SLIDE_STATE::STAY;
    DispatchEvent(S_COMPLETE_INIT_MOTION_EVENT);
  }
}

void QuarnoViewListInitMotionUGUI::StartExitSlideMotion() {
  StopAllRoutines();
  slideState = SLIDE_STATE::EXIT_MOTION;
  for (int line = 0; line < i_rollingHNum; ++line) StartRoutine(ExitSlideMotionExec(line));
}

Routine QuarnoViewListInitMotionUGUI::ExitSlideMotionExec(int line) {
  const Ref<QuarnoViewListUGUI> list = viewList;
  if (!list) co_return;
  const int perLine = std::max(1, list->ItemsPerLine());
  const int first = line * perLine;
  std::vector<Ref<QuarnoViewListItemUGUI>> shown;
  for (int slot = first; slot < first + perLine && slot < static_cast<int>(list->a_itemAry.size()); ++slot) {
    if (list->a_itemAry[slot]->IsVisible()) shown.push_back(list->a_itemAry[slot]);
  }
  if (shown.empty()) co_return;

  // The place where the line now stands, which need not be its number in the pool once the list
  // has scrolled.
  const float cur = std::floor(list->a_itemAry[first]->_f_lineIndex());
  const auto M = static_cast<float>(LastFilledLine());
  co_await Seconds(Utils::ReturenEquation(M, 0, 0, 0.1f, cur));
  const float h = Utils::ReturenEquation(0, 0.25f, M, 0.055f, cur);
  const double duration = 1 - Squared(1 - h);
  const double began = Time::Now();
  const auto pooled = static_cast<float>(i_rollingHNum);
  while (true) {
    float r = 0;
    for (size_t k = 0; k < shown.size(); ++k) {
      // Each further item takes 0.07 s longer. After the loop r belongs to the last and slowest
      // one, so the motion ends when that one has arrived.
      r = Ratio(Time::Now() - began, duration + 0.07 * static_cast<double>(k));
      if (shown[k]) shown[k]->SetPosFromExitSlideMotion(cur + Utils::easeOutQuad(0, 1, r) * pooled);
    }
    RaiseOnList();
    if (r >= 1) break;
    co_await EndOfFrame();
  }
  for (const auto& item : shown) {
    if (item) item->Object()->SetActive(false);
  }
  // cur was floored, so the exact comparison with whole numbers holds.
  if (cur == -1 || cur == 0) DispatchEvent(S_COMPLETE_EXITSLIDE_MOITION_EVENT);
}

void QuarnoViewListInitMotionUGUI::RaiseOnList() {
  if (viewList) {
    // Raised on the list rather than on this object, so whoever listens to the list's movement can
    // follow the slide as well.
    viewList->DispatchEvent(
        evtDragNFlinkgObj.UpdateProp(QuarnoViewListUGUI::S_LIST_INIT_SLIDDING_MOTION, viewList->GetMoveCuePoint()));
  }
}

}  // namespace Trovi
