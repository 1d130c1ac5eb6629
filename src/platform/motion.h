#pragma once

#include "engine/base/geometry.h"

namespace platform {

// Use<Compass>()
class Compass {
 public:
  virtual ~Compass() = default;
  virtual void SetEnabled(bool enabled) = 0;
  // Where the back camera points, in degrees clockwise from north: 0 up to 360. 0 while disabled.
  virtual float TrueHeading() const = 0;
};

// Use<Gyroscope>()
class Gyroscope {
 public:
  virtual ~Gyroscope() = default;
  virtual void SetEnabled(bool enabled) = 0;
  // The back camera's rotation is Euler(90, 180, 180) * attitude * Euler(0, 0, 180). Its yaw counts from where the
  // phone pointed when the gyroscope was enabled.
  virtual engine::Quaternion Attitude() const = 0;
};

// Where an upright phone points, on a device without the sensors: Use<PhoneAim>(). While the compass or the gyroscope
// is enabled, dragging with the right button pulls the view along.
struct PhoneAim {
  // Provides an aim for this run, and a compass and a gyroscope that read it.
  static void Install();
  // Of the back camera, with north along +z.
  engine::Quaternion Rotation() const { return engine::Quaternion::Euler({pitch, heading, 0}); }
  // Turns the phone so that a camera that follows it, and now has the rotation `camera`, looks along `direction`:
  // what a player does who turns towards something seen on the screen.
  void LookAlong(engine::Vector3 direction, const engine::Quaternion& camera);

  float heading = 0;  // degrees clockwise from north
  float pitch = 0;    // degrees below the horizon
};

}  // namespace platform
