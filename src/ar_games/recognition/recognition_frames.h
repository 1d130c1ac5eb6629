#pragma once

#include <optional>
#include <string>

#include "engine/scene/texture.h"
#include "engine/vision/placed_picture.h"
#include "platform/prelude.h"

namespace Trovi {

// What the recognition scene looks at: the camera's live frame (a device or a media file), or else the drawn street
// as a 640 × 480 frame, which can hold a product's picture up to the camera.
class RecognitionFrames {
 public:
  static constexpr int WIDTH = 640;
  static constexpr int HEIGHT = 480;

  // A product picture held before the drawn street: its picture name in the store data set, and how it stands.
  struct HeldPicture {
    std::string picture;
    PicturePlacement placement{.centre = {WIDTH / 2.f, HEIGHT / 2.f}, .scale = 0.6f};

    // The same picture standing the same way.
    bool operator==(const HeldPicture& other) const;
  };
  static std::optional<HeldPicture>& Held();
  // The desktop's way to hold a product up to the drawn street, one step a press: straight up, then turned 30 degrees
  // with a third covered, then put away. Another picture starts again straight up.
  static void HoldNext(const std::string& picture);

  // The frame to match now; null when there is nothing to look at.
  TexturePtr Next();

 private:
  TexturePtr DrawnStreet();

  TexturePtr _street;
  TexturePtr _composed;
  std::optional<HeldPicture> _composedFor;
  bool _composedOnce = false;
};

}  // namespace Trovi
