#pragma once

#include <string>

namespace Trovi {

// What the preview and the upload ask of the import popup: the gallery video that was picked and its trim window, in
// seconds. The import popup's component implements it.
class MakerImportedClip {
 public:
  virtual ~MakerImportedClip() = default;
  virtual std::string ImportedVideoPath() const = 0;
  virtual float TrimStartSeconds() const = 0;
  virtual float TrimEndSeconds() const = 0;
  virtual float TotalDurationSeconds() const = 0;
};

}  // namespace Trovi
