#pragma once

#include <mutex>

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
  // The latest live frame, or null while the picture is the drawn street. Main thread only.
  virtual engine::TexturePtr Frame() const = 0;
  // Whether the camera follows the device by its own tracking; the gyroscope then waits for it to stop.
  virtual bool HasDeviceTracker() const = 0;
  virtual void StopDeviceTracker() = 0;
  // The device tracker, once there is one, reports itself ready some frames later; it is then started.
  virtual bool DeviceTrackerActive() const { return HasDeviceTracker(); }
  virtual void StartDeviceTracker() {}
  // Keeps the picture sharp as the distance changes; a camera without focus control ignores it.
  virtual void SetContinuousAutofocus() {}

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

// A camera whose pictures come from another thread: a device or a video file. It tracks nothing, so the gyroscope
// turns the scene over whatever it shows. Until its first picture, and after a failure, the drawn street shows.
class StreamingCamera : public ArCamera {
 public:
  void Start() override;
  void Stop() override;
  bool IsStarted() const override { return _started; }
  // One texture, refilled with the latest picture, so that what shows it need not be told again.
  engine::TexturePtr Frame() const override;
  bool HasDeviceTracker() const override { return false; }
  void StopDeviceTracker() override {}

 protected:
  virtual void StartFeed() = 0;
  virtual void StopFeed() = 0;
  // From any thread: the latest picture, RGBA.
  void Show(engine::TexturePtr picture);
  // From any thread: back to the drawn street.
  void ShowNothing();

 private:
  bool _started = false;
  mutable std::mutex _mutex;
  mutable engine::TexturePtr _arrived;
  mutable bool _cleared = false;
  // Frame() refreshes the shown texture from what arrived; it changes nothing a caller can see otherwise.
  mutable engine::TexturePtr _shown;
};

}  // namespace platform
