#include "engine/ui/scroller.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

constexpr double kFriction = 2.2;         // a flick loses all but 1/e of its speed in 1/kFriction seconds
constexpr double kSpring = 14;            // the same for a stretched end
constexpr double kRestSpeed = 20;         // slower than this is standing still
constexpr double kRacingSpeed = 300;      // faster than this, a press stops the content and taps nothing
constexpr double kVelocityMemory = 0.05;  // seconds over which a finger's speed is smoothed
constexpr double kStep = 160;             // of a wheel notch or an arrow key
constexpr double kPageShare = 0.85;
constexpr double kNudgeSeconds = 0.2;
constexpr double kKeyDelay = 0.35, kKeyInterval = 0.08;

// How far a movement of the finger moves the position.
double Along(bool horizontal, Vector2 movement) { return horizontal ? -movement.x : movement.y; }

Rect ScreenRectOf(const Scroller& scroller) { return scroller.Object()->Require<RectTransform>()->ScreenRect(); }

bool IsReachedAt(const Scroller& scroller, Vector2 screenPoint) {
  const Ref<SceneObject> hit = PointerEvents::ObjectAt(screenPoint);
  return hit && hit->IsInside(scroller.Object());
}

}  // namespace

bool Scroller::IsHorizontal() const { return Object()->Get("horizontal").AsBool(); }
bool Scroller::IsScrollable() const { return Object()->Get("scrollable").AsBool(true); }
void Scroller::SetScrollable(bool scrollable) { Object()->Set("scrollable", scrollable); }

// ---- Position

double Scroller::ViewLength() const {
  const Vector2 size = Object()->Require<RectTransform>()->Size();
  return IsHorizontal() ? size.x : size.y;
}

double Scroller::MaxPosition() const { return Period() > 0 ? Period() : std::max(0.0, ContentLength() - ViewLength()); }

double Scroller::WithinEnds(double rawPosition) const {
  if (!std::isfinite(rawPosition)) return 0;
  return Period() > 0 ? rawPosition : std::clamp(rawPosition, 0.0, MaxPosition());
}

double Scroller::NearestRaw(double position) const {
  const double period = Period();
  return WithinEnds(period > 0 ? _position + std::remainder(position - _position, period) : position);
}

double Scroller::ScrollPosition() const {
  const double period = Period();
  return period > 0 ? _position - std::floor(_position / period) * period : _position;
}

void Scroller::SetScrollPosition(double position) {
  _glide.reset();
  MoveTo(NearestRaw(position));
}

void Scroller::SetScrollPositionSilently(double position) {
  _glide.reset();
  MoveSilently(NearestRaw(position));
}

double Scroller::NormalizedPosition() const {
  const double max = MaxPosition();
  return max > 0 ? std::clamp(ScrollPosition() / max, 0.0, 1.0) : 0;
}

void Scroller::SetNormalizedPosition(double share) { SetScrollPosition(share * MaxPosition()); }

void Scroller::MoveTo(double rawPosition) {
  const bool changed = rawPosition != _position;
  MoveSilently(rawPosition);
  if (changed) OnScrolled(ScrollPosition());
}

void Scroller::MoveSilently(double rawPosition) {
  _position = rawPosition;
  Object()->Set("position", ScrollPosition());
  PlaceContent();
}

// ---- Motion

void Scroller::SetVelocity(double velocity) {
  _glide.reset();
  _velocity = std::isfinite(velocity) ? velocity : 0;
}

void Scroller::StopMoving() { SetVelocity(0); }

void Scroller::GlideTo(double position, double seconds, Ease ease, Action arrived) {
  GlideToRaw(NearestRaw(position), seconds, ease, std::move(arrived));
}

void Scroller::GlideToRaw(double rawPosition, double seconds, Ease ease, Action arrived) {
  StopMoving();
  if (seconds > 0 && IsActiveAndEnabled()) {
    _glide = Glide{_position, WithinEnds(rawPosition), seconds, ease, std::move(arrived)};
    return;
  }
  MoveTo(WithinEnds(rawPosition));
  arrived();
}

void Scroller::OnDisable() {
  _touched = _dragging = false;
  _velocity = 0;
  if (const auto glide = std::exchange(_glide, std::nullopt)) _position = glide->to;
  Object()->Set("position", ScrollPosition());
}

void Scroller::LateUpdate() {
  HearKeys();
  if (Time::UnscaledDelta() > 0) Advance(Time::UnscaledDelta());
  PlaceContent();
  const bool racing = !_dragging && std::abs(_velocity) > kRacingSpeed;
  if (std::exchange(_racing, racing) != racing) Object()->Set("racing", racing);
}

void Scroller::Advance(double seconds) {
  _touched = _touched && Input::Primary().held;
  const double dragged = std::exchange(_draggedThisFrame, 0);
  if (_dragging) {
    _velocity = std::lerp(dragged / seconds, _velocity, std::exp(-seconds / kVelocityMemory));
  } else if (_glide) {
    AdvanceGlide(seconds);
  } else if (!_touched) {
    Coast(seconds);
    if (!_glide) OnCoasting();
  }
}

void Scroller::AdvanceGlide(double seconds) {
  _glide->elapsed += seconds;
  const Glide glide = *_glide;
  const double progress = glide.elapsed / glide.seconds;
  if (progress < 1) return MoveTo(std::lerp(glide.from, glide.to, Eased(glide.ease, static_cast<float>(progress))));
  _glide.reset();
  // A glide ends at rest: a drag let go while a glide that it did not cut short held the content leaves its speed
  // behind, which would carry the content on from where the glide came to rest.
  _velocity = 0;
  MoveTo(WithinEnds(glide.to));
  glide.arrived();
}

void Scroller::Coast(double seconds) {
  // Content at rest at its start lies within its ends whatever its length, which is then not read: reading it brings
  // the content's layout up to date, once a frame for every scroller on the screen.
  if (_velocity == 0 && _position == 0) return;
  if (_position != WithinEnds(_position)) return SpringBack(seconds);
  if (_velocity == 0) return;
  const double kept = std::exp(-kFriction * seconds);
  const double position = _position + _velocity * (1 - kept) / kFriction;
  _velocity = std::abs(_velocity * kept) < kRestSpeed ? 0 : _velocity * kept;
  const double within = WithinEnds(position);
  if (within != position && Reach() == 0) _velocity = 0;
  MoveTo(std::clamp(position, within - Reach(), within + Reach()));
}

// How far an end can be stretched.
double Scroller::Reach() const { return Object()->Get("elastic").AsBool(true) ? ViewLength() / 2 : 0; }

// A critically damped spring, solved exactly so that a long frame cannot make it swing.
void Scroller::SpringBack(double seconds) {
  const double end = WithinEnds(_position);
  const double reach = Reach();
  const double before = std::clamp(_position - end, -reach, reach);
  const double drive = _velocity + kSpring * before;
  const double decay = std::exp(-kSpring * seconds);
  const double stretch = (before + drive * seconds) * decay;
  _velocity = (_velocity - kSpring * drive * seconds) * decay;
  const bool settled = stretch * before <= 0 || (std::abs(stretch) < 0.5 && std::abs(_velocity) < kRestSpeed);
  if (settled) _velocity = 0;
  MoveTo(settled ? end : end + stretch);
}

// ---- The finger

void Scroller::OnDragPossible(const PointerEvent&) {
  if (!IsScrollable()) return;
  _touched = true;
  StopMoving();
}

bool Scroller::AcceptsDrag(Vector2 movement) const {
  if (!IsScrollable() || (std::abs(movement.x) > std::abs(movement.y)) != IsHorizontal()) return false;
  const double direction = Along(IsHorizontal(), movement);
  if (CanMove(direction)) return true;
  // At an end it stretches, unless a scroller around it can take over.
  for (Ref<SceneObject> above = Object()->Parent(); above; above = above->Parent()) {
    const Ref<Scroller> outer = above->GetComponent<Scroller>();
    if (outer && outer->IsHorizontal() == IsHorizontal() && outer->CanMove(direction)) return false;
  }
  return MaxPosition() > 0;
}

void Scroller::OnBeginDrag(const PointerEvent& event) {
  StopMoving();
  _dragging = true;
  _dragStart = _position;
  OnDragStateChanged(DragState::Begin, event);
}

void Scroller::OnDrag(const PointerEvent& event) {
  const float scale = std::abs(Object()->WorldPose().scale.x);
  if (!_dragging || scale == 0) return;
  const double distance = Along(IsHorizontal(), event.delta) / scale;
  const double stretch = _position + distance - WithinEnds(_position + distance);
  // The part of the movement that pulls an end further out meets a growing resistance.
  const double pull = stretch * distance > 0 ? std::clamp(stretch, -std::abs(distance), std::abs(distance)) : 0;
  const double reach = Reach();
  const double give = reach > 0 ? 0.5 * std::max(0.0, 1 - std::abs(stretch - pull) / reach) : 0;
  const double moved = distance - pull * (1 - give);
  _glide.reset();
  _draggedThisFrame += moved;
  MoveTo(_position + moved);
}

void Scroller::OnEndDrag(const PointerEvent& event) {
  if (!std::exchange(_dragging, false)) return;
  OnReleased(_dragStart);
  OnDragStateChanged(DragState::End, event);
}

// ---- Wheel and keys

bool Scroller::CanMove(double direction) const {
  return IsScrollable() && direction != 0 && WithinEnds(Destination() + direction) != WithinEnds(Destination());
}

void Scroller::Nudge(double distance) { GlideToRaw(Destination() + distance, kNudgeSeconds, Ease::OutCubic, {}); }

bool Scroller::OnWheel(Vector2 notches) {
  // Most wheels turn only one way. That moves a strip too, unless there is a page around it to move.
  const Ref<SceneObject> parent = Object()->Parent();
  const bool takesAnyTurn = Input::KeyHeld(Key::Shift) || !parent || !parent->GetComponentInParent<Scroller>();
  const double distance = -kStep * (!IsHorizontal() ? notches.y : notches.x + (takesAnyTurn ? notches.y : 0));
  if (_dragging || !CanMove(distance)) return false;
  Nudge(distance);
  return true;
}

void Scroller::HearKeys() {
  for (const Key key : {Key::Up, Key::Down, Key::Left, Key::Right, Key::PageUp, Key::PageDown, Key::Home, Key::End}) {
    const bool repeats = key == _heldKey && Input::KeyHeld(key) && Time::UnscaledNow() >= _keyRepeatAt;
    if (!Input::KeyPressed(key) && !repeats) continue;
    _heldKey.reset();
    if (_dragging || IsHorizontal() != (key == Key::Left || key == Key::Right) || !IsFrontmost()) continue;
    _heldKey = key;
    _keyRepeatAt = Time::UnscaledNow() + (Input::KeyPressed(key) ? kKeyDelay : kKeyInterval);
    Obey(key);
  }
}

void Scroller::Obey(Key key) {
  const double direction = key == Key::Up || key == Key::Left || key == Key::PageUp || key == Key::Home ? -1 : 1;
  if (!CanMove(direction)) return;
  if (key == Key::Home || key == Key::End) return GlideTo(direction * MaxPosition(), kNudgeSeconds);
  Nudge(direction * (key == Key::PageUp || key == Key::PageDown ? kPageShare * ViewLength() : kStep));
}

// Of the uncovered scrollers along this axis: the innermost under the pointer, or else the largest.
bool Scroller::IsFrontmost() const {
  const Scroller* hovered = nullptr;
  const Scroller* largest = nullptr;
  float largestArea = 0;
  for (const Ref<Scroller>& each : SceneObject::FindAllAnywhere<Scroller>()) {
    if (!each->Enabled() || each->IsHorizontal() != IsHorizontal() || !(each->CanMove(1) || each->CanMove(-1)))
      continue;
    if (IsReachedAt(*each, Input::Primary().position)) hovered = each;
    const Rect rect = ScreenRectOf(*each);
    if (rect.width * rect.height <= largestArea || !IsReachedAt(*each, rect.Center())) continue;
    largest = each;
    largestArea = rect.width * rect.height;
  }
  return this == (hovered ? hovered : largest);
}

}  // namespace engine
