#pragma once

#include "engine/base/subscription.h"
#include "platform/location.h"

namespace platform {

// A location without a receiver: it starts at Seoul City Hall and walks on the arrow keys, up being north. Shift runs.
class Walker : public Location {
 public:
  static constexpr double kMetresPerSecond = 40;
  static constexpr double kRunFactor = 10;

  bool IsEnabledByUser() const override { return true; }
  // Reported in the next frame.
  void MoveTo(GeoPoint place) { _place = place; }

 protected:
  void SetListening(bool listening) override;
  // While this is false the walker reports nothing.
  virtual bool HasSignal() const { return true; }
  bool HasWalked() const { return _walked; }

 private:
  void Step();

  GeoPoint _place = kSeoulCityHall;
  bool _walked = false;
  engine::Subscription _listening;
};

}  // namespace platform
