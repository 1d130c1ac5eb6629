#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace Trovi {

// A camera of the phone as the maker lists it.
struct MakerCameraDevice {
  std::string name;
  bool isFrontFacing = false;
};

// One camera's live picture, as the sensor delivers it: perhaps turned, perhaps upside down.
class MakerCameraTexture {
 public:
  // A texture that has not started yet is this wide.
  static constexpr int kUnstartedSide = 16;

  virtual ~MakerCameraTexture() = default;
  virtual const std::string& DeviceName() const = 0;
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // The newest picture, RGBA in memory, refilled in place; null before the first. Main thread.
  virtual TexturePtr Frame() = 0;
  int Width() { return Frame() ? Frame()->Width() : kUnstartedSide; }
  int Height() { return Frame() ? Frame()->Height() : kUnstartedSide; }
  // Clockwise degrees that the picture must turn to stand upright: 0, 90, 180 or 270.
  virtual int VideoRotationAngle() const = 0;
  virtual bool VideoVerticallyMirrored() const = 0;

  enum class FlashMode { Off, Auto, On };
  virtual bool HasFlash() const { return false; }
  virtual void SetFlash(FlashMode) {}
  // Where the lens focuses, 0 to 1 across and up the picture; a camera with a fixed focus ignores it.
  virtual void SetFocusPoint(Vector2) {}
};

// The phone's cameras: `TryUse<MakerCameras>()`, or the desktop's when nothing is provided.
class MakerCameras {
 public:
  virtual ~MakerCameras() = default;
  // In the order the system lists them; empty while it lists none.
  virtual std::vector<MakerCameraDevice> Devices() = 0;
  // A texture of that device, asked for at that size.
  virtual std::unique_ptr<MakerCameraTexture> Open(const MakerCameraDevice& device, int width, int height) = 0;

  // The provided cameras, or the desktop phone's: its one camera (a device, a video file or the drawn street).
  static MakerCameras& Phone();
};

}  // namespace Trovi
