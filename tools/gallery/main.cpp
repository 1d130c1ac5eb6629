/*
 * Turns the command line into gallery options and runs one of three modes: checking, saving shots
 * or browsing. The mode's result becomes the exit code, while a bad flag or any other standard
 * exception ends as a message on stderr and exit code 2.
 */
#include <cstdio>
#include <span>
#include <stdexcept>

#include "options.h"

namespace {

constexpr const char* kUsage = R"(trovi-gallery [--shots DIR | --check] [--only TEXT] [--part N/M] [--size WxH]
  --shots DIR   save every entry as a PNG there instead of browsing; fails if any logs a fault
  --check       open every entry with nothing drawn and no display; fails if any logs a fault
  --only TEXT   only the entries whose name contains this
  --part N/M    only every M-th entry from the N-th on, so that M checks share the entries side by side
  --size WxH    the window, in pixels
)";

// The trailing %c catches leftovers: "450x900" converts two fields and passes, "450x900px"
// converts three and is refused. Each side has at most four characters, so "45000x900" stops at
// the fifth digit, where an "x" is due.
engine::Vector2 ParseSize(const std::string& text) {
  int width = 0, height = 0;
  char rest = 0;
  if (std::sscanf(text.c_str(), "%4dx%4d%c", &width, &height, &rest) != 2 || width < 1 || height < 1) {
    throw std::runtime_error("--size takes pixels such as 450x900, not " + text);
  }
  return {width, height};
}

gallery::Part ParsePart(const std::string& text) {
  int number = 0, parts = 0;
  char rest = 0;
  // Parts count from 1, so "1/8" to "8/8" pass, while "0/8" and "9/8" are refused.
  if (std::sscanf(text.c_str(), "%3d/%3d%c", &number, &parts, &rest) != 2 || parts < 1 || number < 1 ||
      number > parts) {
    throw std::runtime_error("--part takes a part and a count such as 2/8, not " + text);
  }
  return {number, parts};
}

int Run(std::span<char*> arguments) {
  gallery::Options options;
  for (size_t i = 1; i < arguments.size(); ++i) {
    const std::string flag = arguments[i];
    // Steps the loop's own index, so the value is not read as a flag next. Call it once per flag
    // that takes a value.
    const auto value = [&]() -> std::string {
      if (++i == arguments.size()) throw std::runtime_error(flag + " needs a value");
      return arguments[i];
    };
    if (flag == "--shots") {
      options.shotFolder = value();
    } else if (flag == "--check") {
      options.check = true;
    } else if (flag == "--only") {
      options.only = value();
    } else if (flag == "--part") {
      options.part = ParsePart(value());
    } else if (flag == "--size") {
      options.size = ParseSize(value());
    } else if (flag == "--help") {
      // The comparison gives 0 when the text was written and 1 when it failed. Flags after --help
      // are not looked at.
      return std::fputs(kUsage, stdout) < 0;
    } else {
      throw std::runtime_error("Unknown flag " + flag + "; see --help");
    }
  }
  // With both --check and --shots given, the check wins and the folder does not choose the mode.
  if (options.check) return gallery::CheckEntries(options);
  return options.shotFolder.empty() ? gallery::Browse(options) : gallery::SaveShots(options);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return Run({argv, argv + argc});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "trovi-gallery: %s\n", error.what());
    return 2;
  }
}
