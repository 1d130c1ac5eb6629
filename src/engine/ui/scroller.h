#pragma once

#include <optional>

#include "engine/base/easing.h"
#include "engine/scene/component.h"
#include "engine/scene/input.h"
#include "engine/ui/pointer_events.h"

namespace engine {

// What ScrollView and RecyclingList share: movement along one axis by finger, wheel, keys and code.
//
// A position is how far the content has moved, in canvas units: 0 shows the top or the left end. Velocities are in
// units a second, positive while the position grows. Motion runs on the unscaled clock.
class Scroller : public Component, public DragHandler, public WheelHandler {
 public:
  enum class DragState { Begin, End };

  // With the new position, whatever moved it.
  Event<void(double)> OnScrolled;
  Event<void(DragState, const PointerEvent&)> OnDragStateChanged;

  bool IsHorizontal() const;
  // The length of the window on the content.
  double ViewLength() const;
  virtual double ContentLength() const = 0;
  double MaxPosition() const;

  // Lies beyond 0 or MaxPosition while an end is stretched.
  double ScrollPosition() const;
  // These keep within the ends and cancel a glide. They leave the velocity alone.
  void SetScrollPosition(double position);
  void SetScrollPositionSilently(double position);
  // 0 at the start and 1 at the end; 0 when everything fits.
  double NormalizedPosition() const;
  void SetNormalizedPosition(double share);

  double Velocity() const { return _velocity; }
  void SetVelocity(double velocity);
  // `arrived` is not called when a finger or another move cuts the glide short.
  void GlideTo(double position, double seconds, Ease ease = Ease::OutCubic, Action arrived = {});
  void StopMoving();
  bool IsDragging() const { return _dragging; }
  bool IsGliding() const { return _glide.has_value(); }

  // Whether the player can move it. Code always can.
  bool IsScrollable() const;
  void SetScrollable(bool scrollable);

  void OnDragPossible(const PointerEvent& event) override;
  bool AcceptsDrag(Vector2 movement) const override;
  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;
  bool OnWheel(Vector2 notches) override;

 protected:
  void OnDisable() override;

  // After each move, and once a frame since sizes may have changed. The template's `position` is set by then.
  virtual void PlaceContent() {}
  // The length after which an endless content repeats; 0 for one with ends.
  virtual double Period() const { return 0; }
  // The player asked for a move of about this distance, by wheel or key.
  virtual void Nudge(double distance);
  // A finger let go of a drag that began at that raw position.
  virtual void OnReleased(double /*from*/) {}
  // Each frame in which neither a finger nor a glide holds the content.
  virtual void OnCoasting() {}

  // Unlike ScrollPosition, it does not wrap round an endless content.
  double RawPosition() const { return _position; }
  // Where the glide under way ends, or else the raw position.
  double Destination() const { return _glide ? _glide->to : _position; }
  double WithinEnds(double rawPosition) const;
  void GlideToRaw(double rawPosition, double seconds, Ease ease, Action arrived);
  void MoveTo(double rawPosition);

 private:
  struct Glide {
    double from, to, seconds;
    Ease ease;
    Action arrived;
    double elapsed = 0;
  };

  void LateUpdate() override;
  void Advance(double seconds);
  void AdvanceGlide(double seconds);
  void Coast(double seconds);
  void SpringBack(double seconds);
  double Reach() const;
  void MoveSilently(double rawPosition);
  void HearKeys();
  void Obey(Key key);
  bool IsFrontmost() const;
  bool CanMove(double direction) const;
  double NearestRaw(double position) const;

  double _position = 0;
  double _velocity = 0;
  std::optional<Glide> _glide;
  bool _touched = false;  // a finger is down on it, dragging or not
  bool _dragging = false;
  double _dragStart = 0;
  double _draggedThisFrame = 0;
  bool _racing = false;
  std::optional<Key> _heldKey;
  double _keyRepeatAt = 0;
};

}  // namespace engine
