#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace gallery {

struct Options {
  std::string shotFolder;  // empty for browsing
  bool check = false;      // open each entry headless, saving nothing
  std::string only;
  engine::Vector2 size;  // zero leaves it to the mode
  // One part of the entries, for opening them in several processes side by side: part `part` of `parts`, from 1.
  int part = 1;
  int parts = 1;
};

// The two modes. Each returns the program's exit code.
int Browse(const Options& options);
int SaveShots(const Options& options);
// Opens every entry with nothing drawn, and fails if any logs a fault.
int CheckEntries(const Options& options);

}  // namespace gallery
