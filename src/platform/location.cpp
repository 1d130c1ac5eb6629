/*
 * Passes location fixes on only between Start and Stop, and only after enough movement.
 */
#include "platform/location.h"

namespace platform {

void Location::Start() {
  if (_running || !IsEnabledByUser()) return;
  _running = true;
  SetListening(true);
}

void Location::Stop() {
  if (std::exchange(_running, false)) SetListening(false);
}

void Location::Report(const LocationFix& fix) {
  if (!_running) return;
  // Distance gives kilometres: 0.012 becomes 12 metres before the comparison.
  if (_last && (_last->place == fix.place || Geo::Distance(_last->place, fix.place) * 1000 < UpdateDistance)) return;
  _last = fix;
  OnLocationChanged(Position());
}

}  // namespace platform
