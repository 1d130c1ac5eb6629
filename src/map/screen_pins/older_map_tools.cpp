/*
 * Two independent debug components: one polls the location service from a routine begun at start,
 * the other ties a button to an animation.
 */
#include "map/screen_pins/older_map_tools.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/world/animator.h"
#include "platform/location.h"

namespace Trovi {

void LocationServiceAntiCheat::Start() { _logging = StartRoutine(LogLocation()); }

// A service that runs without a position yet is still starting, and has nothing to say.
Routine LocationServiceAntiCheat::LogLocation() {
  // The flag is read only between waits, so setting it takes effect up to LOG_INTERVAL later.
  while (!IsQuit) {
    if (const auto* location = TryUse<Location>(); location && (!location->IsRunning() || location->HasPosition())) {
      const platform::LocationFix fix = location->LastFix();
      Log::Debug(Format("Location: {0} {1} {2} {3} {4}", fix.place.lat, fix.place.lng, fix.altitude,
                        fix.horizontalAccuracy, fix.timestamp));
    }
    // Waits outside the condition, so the loop still yields when there is no location service or
    // no position.
    co_await Seconds(LOG_INTERVAL);
  }
  co_await NextFrame();
}

void OakTest::Awake() {
  // Found once here and kept for the tap handler.
  _anim = Object()->GetComponentInChildren<Animator>();
  Child<Button>(TEST_BUTTON)->OnClick.Add(this, [this] { _anim->Play("idle"); });
}

}  // namespace Trovi
