#include "engine/ui/recycling_list.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

// A source that reloads from every one of its cell callbacks would otherwise never let go.
constexpr int kMostPasses = 16;
// Rows of no size would otherwise all be in view.
constexpr double kLeastRowSize = 1;
constexpr int64_t kMostCells = 512;
// A release faster than this turns a page however short the drag was.
constexpr double kPageFlickSpeed = 250;

struct TemplateSizes {
  std::map<std::string, Vector2, std::less<>> byPath;
  // The cell each template's size was read from, asleep under an inactive holder, until a list takes it as its first
  // cell of that template: a list that measures its cells would otherwise make one more only to throw it away.
  std::map<std::string, Ref<SceneObject>, std::less<>> measured;
};

// The measured cell of that template, moved under the list, or null when there is none left.
Ref<SceneObject> TakeMeasured(std::string_view path, const Ref<SceneObject>& list) {
  auto& measured = PerRun<TemplateSizes>().measured;
  const auto found = measured.find(path);
  if (found == measured.end()) return nullptr;
  const Ref<SceneObject> cell = found->second;
  measured.erase(found);
  if (!cell || cell->IsDoomed()) return nullptr;
  const Ref<SceneObject> holder = cell->Parent();
  cell->SetParent(list);
  if (holder) holder->Destroy();
  return cell;
}

}  // namespace

Vector2 RecyclingList::TemplateSize(std::string_view path, std::string_view child) {
  auto& sizes = PerRun<TemplateSizes>();
  const std::string key = child.empty() ? std::string(path) : std::string(path) + "#" + std::string(child);
  if (const auto known = sizes.byPath.find(key); known != sizes.byPath.end()) return known->second;
  // Below an inactive object no component wakes.
  const Ref<SceneObject> holder = SceneObject::Create("Measured");
  holder->SetActive(false);
  const Ref<SceneObject> cell = SceneObject::Instantiate(path, holder);
  if (!cell) {
    holder->Destroy();
    return {};
  }
  sizes.byPath[std::string(path)] = cell->Require<RectTransform>()->Size();
  sizes.measured[std::string(path)] = cell;
  const Ref<SceneObject> measured = child.empty() ? cell : cell->Find(child);
  if (!measured) {
    Log::Fault("The template " + std::string(path) + " has no " + std::string(child));
    return {};
  }
  return sizes.byPath[key] = measured->Require<RectTransform>()->Size();
}

// ---- Rows

int RecyclingList::Rows::RowOf(Slot slot) const { return static_cast<int>((slot % Count() + Count()) % Count()); }

double RecyclingList::Rows::Start(Slot slot) const {
  const int row = RowOf(slot);
  return before + static_cast<double>((slot - row) / Count()) * starts.back() + starts[row];
}

double RecyclingList::Rows::Size(Slot slot) const { return starts[RowOf(slot) + 1] - starts[RowOf(slot)] - spacing; }

RecyclingList::Slot RecyclingList::Rows::SlotAt(double offset) const {
  const double lap = std::floor((offset - before) / starts.back());
  const auto next = std::upper_bound(starts.begin(), starts.end(), offset - before - lap * starts.back());
  return Existing(static_cast<Slot>(lap) * Count() + (next - starts.begin() - 1));
}

RecyclingList::Slot RecyclingList::Rows::Existing(Slot slot) const {
  return looping ? slot : std::clamp<Slot>(slot, 0, Count() - 1);
}

const RecyclingList::Rows& RecyclingList::Measured() const {
  if (std::exchange(_measured, true)) return _rows;
  _rows = {};  // what the source sees if it asks meanwhile, and what stays if it throws
  Rows rows{.spacing = std::max(0.0, Object()->Get("spacing").AsDouble()),
            .before = Object()->Get("paddingStart").AsDouble(),
            .after = Object()->Get("paddingEnd").AsDouble(),
            .looping = Object()->Get("looping").AsBool()};
  auto& self = const_cast<RecyclingList&>(*this);
  const int count = _sourceLife.Alive() ? _source->GetNumberOfCells(self) : 0;
  for (int row = 0; row < count; ++row) {
    const double size = std::max<double>(kLeastRowSize, _source->GetCellViewSize(self, row));
    rows.starts.push_back(rows.starts.back() + size + rows.spacing);
  }
  _rows = std::move(rows);
  return _rows;
}

int RecyclingList::Count() const { return Measured().Count(); }
double RecyclingList::Period() const { return Measured().looping ? _rows.starts.back() : 0; }

double RecyclingList::ContentLength() const {
  return Count() == 0 ? 0 : _rows.before + _rows.starts.back() - _rows.spacing + _rows.after;
}

double RecyclingList::StartOf(int dataIndex) const {
  return Count() == 0 ? 0 : _rows.Start(std::clamp(dataIndex, 0, Count() - 1));
}

double RecyclingList::EndOf(int dataIndex) const {
  return Count() == 0 ? 0 : StartOf(dataIndex) + _rows.Size(std::clamp(dataIndex, 0, Count() - 1));
}

int RecyclingList::IndexAt(double position) const { return Count() == 0 ? -1 : _rows.RowOf(_rows.SlotAt(position)); }

// ---- Reloading

void RecyclingList::UseSource(ListSource* source, Life life) {
  _source = source;
  _sourceLife = std::move(life);
  _measured = false;
  _stale = _disturbed = true;
}

void RecyclingList::Reload() {
  UseSource(_source, _sourceLife);
  _wantsSnap = false;
  GlideToRaw(0, 0, Ease::Linear, {});
}

void RecyclingList::ReloadKeepingPosition() {
  const double position = _measured ? ScrollPosition() : RawPosition();
  UseSource(_source, _sourceLife);
  MoveTo(IsDragging() ? position : WithinEnds(position));
}

void RecyclingList::ShowLooks(Looks looks) {
  if (const auto spinner = Object()->Find("ListLoading")) spinner->SetActive(looks.loading);
  const bool hasEmptyLook = !Object()->Get("emptyText").AsString().empty();
  if (const auto empty = Object()->Find("ListEmpty")) empty->SetActive(looks.empty && hasEmptyLook);
}

void RecyclingList::SetLooping(bool looping) {
  Object()->Set("looping", looping);
  ReloadKeepingPosition();
}

// ---- Cells

void RecyclingList::PlaceContent() {
  if (_filling) {
    _disturbed = true;
    return;
  }
  if (_sourceLife.Ended()) ClearSource();
  if (!IsActiveAndEnabled()) return;
  const Vector2 size = Object()->Require<RectTransform>()->Size();
  if (!_stale && _placedAt == RawPosition() && _placedIn == size) return;
  _placedIn = size;

  _filling = true;
  int passes = 0;
  do {
    _disturbed = false;
    Guarded([&] { FillView(); });
  } while (_disturbed && ++passes < kMostPasses);
  _filling = false;
  if (_disturbed) Log::Fault(Object()->Path() + " is reloaded or moved by every cell that it asks for");
  _stale = false;
}

// Gives up as soon as a callback disturbs the list, for the caller to start over.
void RecyclingList::FillView() {
  _placedAt = RawPosition();
  Slot first = 0, last = -1;
  if (const double view = ViewLength(); Count() > 0 && view > 0) {
    first = _rows.SlotAt(_placedAt);
    last = std::min(_rows.SlotAt(_placedAt + view), first + kMostCells);
    if (last > first && _rows.Start(last) >= _placedAt + view) --last;
    if (last > first && _rows.Start(first) + _rows.Size(first) <= _placedAt) ++first;
  }
  if (std::exchange(_stale, false)) {
    Object()->Set("contentLength", Period() > 0 ? 0 : ContentLength());
    RecycleOutside(0, -1);
  }
  RecycleOutside(first, last);
  if (_disturbed) return;
  for (const Cell& cell : _shown) Place(cell);
  for (Slot slot = first; slot <= last && !_disturbed && IsActiveAndEnabled(); ++slot) {
    if (!std::ranges::binary_search(_shown, slot, {}, &Cell::slot)) Show(slot);
  }
}

void RecyclingList::RecycleOutside(Slot first, Slot last) {
  const auto leaving =
      std::ranges::stable_partition(_shown, [&](const Cell& cell) { return cell.slot >= first && cell.slot <= last; });
  // Last first, so that after a reload each row mostly gets the cell it had.
  std::vector<Cell> cells(std::make_reverse_iterator(leaving.end()), std::make_reverse_iterator(leaving.begin()));
  _shown.erase(leaving.begin(), leaving.end());
  for (Cell& cell : cells) {
    if (cell.view) OnCellVisibilityChanged(cell.view, cell.row, false);
    Recycle(std::move(cell));
  }
}

void RecyclingList::Recycle(Cell cell) {
  if (!cell.object) return;
  cell.object->SetActive(false);
  _spare.push_back(std::move(cell));
}

// A row whose callback fails keeps its slot, empty, so that it is not asked for again at every move.
void RecyclingList::Show(Slot slot) {
  Cell cell{.slot = slot, .row = _rows.RowOf(slot)};
  Ref<Component> view;
  Guarded([&] { view = _sourceLife.Alive() ? _source->GetCellView(*this, cell.row) : nullptr; });
  for (Cell& taken : std::exchange(_taken, {})) {
    if (_stale || !view || view->Object() != taken.object) {
      Recycle(std::move(taken));
      continue;
    }
    cell = {taken.object, std::move(taken.path), view, slot, cell.row};
  }
  if (_stale) return;
  _shown.insert(std::ranges::upper_bound(_shown, slot, {}, &Cell::slot), cell);
  Place(cell);
  if (cell.view) OnCellVisibilityChanged(cell.view, cell.row, true);
}

Ref<SceneObject> RecyclingList::TakeObject(std::string_view path) {
  std::erase_if(_spare, [](const Cell& cell) { return !cell.object || cell.object->IsDoomed(); });
  const auto spare = std::find_if(_spare.rbegin(), _spare.rend(), [&](const Cell& cell) { return cell.path == path; });
  Ref<SceneObject> object;
  if (spare == _spare.rend()) {
    object = TakeMeasured(path, Object());
    if (!object) object = SceneObject::Instantiate(path, Object());
  } else {
    object = spare->object;
    _spare.erase(std::next(spare).base());
  }
  _taken.push_back({object, std::string(path)});
  PlaceAcross(*object);
  object->SetActive(true);
  return object;
}

void RecyclingList::PlaceAcross(SceneObject& cell) const {
  const bool horizontal = IsHorizontal();
  const float side = Object()->Get("paddingSides").AsFloat();
  cell.Set(horizontal ? "y" : "x", side);
  cell.Set(horizontal ? "height" : "width", (horizontal ? _placedIn.y : _placedIn.x) - 2 * side);
}

// From the edge of the view rather than of the content: millions of units down, what is drawn would shake.
void RecyclingList::Place(const Cell& cell) const {
  if (!cell.object) return;
  const bool horizontal = IsHorizontal();
  PlaceAcross(*cell.object);
  cell.object->Set(horizontal ? "x" : "y", _rows.Start(cell.slot) - _placedAt);
  cell.object->Set(horizontal ? "width" : "height", _rows.Size(cell.slot));
}

Ref<SceneObject> RecyclingList::ObjectAt(int dataIndex) const {
  const auto cell = std::ranges::find(_shown, dataIndex, &Cell::row);
  return cell == _shown.end() ? nullptr : cell->object;
}

int RecyclingList::DataIndexOf(const SceneObject* object) const {
  for (const Cell& cell : _shown) {
    if (object && cell.object && object->IsInside(cell.object)) return cell.row;
  }
  return -1;
}

// ---- Jumps and snaps

double RecyclingList::PositionOf(Slot slot, float view, float cell) const {
  // The padding stays in view, so that the first row lands where it stands at the start.
  const double padding = _rows.before * (1 - view) - _rows.after * view;
  return _rows.Start(slot) + cell * _rows.Size(slot) - view * ViewLength() - padding;
}

void RecyclingList::JumpTo(int dataIndex, Jump jump) {
  _wantsSnap = false;
  const double position = Count() == 0 ? 0 : PositionOf(std::clamp(dataIndex, 0, Count() - 1), jump.view, jump.cell);
  GlideTo(position, jump.seconds, jump.ease, std::move(jump.arrived));
}

double RecyclingList::SnapPosition(Slot slot) const {
  const float align = Object()->Get("snapAlign").AsFloat();
  return WithinEnds(PositionOf(slot, align, align));
}

RecyclingList::Slot RecyclingList::NearestSlot(double rawPosition) const {
  const Slot near = _rows.SlotAt(rawPosition + Object()->Get("snapAlign").AsFloat() * ViewLength());
  const auto distance = [&](Slot slot) { return std::abs(SnapPosition(slot) - rawPosition); };
  return std::ranges::min({near, _rows.Existing(near - 1), _rows.Existing(near + 1)}, {}, distance);
}

int RecyclingList::NearestIndex() const { return Count() == 0 ? -1 : _rows.RowOf(NearestSlot(RawPosition())); }

void RecyclingList::Snap() {
  if (Count() > 0) SnapTo(NearestSlot(RawPosition()));
}

void RecyclingList::SnapTo(Slot slot) {
  _wantsSnap = false;
  const auto row = std::make_shared<int>(_rows.RowOf(slot));
  _snap = row;
  const auto arrived = [this, row] {
    _snap.reset();
    if (*row < Count()) OnSnapped(*row);
  };
  GlideToRaw(SnapPosition(slot), Object()->Get("snapSeconds").AsDouble(), Ease::OutCubic, {this, arrived});
}

bool RecyclingList::Snaps() const { return Count() > 0 && Object()->Get("snapping").AsBool(); }

void RecyclingList::OnDragPossible(const PointerEvent& event) {
  // A press that stops a move must not leave the list between two rows.
  if (IsScrollable() && (IsGliding() || Velocity() != 0)) _wantsSnap = true;
  Scroller::OnDragPossible(event);
}

void RecyclingList::OnReleased(double from) {
  _wantsSnap = true;
  if (!Snaps() || !Object()->Get("paging").AsBool()) return;
  const Slot origin = NearestSlot(from);
  Slot target = NearestSlot(RawPosition());
  if (std::abs(Velocity()) > kPageFlickSpeed) {
    const int direction = Velocity() > 0 ? 1 : -1;
    if ((SnapPosition(target) - RawPosition()) * direction <= 0) target += direction;
  }
  SnapTo(_rows.Existing(std::clamp(target, origin - 1, origin + 1)));
}

void RecyclingList::OnCoasting() {
  if (!_wantsSnap || std::abs(Velocity()) > Object()->Get("snapVelocity").AsDouble()) return;
  _wantsSnap = false;
  if (Snaps()) Snap();
}

void RecyclingList::Nudge(double distance) {
  if (!Snaps()) return Scroller::Nudge(distance);
  // One turn of a wheel is many events, which must not race through the pages.
  if (!IsSnapping()) SnapTo(_rows.Existing(NearestSlot(Destination()) + (distance > 0 ? 1 : -1)));
}

void RecyclingList::OnDisable() {
  Scroller::OnDisable();
  _placedIn = {};  // it may have been left half filled
}

}  // namespace engine
