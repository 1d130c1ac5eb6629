#pragma once

#include <string>

#include "engine/base/geometry.h"

namespace gallery {

// One of `count` parts of the entries: every count-th from the number-th (counted from 1) on.
struct Part {
  int number = 1;
  int count = 1;
};

struct Options {
  std::string shotFolder;  // empty for browsing
  bool check = false;      // open each entry headless, saving nothing
  std::string only;
  Part part;
  engine::Vector2 size;  // zero leaves it to the mode
};

// The two modes. Each returns the program's exit code.
int Browse(const Options& options);
int SaveShots(const Options& options);
// Opens every entry with nothing drawn, and fails if any logs a fault.
int CheckEntries(const Options& options);

}  // namespace gallery
