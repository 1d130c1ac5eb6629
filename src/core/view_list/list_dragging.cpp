// How QuarnoViewListUGUI follows a finger, and what a release does: a free flick slowed by friction that springs back
// at the ends, or a snap to the neighbouring line, which makes pages of a full-screen list.
#include <algorithm>
#include <cmath>

#include "core/util/utils.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/input.h"
#include "engine/scene/tween.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

// A touch that wanders this far across the list blocks slides until it ends.
constexpr float kAcrossForDragging = 4;
constexpr float kFlickStop = 0.01f;
// A snap that ends further past an end than this asks for the next page.
constexpr float kSnapLimitPull = 0.25f;
constexpr float kSnapBackMove = 0.1f;

bool PointerUp() { return !Input::Primary().held; }

}  // namespace

void QuarnoViewListUGUI::Update() {
  if (b_enabled && Input::Primary().pressed && IsPossibleDrag()) {
    StopDrag();
    StartDrag();
  }
}

bool QuarnoViewListUGUI::IsPossibleDrag() {
  if (!b_enabled) return false;
  const Ref<SceneObject> touched = PointerEvents::ObjectAt(Input::Primary().position);
  if (!touched || !touched->IsInside(Object().Get())) return false;
  if (b_hasOtherDragChk && Utils::HasOtherInteractTouch(touched, Object())) return false;
  return cb_isPossibleDrag ? cb_isPossibleDrag() : true;
}

void QuarnoViewListUGUI::StartDrag() {
  RaisePlain(S_LIST_DRAG_START);
  StartDragEnumerator.Stop();
  StartDragEnumerator = StartRoutine(ExecStartDrag());
}

// The canvas maps screen points to its own units, so no camera stands between the pointer and the list here.
Vector2 QuarnoViewListUGUI::PointerLocal() const { return rectDragChkRef->ScreenToLocal(Input::Primary().position); }

bool QuarnoViewListUGUI::IsListDragChk(Vector2 v2_subVal) const {
  return std::abs(Along(v2_subVal)) >= f_dragThreshold;
}

Routine QuarnoViewListUGUI::ExecStartDrag() {
  b_cancelListClick = false;
  f_startCuePoint = f_moveCuePoint;
  const float margin = b_springEffect ? f_springMargin : 0;
  const Vector2 start = PointerLocal();
  Vector2 check = start;
  Vector2 previousMove;
  const float sign = IsPort() ? -1.f : 1.f;
  while (true) {
    const Vector2 current = PointerLocal();
    if (!IsLimitedOutList() && cb_isListContainerDragChk && !cb_isListContainerDragChk(current - check)) {
      co_await NextFrame();
      if (PointerUp()) {
        co_await EndOfFrame();
        StopDrag();
        co_return;
      }
      continue;
    }
    f_moveCuePoint = std::clamp(f_startCuePoint + Along(current - start) / Pitch() * sign, f_minCuePoint - margin,
                                f_maxCuePoint + margin);
    if (!b_isDragging && std::abs(Across(start - check)) >= kAcrossForDragging) b_isDragging = true;
    MoveUpdate(false);
    if (IsListDragChk(current - start)) {
      if (!b_cancelListClick) {
        b_cancelListClick = true;
        StartFirstListDrag();
      }
      RaiseCuePoint(S_LIST_DRAGGING_EVENT);
    }
    if (PointerUp()) {
      co_await EndOfFrame();
      // A mouse button comes up in a frame of its own, after the last move: that move is the flick.
      const Vector2 lastMove = current == check ? previousMove : current - check;
      OnRelease(current - start, lastMove);
      co_return;
    }
    previousMove = current - check;
    check = current;
    if (!b_enabled) {
      StopDrag();
      co_return;
    }
    co_await NextFrame();
  }
}

// The last frame's movement is measured from the frame before the release.
void QuarnoViewListUGUI::OnRelease(Vector2 wholeDrag, Vector2 lastFrame) {
  StopDrag();
  const Vector2 movement = b_snapSlide ? wholeDrag : lastFrame;
  if (cb_isFlickingChk && !cb_isFlickingChk(movement)) return;
  if (b_snapSlide) return FlickingListviewSnap(movement);
  FlickingListview(movement);
}

void QuarnoViewListUGUI::StopDrag() {
  b_cancelListClick = false;
  b_isDragging = false;
  StartDragEnumerator.Stop();
  StartDragEnumerator = {};
  Tween::StopAll(this);
  FlickingListviewEnumerator.Stop();
  if (OnStopListDrag.HasListeners()) OnStopListDrag();
  RaisePlain(S_LIST_DRAG_STOP);
}

void QuarnoViewListUGUI::FlickingListview(Vector2 v3_subDis) {
  const float along = IsPort() ? -v3_subDis.y : v3_subDis.x;
  // The item's height divides horizontal flicks too.
  const float speed = f_movementAmount * along / f_listH;
  if ((speed == 0 || std::abs(along) < f_dragThreshold) && !IsLimitedOutList()) return;
  FlickingListviewEnumerator.Stop();
  FlickingListviewEnumerator = StartRoutine(ExecFlickingListview(speed));
}

Routine QuarnoViewListUGUI::ExecFlickingListview(float f_v) {
  bool limitChecked = false;
  while (true) {
    f_v *= f_friction;
    f_moveCuePoint = std::clamp(f_moveCuePoint + f_v, f_minCuePoint - f_springMargin, f_maxCuePoint + f_springMargin);
    MoveUpdate(false);
    if (IsLimitedOutList()) {
      if (!std::exchange(limitChecked, true) &&
          std::abs(ClampToRange(f_moveCuePoint) - f_moveCuePoint) >= f_springMargin) {
        RaiseLimitEvent();
      }
      f_v *= f_rollbackEasing;
      const float limit = f_moveCuePoint < f_minCuePoint ? f_minCuePoint : f_maxCuePoint;
      f_moveCuePoint += (limit - f_moveCuePoint) * f_rollbackEasing;
      if (std::abs(f_minCuePoint - f_moveCuePoint) < kFlickStop || std::abs(f_moveCuePoint) < kFlickStop) co_return;
    } else if (std::abs(f_v) < kFlickStop) {
      co_return;
    }
    RaiseCuePoint(S_LIST_DRAGNFLICKING_EVENT);
    co_await NextFrame();
  }
}

void QuarnoViewListUGUI::RaiseLimitEvent() {
  if (f_moveCuePoint <= f_minCuePoint && f_minCuePoint < 0) {
    RaisePlain(S_LIST_NEXT_LIMITED_FLIKING_EVENT);
  } else if (f_moveCuePoint > f_maxCuePoint) {
    RaisePlain(S_LIST_PRE_LIMITED_FLIKING_EVENT);
  }
}

// A release moves at most one line from the line that the touch began on, however long the drag.
void QuarnoViewListUGUI::FlickingListviewSnap(Vector2 v2_lastDragSubDis) {
  const float T = f_snapSlideMoveTimePerOne;
  if (IsLimitedOutList()) {
    const float limit = ClampToRange(f_moveCuePoint);
    const float distance = std::abs(limit - f_moveCuePoint);
    SlideCuePoint(limit, distance * T, Ease::OutQuad);
    if (distance >= kSnapLimitPull) return RaiseLimitEvent();
  }
  const float moved = std::abs(f_startCuePoint - f_moveCuePoint);
  const float line = std::nearbyint(f_startCuePoint);  // halves to even
  if (moved < kSnapBackMove) return SlideCuePoint(line, moved * T, Ease::OutQuad);
  const float direction = IsPort() ? (v2_lastDragSubDis.y > 0 ? -1.f : 1.f) : (v2_lastDragSubDis.x > 0 ? 1.f : -1.f);
  const float target = line + direction;
  f_tMoveCuePoint = target;
  if (target < f_minCuePoint || target > f_maxCuePoint) {
    f_tMoveCuePoint = ClampToRange(target);
    return;
  }
  TweenCuePoint(target, std::abs(f_moveCuePoint - target) * T, Ease::OutQuad,
                {this, [this] { RaisePlain(S_LIST_COMPLETE_FLICKING_SNAP_EVENT); }});
  if (const auto settling = GetListItem(static_cast<int>(-target))) {
    settling->LoadImgSnap();
    RaisePlain(S_LIST_DRAGIMG_SNAP_START_EVENT);
  }
}

}  // namespace Trovi
