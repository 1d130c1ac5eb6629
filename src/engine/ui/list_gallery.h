#pragma once

namespace engine {

// Adds the pages that show pictures, scrolling and a very long list.
void AddListsToGallery();

}  // namespace engine
