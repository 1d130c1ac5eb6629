#pragma once

#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {

// One screen, or one state of it, filled with sample data for ./dev gallery. A module.cpp adds its feature's entries.
struct GalleryEntry {
  std::string name;  // "core/notice": the folder, then the screen. It also names the screenshot.
  Action open;
  // What must be there before `open` is called.
  enum class Stage {
    Empty,     // an empty scene with a popup manager
    SignedIn,  // the same, with the tables loaded and the sandbox's member signed in
    Home,      // the main scene of that member
  } stage = Stage::Empty;
  double settleSeconds = 1;  // before the screenshot
  // How the gallery's own server answers the next request of a command, once the stage is there: with `reply` as it
  // stands, or only after `holdSeconds`. It shows a list empty, or loading. SERVER in a reply stands for the server's
  // address, as in the addresses of its pictures.
  struct Answer {
    std::string command;  // its code: "AI209"
    std::string reply;
    double holdSeconds = 0;
  };
  std::vector<Answer> answers;
};

void AddToGallery(GalleryEntry entry);
const std::vector<GalleryEntry>& GalleryEntries();

}  // namespace engine
