/*
 * Slides its object between two local positions and reports progress as a state name. Play sets
 * the moving state at once, and the tween's completion sets the matching resting state.
 */
#include "map/events/ui_event_drawer.h"

#include <stdexcept>

namespace Trovi {
namespace {

constexpr double kSlideSeconds = 0.3;

}  // namespace

void UIEventDrawer::Awake() {
  _openPosition = Object()->LocalPosition();
  // Starts closed: an open height of 20 and a travel of 100 put it at -80.
  Object()->SetLocalPosition(_openPosition - Vector3{0, Travel(), 0});
}

float UIEventDrawer::Travel() const { return Object()->Get("travel").AsFloat(0); }

void UIEventDrawer::Play(std::string_view state) {
  const bool opening = state == OPEN_EVENT_NAME;
  if (!opening && state != CLOSE_EVENT_NAME)
    throw std::invalid_argument("The event drawer has no state " + std::string(state));
  _state = state;
  // The old slide must end first, or two tweens would move the same object.
  _move.Stop();
  _move = Tween::MoveLocal(Object(), _openPosition - Vector3{0, opening ? 0 : Travel(), 0}, kSlideSeconds)
              .SetEase(Ease::OutCubic)
              .OnComplete({this, [this, opening] { _state = opening ? OPEN_EVENT_STAY_NAME : CLOSE_EVENT_STAY_NAME; }});
}

}  // namespace Trovi
