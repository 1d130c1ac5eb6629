#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class RectTransform;
}

namespace Trovi {

class QuarnoListContainer;
class QuarnoViewListUGUI;

// One block of a collapsing page: a header part, or the list below it. Template properties of the same names:
// `b_enabled`, `b_list`, `f_topMargin`, and `moveProp` ("FIXED", "NORMAL", "INCRESE" or "DECRESE").
class QuarnoListContainerInfo final : public Component {
 public:
  enum class MOVE_PROP { FIXED = 0, NORMAL = 1, INCRESE = 2, DECRESE = 3 };

  // Asked by a list before it accepts a flick: upwards only once the header is fully collapsed.
  bool IsChkPossibleListFlicking(Vector2 v2_subDragDis) const;

  bool b_enabled = true;  // a disabled block counts as height 0
  bool b_list = false;    // the block that holds the list; not counted in the movable height
  float f_topMargin = 0;
  MOVE_PROP moveProp = MOVE_PROP::NORMAL;

  Ref<QuarnoListContainerInfo> preContainer;
  bool b_initFlag = false;
  float f_containerHeight = 0;
  float f_increased = 0;  // what the last measure added to an INCRESE block's height
  Vector3 v3_minPos;
  Vector3 v3_maxPos;
  Ref<RectTransform> rectTran;
  Ref<QuarnoListContainer> listContainer;

 protected:
  void Awake() override;

 private:
  friend class QuarnoListContainer;
  void SetInit(Ref<QuarnoListContainer> owner);
  float Height() const { return b_enabled ? f_containerHeight : 0; }
  // How far the blocks of this one's movable run can move up: the heights of the run's header blocks.
  float MovableHeight() const;
  void MoveBy(float y);
};

// Makes a page's header collapse and expand together with the list below it. Its blocks are the children that carry
// QuarnoListContainerInfo, top to bottom. A drag up first collapses the header, then scrolls the list; a drag down
// first scrolls the list back to its start, then expands the header.
class QuarnoListContainer final : public Component {
 public:
  // The list that scrolls under the header now; pages switch it when they change tabs.
  void AssignListContainer(Ref<QuarnoViewListUGUI> list);
  // Every block back to its expanded place.
  void RepositionInit();
  // Disabling also stops a drag under way.
  void SetEnabled(bool enabled);
  // True while the current touch has become a drag of the container, which list items must ignore.
  bool IsCancelDragListContainer() const { return b_cancelListClick; }
  // Measures the blocks again where they stand, for a page whose header changed; the container's own start measures
  // them first. Nothing before that.
  void Measure();

  std::vector<Ref<QuarnoListContainerInfo>> a_container;
  Ref<QuarnoViewListUGUI> list_quarno;
  bool b_setInit = false;
  bool b_enabled = false;
  bool b_cancelListClick = false;
  float f_movementAmount = 3;
  float f_friction = 0.9f;
  float f_dragThreshold = 6;

 protected:
  void Start() override;

 private:
  void Update() override;
  void SetUp();
  bool IsTouchInside() const;
  Vector2 PointerLocal() const;
  // Whether a step of the finger moves the blocks, given where the list stands.
  bool MovesBlocks(float stepY) const;
  void MoveBlocks(float stepY);
  Routine DragFollow();
  Routine Flick(float stepY);
  void StopRoutines();

  RoutineHandle _dragRoutine;
  RoutineHandle _flickRoutine;
};

}  // namespace Trovi
