#pragma once

namespace engine {

// Adds the pages that show every control of the kit.
void AddKitToGallery();

}  // namespace engine
