/*
 * Finds gallery entries by name and plays one as a component that outlives scene changes. Open
 * starts the Show routine and hands back the exhibit, whose settling lasts until that routine
 * ends.
 */
#include "exhibit.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/text.h"
#include "stages.h"

namespace gallery {

using namespace engine;

std::vector<std::string> EntryNames(const std::string& part) {
  std::vector<std::string> names;
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (Contains(entry.name, part)) names.push_back(entry.name);
  }
  return names;
}

Ref<Exhibit> Exhibit::Open(const std::string& name) {
  const auto entry = std::ranges::find(GalleryEntries(), name, &GalleryEntry::name);
  if (entry == GalleryEntries().end()) throw std::runtime_error("The gallery has no entry " + name);
  const Ref<Exhibit> exhibit = SceneObject::Create("Exhibit")->AddComponent<Exhibit>();
  exhibit->Object()->KeepAcrossScenes();
  exhibit->_settling = exhibit->StartRoutine(exhibit->Show(*entry));
  return exhibit;
}

// The entry is taken by value, so the routine holds its own copy across its waits.
Routine Exhibit::Show(GalleryEntry entry) {
  // Waiting a frame lets Open's caller add its OnOpened listener first.
  co_await NextFrame();
  co_await PrepareStage(entry.stage);
  SetAnswers(entry.answers);
  entry.open();
  OnOpened();
  co_await RealSeconds(entry.settleSeconds);
}

}  // namespace gallery
