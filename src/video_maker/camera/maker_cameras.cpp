/*
 * Decides which cameras the maker opens: those provided for the run, or else one desktop device
 * that faces away from the player. That device's texture shows the picture of the shared ArCamera
 * when it has one in memory, and otherwise copies a moving window out of a street panorama. Width
 * and Height go through Frame, so Frame keeps its result for the current frame count instead of
 * drawing again.
 */
#include "video_maker/camera/maker_cameras.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

// Seconds that the drawn street takes to pan once around.
constexpr double kStreetTurnSeconds = 40;
constexpr int kLongestSide = 960;

// The desktop phone's camera: the hunts' camera picture when it gives one in memory, else a window moving across the
// drawn street, so that a recording shows motion.
class DesktopCameraTexture final : public MakerCameraTexture {
 public:
  DesktopCameraTexture(std::string name, int width, int height) : _name(std::move(name)) {
    // Only ever shrinks, keeping the shape: 1920 by 1080 gives a scale of 0.5 and so 960 by 540.
    // The 1 inside the max avoids dividing by zero when both sides are zero.
    const float scale = std::min(1.f, static_cast<float>(kLongestSide) / std::max({width, height, 1}));
    _width = std::max(2, static_cast<int>(width * scale));
    _height = std::max(2, static_cast<int>(height * scale));
  }
  // A texture dropped while playing still gives back its Start on the ArCamera.
  ~DesktopCameraTexture() override { Stop(); }

  const std::string& DeviceName() const override { return _name; }
  void Play() override {
    // Repeated calls must not reach the ArCamera, so that each Start is matched by one Stop.
    if (_playing) return;
    _playing = true;
    if (ArCamera* camera = TryUse<ArCamera>()) camera->Start();
  }
  void Stop() override {
    if (!_playing) return;
    _playing = false;
    if (ArCamera* camera = TryUse<ArCamera>()) camera->Stop();
  }
  bool IsPlaying() const override { return _playing; }
  TexturePtr Frame() override {
    // Once stopped, the last picture stays available; before the first Play this is null.
    if (!_playing) return _frame;
    if (_drawnAt == Time::FrameCount() && _frame) return _frame;
    _drawnAt = Time::FrameCount();
    const ArCamera* camera = TryUse<ArCamera>();
    // A picture with a Card is passed over, because the composing code reads pixels from memory.
    if (TexturePtr live = camera ? camera->Frame() : nullptr; live && !live->Card()) return _frame = live;
    DrawStreet();
    return _frame;
  }
  int VideoRotationAngle() const override { return 0; }
  bool VideoVerticallyMirrored() const override { return false; }

 private:
  void DrawStreet() {
    if (!_street) _street = Resources::LoadTexture("art/scenes/street_panorama", _height / 1440.f);
    // A street smaller than the window would make the copy below read outside its pixels.
    // Returning here leaves the earlier frame, or null.
    if (!_street || _street->Width() < _width || _street->Height() < _height) return;
    if (!_frame || _frame->Width() != _width || _frame->Height() != _height) _frame = Texture::Create(_width, _height);
    const double turn = std::fmod(Time::UnscaledNow() / kStreetTurnSeconds, 1.0);
    const int streetWidth = _street->Width();
    const int left = static_cast<int>(turn * streetWidth);
    const int top = (_street->Height() - _height) / 2;
    const ByteView from = std::as_const(*_street).Pixels();
    const std::span<uint8_t> to = _frame->Pixels();
    for (int y = 0; y < _height; ++y) {
      const uint8_t* row = from.data() + static_cast<size_t>(top + y) * streetWidth * 4;
      uint8_t* out = to.data() + static_cast<size_t>(y) * _width * 4;
      // The panorama wraps around at its ends.
      const int first = std::min(_width, streetWidth - left);
      // With a street 4000 wide, left at 3500 and a window of 960, 500 pixels come from here and
      // the other 460 from the row's start. One wrap is enough, as the street is at least as wide
      // as the window.
      std::memcpy(out, row + static_cast<size_t>(left) * 4, static_cast<size_t>(first) * 4);
      if (first < _width)
        std::memcpy(out + static_cast<size_t>(first) * 4, row, static_cast<size_t>(_width - first) * 4);
    }
    _frame->Apply();
  }

  std::string _name;
  int _width;
  int _height;
  bool _playing = false;
  int64_t _drawnAt = -1;
  TexturePtr _street;
  TexturePtr _frame;
};

class DesktopCameras final : public MakerCameras {
 public:
  std::vector<MakerCameraDevice> Devices() override { return {{.name = "Desktop camera", .isFrontFacing = false}}; }
  std::unique_ptr<MakerCameraTexture> Open(const MakerCameraDevice& device, int width, int height) override {
    return std::make_unique<DesktopCameraTexture>(device.name, width, height);
  }
};

}  // namespace

MakerCameras& MakerCameras::Phone() {
  if (MakerCameras* provided = TryUse<MakerCameras>()) return *provided;
  return PerRun<DesktopCameras>();
}

}  // namespace Trovi
