/*
 * Picks the frame to search: a live camera frame that is no card, or else the street panorama with
 * the held picture placed on it. What is held sits in one slot per run, which each instance
 * compares with its last composition, so a change shows at the next call without a notice.
 */
#include "ar_games/recognition/recognition_frames.h"

#include "ar_games/recognition/store_data_set.h"
#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "platform/ar_camera.h"

namespace Trovi {
bool RecognitionFrames::HeldPicture::operator==(const HeldPicture& other) const {
  const PicturePlacement &p = placement, &q = other.placement;
  return picture == other.picture && p.centre == q.centre && p.scale == q.scale && p.degrees == q.degrees &&
         p.covered == q.covered;
}

std::optional<RecognitionFrames::HeldPicture>& RecognitionFrames::Held() {
  return PerRun<std::optional<HeldPicture>>();
}

void RecognitionFrames::HoldNext(const std::string& picture) {
  std::optional<HeldPicture>& held = Held();
  const HeldPicture straight{picture};
  HeldPicture turned = straight;
  turned.placement.degrees = 30;
  turned.placement.covered = 1 / 3.f;
  if (!held || held->picture != picture) {
    held = straight;
  } else if (*held == straight) {
    held = turned;
  } else {
    // Reached from any pose but straight up, so one written directly into Held is put away too.
    held.reset();
  }
}

TexturePtr RecognitionFrames::Next() {
  const platform::ArCamera* camera = TryUse<platform::ArCamera>();
  if (camera) {
    if (TexturePtr live = camera->Frame(); live && !live->Card()) return live;
  }
  return DrawnStreet();
}

// The street is drawn again only when what it holds changes.
TexturePtr RecognitionFrames::DrawnStreet() {
  // An empty hold equals the initial _composedFor, so without the flag the first call would return
  // a null frame.
  if (_composedOnce && _composedFor == Held()) return _composed;
  if (!_street) {
    const TexturePtr panorama = Resources::LoadTexture("art/scenes/street_panorama");
    _street = panorama ? panorama->Resized(WIDTH, HEIGHT) : Texture::Create(WIDTH, HEIGHT);
  }
  _composed = _street->Resized(WIDTH, HEIGHT);
  _composedFor = Held();
  _composedOnce = true;
  if (!_composedFor) return _composed;
  const std::optional<Bytes> file = Resources::LoadBytes(StoreDataSet::IconPath(_composedFor->picture));
  // A file that is missing or does not decode leaves the bare street, and it is not tried again
  // until the hold changes.
  if (const TexturePtr picture = file ? Texture::Decode(*file) : nullptr) {
    PlacePicture(*_composed, *picture, _composedFor->placement);
  }
  return _composed;
}

}  // namespace Trovi
