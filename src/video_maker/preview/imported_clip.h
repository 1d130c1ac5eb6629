#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace Trovi {

// What the preview and the upload ask of the import popup: the gallery video that was picked, its size in pixels as
// the popup's player read it, and its trim window, in seconds. The import popup's component implements it.
class MakerImportedClip {
 public:
  virtual ~MakerImportedClip() = default;
  virtual std::string ImportedVideoPath() const = 0;
  virtual float TrimStartSeconds() const = 0;
  virtual float TrimEndSeconds() const = 0;
  virtual float TotalDurationSeconds() const = 0;
  virtual Vector2 VideoSizeInfo() const = 0;
};

}  // namespace Trovi
