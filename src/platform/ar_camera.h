#pragma once

#include "engine/base/callback.h"
#include "engine/scene/texture.h"

namespace platform {

// The picture behind an AR scene: Use<ArCamera>(). A device gives live frames; a phone without one shows the drawn
// street, which the scene turns with the camera's attitude.
class ArCamera {
 public:
  virtual ~ArCamera() = default;
  // Asks for the picture; OnStarted follows once it runs, perhaps at once.
  virtual void Start() = 0;
  virtual void Stop() = 0;
  virtual bool IsStarted() const = 0;
  // The latest live frame, or null while the picture is the drawn street.
  virtual engine::TexturePtr Frame() const = 0;
  // Whether the camera follows the device by its own tracking; the gyroscope then waits for it to stop.
  virtual bool HasDeviceTracker() const = 0;
  virtual void StopDeviceTracker() = 0;

  engine::Event<void()> OnStarted;
};

// The drawn street, which starts at once and tracks nothing.
class DrawnStreetCamera final : public ArCamera {
 public:
  static void Install();

  void Start() override;
  void Stop() override { _started = false; }
  bool IsStarted() const override { return _started; }
  engine::TexturePtr Frame() const override { return nullptr; }
  bool HasDeviceTracker() const override { return false; }
  void StopDeviceTracker() override {}

 private:
  bool _started = false;
};

}  // namespace platform
