#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/gallery.h"

namespace gallery {

// The names that contain `part`, of this run's entries.
std::vector<std::string> EntryNames(const std::string& part);

// Prepares the stage of one entry, opens it and waits for it to settle, whatever scenes come and go.
class Exhibit : public engine::Component {
 public:
  static engine::Ref<Exhibit> Open(const std::string& name);

  bool IsSettling() const { return _settling.IsRunning(); }

  engine::Event<> OnOpened;

 private:
  engine::Routine Show(engine::GalleryEntry entry);

  engine::RoutineHandle _settling;
};

}  // namespace gallery
