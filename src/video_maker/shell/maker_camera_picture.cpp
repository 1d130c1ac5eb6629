#include "video_maker/shell/maker_camera_picture.h"

namespace Trovi {

void MakerCameraPicture::SetVisibleWebcam(bool visible) { Object()->SetActive(visible); }

bool MakerCameraPicture::IsVisible() const { return Object()->ActiveSelf(); }

}  // namespace Trovi
