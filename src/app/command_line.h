#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace Trovi {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What the program was started with. A flag that was not given is empty.
struct CommandLine {
  // Takes "--flag value" and "--flag=value". Throws UsageError.
  static CommandLine Parse(const std::vector<std::string>& arguments);
  static std::string Usage();

  std::string server;
  std::string dataDir;
  std::string config;
  std::string camera;
  bool help = false;
  bool version = false;
};

}  // namespace Trovi
