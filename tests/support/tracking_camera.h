#pragma once

#include "platform/ar_camera.h"

namespace Trovi {

// A camera of its own tracking, whose tracker reports itself ready only when the test says so. It counts what the
// scene asks of the tracker and of the focus.
struct TrackingCamera final : platform::ArCamera {
  void Start() override {
    started = true;
    OnStarted();
  }
  void Stop() override { started = false; }
  bool IsStarted() const override { return started; }
  engine::TexturePtr Frame() const override { return nullptr; }
  bool HasDeviceTracker() const override { return true; }
  void StopDeviceTracker() override { ++trackerStops; }
  bool DeviceTrackerActive() const override { return trackerReady; }
  void StartDeviceTracker() override { ++trackerStarts; }
  void SetContinuousAutofocus() override { ++focusSettings; }

  bool started = false;
  bool trackerReady = false;
  int trackerStarts = 0;
  int trackerStops = 0;
  int focusSettings = 0;
};

}  // namespace Trovi
