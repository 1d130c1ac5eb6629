/*
 * Scrolls a column of blocks, such as a header above a list, together with the list inside it.
 * SetUp collects the blocks and Measure gives each a rest position and a farthest position,
 * between which MoveBy clamps, so both must run before a drag. A press then starts DragFollow from
 * Update; it shifts the blocks frame by frame and may pass its last step to Flick. The list in
 * turn asks through its two callbacks whether it may move itself.
 */
#include "social/pages/quarno_list_container.h"

#include <algorithm>
#include <cmath>

#include "core/util/utils.h"
#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"
#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

constexpr float kFlickStop = 0.01f;

// The names are matched exactly as spelled here; other text, the empty string included, gives
// NORMAL.
QuarnoListContainerInfo::MOVE_PROP ReadMoveProp(const std::string& name) {
  using MOVE_PROP = QuarnoListContainerInfo::MOVE_PROP;
  if (name == "FIXED") return MOVE_PROP::FIXED;
  if (name == "INCRESE") return MOVE_PROP::INCRESE;
  if (name == "DECRESE") return MOVE_PROP::DECRESE;
  return MOVE_PROP::NORMAL;
}

}  // namespace

void QuarnoListContainerInfo::Awake() {
  b_enabled = Object()->Get("b_enabled").AsBool(true);
  b_list = Object()->Get("b_list").AsBool(false);
  f_topMargin = Object()->Get("f_topMargin").AsFloat(0);
  moveProp = ReadMoveProp(Object()->Get("moveProp").AsString());
  rectTran = GetComponent<RectTransform>();
}

void QuarnoListContainerInfo::SetInit(Ref<QuarnoListContainer> owner) {
  listContainer = std::move(owner);
  f_containerHeight = (rectTran ? rectTran->Size().y : 0) + f_topMargin;
  b_initFlag = true;
}

// Sums the run of blocks between two FIXED ones that this block belongs to, leaving out list
// blocks. With a header of 100, a tab bar of 50 and then the list, all three may travel 150; were
// the tab bar FIXED, the list would get 0, as the walk back stops below it.
float QuarnoListContainerInfo::MovableHeight() const {
  if (!b_enabled || !listContainer) return 0;
  const QuarnoListContainerInfo* first = this;
  while (first->preContainer && first->preContainer->moveProp != MOVE_PROP::FIXED) first = first->preContainer.Get();
  float height = 0;
  const auto& blocks = listContainer->a_container;
  auto at = std::ranges::find_if(blocks, [first](const auto& block) { return block.Get() == first; });
  for (; at != blocks.end() && (*at)->moveProp != MOVE_PROP::FIXED; ++at) {
    if (!(*at)->b_list) height += (*at)->Height();
  }
  return height;
}

void QuarnoListContainerInfo::MoveBy(float y) {
  Vector3 position = Object()->LocalPosition();
  position.y = std::clamp(position.y + y, v3_minPos.y, v3_maxPos.y);
  Object()->SetLocalPosition(position);
}

// Positive y is an upward drag. With a limit of 150 and the block at 80, an upward drag is refused
// and a downward one allowed; at 150 both are allowed.
bool QuarnoListContainerInfo::IsChkPossibleListFlicking(Vector2 v2_subDragDis) const {
  const float y = Object()->LocalPosition().y;
  if (v2_subDragDis.y > 0) return y >= v3_maxPos.y;
  return y <= v3_maxPos.y;
}

void QuarnoListContainer::Start() {
  // When SetUp has already run, b_enabled is left as it stands.
  if (b_setInit) return;
  SetUp();
  b_enabled = true;
}

void QuarnoListContainer::SetUp() {
  a_container.clear();
  // Only direct children count, and their order matters: it decides which block is above which and
  // where a run ends at a FIXED block.
  for (const auto& child : Object()->Children()) {
    if (const auto block = child->GetComponent<QuarnoListContainerInfo>()) a_container.push_back(block);
  }
  Measure();
  b_setInit = true;
}

// Works in two passes, because MovableHeight adds up neighbours' heights and follows preContainer,
// which must be ready for the whole column first. It can run again: a list of 600 stretched by 150
// to 750 is first taken back to 600, so the stretch does not pile up.
void QuarnoListContainer::Measure() {
  Ref<QuarnoListContainerInfo> above;
  for (const auto& block : a_container) {
    block->preContainer = above;
    above = block;
    if (!list_quarno) {
      if (const auto list = block->Object()->GetComponentInChildren<QuarnoViewListUGUI>()) AssignListContainer(list);
    }
    // A block that was stretched counts at its own height.
    if (block->rectTran && block->f_increased != 0) {
      block->rectTran->SetHeight(block->rectTran->Size().y - block->f_increased);
      block->f_increased = 0;
    }
    block->SetInit(this);
  }
  for (const auto& block : a_container) {
    const float movable = block->MovableHeight();
    if (block->moveProp == QuarnoListContainerInfo::MOVE_PROP::INCRESE && block->rectTran) {
      block->rectTran->SetHeight(block->rectTran->Size().y + movable);
      block->f_increased = movable;
    }
    // The present position becomes the rest position, so the blocks must not be scrolled away when
    // this runs.
    block->v3_minPos = block->Object()->LocalPosition();
    block->v3_maxPos = block->v3_minPos + Vector3{0, movable, 0};
  }
}

void QuarnoListContainer::AssignListContainer(Ref<QuarnoViewListUGUI> list) {
  list_quarno = std::move(list);
  // A null list only drops the reference; the next Measure then searches the blocks for one again.
  if (!list_quarno) return;
  // The list holds still while the header takes the drag, and flicks upwards only once the header is gone.
  const auto listBlock = [this]() -> Ref<QuarnoListContainerInfo> {
    for (const auto& block : a_container) {
      if (block->b_list) return block;
    }
    return nullptr;
  };
  // The list's block is looked up at each call, so the answer follows a later SetUp. With no list
  // block the list may always move.
  list_quarno->cb_isListContainerDragChk = {this, [listBlock](Vector2 drag) {
                                              const auto block = listBlock();
                                              return !block || block->IsChkPossibleListFlicking(drag);
                                            }};
  list_quarno->cb_isFlickingChk = list_quarno->cb_isListContainerDragChk;
}

void QuarnoListContainer::RepositionInit() {
  if (!b_setInit) return;
  // A flick still under way would carry the blocks off their places again on the next frame.
  StopRoutines();
  for (const auto& block : a_container) block->Object()->SetLocalPosition(block->v3_minPos);
}

void QuarnoListContainer::SetEnabled(bool enabled) {
  b_enabled = enabled;
  if (!enabled) _dragRoutine.Stop();
}

void QuarnoListContainer::Update() {
  if (!b_enabled || !Input::Primary().pressed || a_container.empty() || !IsTouchInside()) return;
  // A new press catches a flick that is still running, so two routines never move the blocks at
  // once.
  StopRoutines();
  _dragRoutine = StartRoutine(DragFollow());
}

// A row of the list takes taps, yet a drag that starts on it is the container's; a button inside the row keeps its
// own press.
bool QuarnoListContainer::IsTouchInside() const {
  const Ref<SceneObject> touched = PointerEvents::ObjectAt(Input::Primary().position);
  if (!touched || !touched->IsInside(Object().Get())) return false;
  // The search upwards can pass the container itself, so a row found outside it is ignored and the
  // container is used instead.
  const auto row = touched->GetComponentInParent<QuarnoViewListItemUGUI>();
  return !Utils::HasOtherInteractTouch(touched,
                                       row && row->Object()->IsInside(Object().Get()) ? row->Object() : Object());
}

// The container's rectangle turns screen points into its own space, so no camera or screen depth is kept for it.
Vector2 QuarnoListContainer::PointerLocal() const {
  return Object()->Require<RectTransform>()->ScreenToLocal(Input::Primary().position);
}

// Decides by the list's cue point whether a step goes to the blocks. At 0 both directions do; at
// 12 a step of -3 does and a step of 3 does not. Without a list every step does.
bool QuarnoListContainer::MovesBlocks(float stepY) const {
  if (!list_quarno) return true;
  const float cuePoint = list_quarno->GetMoveCuePoint();
  return stepY >= 0 ? cuePoint <= 0 : cuePoint >= 0;
}

void QuarnoListContainer::MoveBlocks(float stepY) {
  for (const auto& block : a_container) {
    if (block->moveProp != QuarnoListContainerInfo::MOVE_PROP::FIXED) block->MoveBy(stepY);
  }
}

Routine QuarnoListContainer::DragFollow() {
  b_cancelListClick = false;
  const Vector2 start = PointerLocal();
  Vector2 last = start;
  while (true) {
    const Vector2 now = PointerLocal();
    const float stepY = now.y - last.y;
    last = now;
    // Measured from where the press began, not from the last frame, so a slow drag counts too;
    // once set, it stays set until release, even if the pointer comes back.
    if (std::abs(now.y - start.y) >= f_dragThreshold) b_cancelListClick = true;
    const bool moved = MovesBlocks(stepY);
    if (moved) MoveBlocks(stepY);
    if (!Input::Primary().held) {
      // Only the last frame's step counts, so a pointer that rests before release starts no flick.
      if (moved && std::abs(stepY) * f_movementAmount >= f_dragThreshold) {
        _flickRoutine.Stop();
        _flickRoutine = StartRoutine(Flick(stepY));
      }
      b_cancelListClick = false;
      co_return;
    }
    co_await NextFrame();
  }
}

Routine QuarnoListContainer::Flick(float stepY) {
  // Ends only if f_friction is below 1: at 0.9 a step of 10 shrinks to 9, then 8.1. Blocks at
  // their limit stay there through MoveBy's clamp while the step dies out.
  while (std::abs(stepY) >= kFlickStop) {
    stepY *= f_friction;
    MoveBlocks(stepY);
    co_await NextFrame();
  }
}

void QuarnoListContainer::StopRoutines() {
  _dragRoutine.Stop();
  _flickRoutine.Stop();
}

}  // namespace Trovi
