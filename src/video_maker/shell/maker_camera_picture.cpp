/*
 * Shows and hides the camera picture's object and supplies the frames to record, falling back to a
 * drawn image when the camera gives none.
 */
#include "video_maker/shell/maker_camera_picture.h"

#include "engine/base/per_run.h"
#include "engine/media/recorder.h"
#include "engine/scene/resources.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

constexpr const char* kDrawnStreet = "art/scenes/street_panorama";

// The camera's latest frame, or the drawn street while there is none.
class CameraOrStreet final : public engine::FrameSource {
 public:
  TexturePtr CurrentFrame() override {
    const platform::ArCamera* camera = TryUse<platform::ArCamera>();
    // Asked anew on each call, so the source moves between street and live picture as frames come
    // and go.
    if (TexturePtr live = camera ? camera->Frame() : nullptr) return live;
    // Loaded at first need and then kept; a null result is tried again on the next call.
    if (!_street) _street = Resources::LoadTexture(kDrawnStreet);
    return _street;
  }

 private:
  TexturePtr _street;
};

}  // namespace

void MakerCameraPicture::SetVisibleWebcam(bool visible) { Object()->SetActive(visible); }

bool MakerCameraPicture::IsVisible() const { return Object()->ActiveSelf(); }

std::shared_ptr<FrameSource> MakerCameraPicture::RecordedPicture() {
  // Made once, so repeated calls share one source and its loaded street.
  if (!_picture) _picture = std::make_shared<CameraOrStreet>();
  return _picture;
}

}  // namespace Trovi
