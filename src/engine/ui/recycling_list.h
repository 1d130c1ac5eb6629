#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/scroller.h"

namespace engine {

class RecyclingList;

// Tells a RecyclingList what to show. Whatever implements it must also be Tracked, as components are.
class ListSource {
 public:
  virtual ~ListSource() = default;
  virtual int GetNumberOfCells(RecyclingList& list) = 0;
  // Along the list's axis, in canvas units. Asked for every row at each reload.
  virtual float GetCellViewSize(RecyclingList& list, int dataIndex) = 0;
  // A cell from list.TakeCell, filled with that row. It may reload or move the list.
  virtual Ref<Component> GetCellView(RecyclingList& list, int dataIndex) = 0;
};

// The widget of the kit's RecycleList: any number of rows, shown with only as many cells as are in view.
// While it is inactive it counts and measures rows, and asks for no cells.
class RecyclingList : public Scroller {
 public:
  // Where a jump leaves a row: the point `cell` of the row at the point `view` of the list, each from 0 to 1.
  struct Jump {
    float view = 0;
    float cell = 0;
    double seconds = 0;
    Ease ease = Ease::OutCubic;
    Action arrived;
  };

  // The cell as GetCellView gave it, its row, and whether it came into view or is about to be recycled.
  Event<void(Ref<Component>, int, bool)> OnCellVisibilityChanged;
  // The row that a snap came to rest on.
  Event<void(int)> OnSnapped;

  // The size that a cell template gives itself, or the named child of it; zero, after logging a fault, when either is
  // missing. Each is measured once a run.
  static Vector2 TemplateSize(std::string_view path, std::string_view child = {});

  // The list reloads from it by the end of the frame, and is empty once the source is gone.
  template <class Source>
  void SetSource(Source* source) {
    UseSource(source, Life(source));
  }
  void ClearSource() { UseSource(nullptr, {}); }

  // For GetCellView: a spare or new cell of that template, awake and as wide (or high) as the list.
  template <class T>
  Ref<T> TakeCell(std::string_view path) {
    return TakeObject(path)->Require<T>();
  }

  // The kit list's own looks: its spinner, and its empty state where the template gives it an `emptyText`.
  struct Looks {
    bool loading = false;
    bool empty = false;
  };
  void ShowLooks(Looks looks);

  // Asks the source for everything anew, and stops at the start.
  void Reload();
  // The same, without disturbing the position, a drag or a flick.
  void ReloadKeepingPosition();

  int Count() const;
  double ContentLength() const override;
  // The position that has that row at the top (or left), and the one at which it has just left there.
  // Rows are clamped to those that exist.
  double StartOf(int dataIndex) const;
  double EndOf(int dataIndex) const;
  // The row at the top (or left) at that position; -1 when there are none.
  int IndexAt(double position) const;

  void JumpTo(int dataIndex) { JumpTo(dataIndex, Jump{}); }
  void JumpTo(int dataIndex, Jump jump);

  // The row that Snap would choose now; -1 when there are none.
  int NearestIndex() const;
  // Glides to the nearest row, by the template's `snapAlign` and `snapSeconds`, and raises OnSnapped.
  void Snap();
  bool IsSnapping() const { return _snap.lock() != nullptr; }
  // Whether the first row follows the last. Reloads.
  void SetLooping(bool looping);

  // The cells in view that have a T, in order.
  template <class T>
  std::vector<Ref<T>> VisibleCells() const {
    std::vector<Ref<T>> cells;
    for (const Cell& cell : _shown) {
      if (const Ref<T> found = cell.object ? cell.object->GetComponent<T>() : nullptr) cells.push_back(found);
    }
    return cells;
  }
  // Null when that row is not in view or has no T.
  template <class T>
  Ref<T> CellAt(int dataIndex) const {
    const Ref<SceneObject> object = ObjectAt(dataIndex);
    return object ? object->GetComponent<T>() : nullptr;
  }
  // The row of the cell that this object is, or is inside; -1 when there is none.
  int DataIndexOf(const SceneObject* object) const;

  void OnDragPossible(const PointerEvent& event) override;

 private:
  // Slots number the places for cells. They are the rows, unless the list loops: then they run on without end.
  using Slot = int64_t;

  struct Cell {
    Ref<SceneObject> object;
    std::string path;
    Ref<Component> view;
    Slot slot = 0;
    int row = 0;
  };

  // Where the rows lie, as of the last reload.
  struct Rows {
    std::vector<double> starts{0};  // one more than there are rows; without the padding
    double spacing = 0, before = 0, after = 0;
    bool looping = false;

    int Count() const { return static_cast<int>(starts.size()) - 1; }
    int RowOf(Slot slot) const;
    double Start(Slot slot) const;
    double Size(Slot slot) const;
    Slot SlotAt(double offset) const;
    Slot Existing(Slot slot) const;
  };

  void PlaceContent() override;
  double Period() const override;
  void Nudge(double distance) override;
  void OnReleased(double from) override;
  void OnDisable() override;
  void OnCoasting() override;

  void UseSource(ListSource* source, Life life);
  const Rows& Measured() const;
  Ref<SceneObject> TakeObject(std::string_view path);
  Ref<SceneObject> ObjectAt(int dataIndex) const;
  void FillView();
  void RecycleOutside(Slot first, Slot last);
  void Show(Slot slot);
  void Recycle(Cell cell);
  void PlaceAcross(SceneObject& cell) const;
  void Place(const Cell& cell) const;
  double PositionOf(Slot slot, float view, float cell) const;
  bool Snaps() const;
  double SnapPosition(Slot slot) const;
  Slot NearestSlot(double rawPosition) const;
  void SnapTo(Slot slot);

  ListSource* _source = nullptr;
  Life _sourceLife;
  mutable Rows _rows;
  mutable bool _measured = false;

  std::vector<Cell> _shown;  // by slot
  std::vector<Cell> _spare;
  std::vector<Cell> _taken;  // during GetCellView
  bool _stale = false;       // the shown cells are from before a reload
  bool _filling = false;
  bool _disturbed = false;  // a callback reloaded or moved the list while it was being filled
  // What the cells were last placed for.
  double _placedAt = 0;
  Vector2 _placedIn;

  std::weak_ptr<int> _snap;  // held by the glide of a snap, for as long as that lasts
  bool _wantsSnap = false;
};

}  // namespace engine
