#include "stages.h"

#include <stdexcept>

namespace gallery {

void RegisterModules() {}

engine::Routine PrepareStage(engine::GalleryEntry::Stage stage) {
  if (stage != engine::GalleryEntry::Stage::Empty) throw std::runtime_error("The gallery cannot sign a member in yet");
  co_return;
}

}  // namespace gallery
