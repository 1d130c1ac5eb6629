/*
 * Saves the screen to a temporary picture, has zbarimg read it, and returns what that prints
 * without its closing line breaks.
 */
#include "support/screen_barcode.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/qt/screen_reader.h"
#include "support/temp_folder.h"

namespace Trovi {

std::string BarcodeOnScreen() {
  // Lives to the end of the function, so the picture is there while zbarimg reads it.
  const platform::TempFolder folder;
  const std::string picture = folder / "screen.png";
  if (!engine::ScreenReader::SavePicture(picture)) throw std::runtime_error("the screen could not be saved");
  if (const char* keep = std::getenv("KEEP_SCREEN")) std::system(("cp " + picture + " " + keep).c_str());
  // The order counts: all symbologies go off first, then CODE_128 alone comes on.
  const std::string command = "zbarimg --quiet --raw -Sdisable -Scode128.enable " + picture + " 2>/dev/null";
  const std::unique_ptr<FILE, int (*)(FILE*)> output(popen(command.c_str(), "r"), pclose);
  std::string read;
  char line[128];
  while (output && fgets(line, sizeof line, output.get())) read += line;
  while (!read.empty() && (read.back() == '\n' || read.back() == '\r')) read.pop_back();
  return read;
}

}  // namespace Trovi
