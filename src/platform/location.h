#pragma once

#include <optional>

#include "engine/base/callback.h"
#include "platform/geo.h"

namespace platform {

struct LocationFix {
  GeoPoint place;
  double altitude = 0;            // metres
  double horizontalAccuracy = 0;  // metres
  double timestamp = 0;           // Unix time
};

// Where the phone is: Use<Location>(). It asks for no permission itself.
class Location : public engine::Tracked {
 public:
  // The phone's own location switch.
  virtual bool IsEnabledByUser() const = 0;

  // Does nothing while the switch is off. The first position comes in a later frame, or never.
  void Start();
  void Stop();
  bool IsRunning() const { return _running; }

  bool HasPosition() const { return _last.has_value(); }
  // x is the longitude and y the latitude; zero before the first position.
  engine::Vector2 Position() const { return LastFix().place.ToVector(); }
  LocationFix LastFix() const { return _last.value_or(LocationFix()); }

  // A move of fewer metres is not reported.
  double UpdateDistance = 10;
  engine::Event<void(engine::Vector2)> OnLocationChanged;

 protected:
  virtual void SetListening(bool /*listening*/) {}
  void Report(const LocationFix& fix);

 private:
  bool _running = false;
  std::optional<LocationFix> _last;
};

}  // namespace platform
