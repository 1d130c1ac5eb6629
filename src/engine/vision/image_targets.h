#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/geometry.h"
#include "engine/scene/texture.h"

namespace engine {

// Pictures to find in camera frames, such as the stores' products: each target is a picture's corner features
// (ORB) and their descriptors, matched in a frame and placed by the homography that most matches agree on.
// A set is made from pictures once, kept as a data set file, and loaded from it. Any thread may use one set, but only
// one at a time.
class ImageTargetSet {
 public:
  // A target seen in a frame: its corners in the frame's pixels (the picture's top left first, then clockwise, y
  // down), and how many matches agree on them.
  struct Found {
    std::string name;
    std::array<Vector2, 4> corners;
    int inliers = 0;
  };

  ImageTargetSet();
  ImageTargetSet(ImageTargetSet&&) noexcept;
  ImageTargetSet& operator=(ImageTargetSet&&) noexcept;
  ~ImageTargetSet();

  // False, with nothing added, when the picture has too few features to be found again.
  bool Add(std::string name, const Texture& picture);
  size_t Count() const;
  std::vector<std::string> Names() const;

  // The target that most matches agree on in the frame, when enough do and its corners make a sane picture.
  std::optional<Found> Match(const Texture& frame) const;

  // The data set file: its features and names, with a check over them all.
  Bytes Save() const;
  // Null for a file that is not one, is cut short or fails its check.
  static std::optional<ImageTargetSet> Load(ByteView file);

 private:
  struct Target;
  std::vector<std::unique_ptr<Target>> _targets;
};

// Where a target found in a frame stands before the camera: its centre and turn in the camera's space (x right, y up,
// z ahead), for a picture `width` long in the world, seen by a camera with this vertical field of view in degrees.
Pose TargetPose(const ImageTargetSet::Found& found, float pictureAspect, float width, Vector2 frameSize,
                float verticalFieldOfView);

}  // namespace engine
