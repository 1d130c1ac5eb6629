/*
 * Keeps the gallery's entries in one list per run, in the order they were added.
 */
#include "engine/scene/gallery.h"

#include "engine/base/per_run.h"

namespace engine {
namespace {

struct Gallery {
  std::vector<GalleryEntry> entries;
};

}  // namespace

void AddToGallery(GalleryEntry entry) { PerRun<Gallery>().entries.push_back(std::move(entry)); }

const std::vector<GalleryEntry>& GalleryEntries() { return PerRun<Gallery>().entries; }

}  // namespace engine
