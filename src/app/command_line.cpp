/*
 * Turns the program's arguments into a CommandLine in one pass from left to right, and holds the
 * help text. Parse sets the flags that take no value itself and asks ValueOf which field another
 * flag fills; both throw UsageError at the first mistake.
 */
#include "app/command_line.h"

namespace Trovi {
namespace {

// Gives a reference into line, so that the caller's assignment fills the field itself.
std::string& ValueOf(CommandLine& line, const std::string& flag) {
  if (flag == "--server") return line.server;
  if (flag == "--data-dir") return line.dataDir;
  if (flag == "--config") return line.config;
  if (flag == "--camera") return line.camera;
  throw UsageError("unknown argument " + flag);
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& arguments) {
  CommandLine line;
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--help" || argument == "-h") {
      line.help = true;
    } else if (argument == "--version") {
      line.version = true;
    } else {
      const size_t equals = argument.find('=');
      const std::string flag = argument.substr(0, equals);
      std::string& value = ValueOf(line, flag);
      const bool valueFollows = equals == std::string::npos && i + 1 < arguments.size();
      // The increment uses up the next argument, which the loop would otherwise read as a flag.
      // For a last "--config", flag.size() + 1 is 9 but the argument has 8 characters; the minimum
      // keeps substr from throwing and gives an empty value, refused below.
      value = valueFollows ? arguments[++i] : argument.substr(std::min(flag.size() + 1, argument.size()));
      if (value.empty() || value.starts_with("--")) throw UsageError(flag + " needs a value");
    }
  }
  return line;
}

std::string CommandLine::Usage() {
  return R"(Usage: trovi [OPTION]...
Walk your town, hunt monsters and collect coupons.

  --server URL     the base address of every built-in host (default: the configuration's)
  --data-dir DIR   where settings and caches are kept (default: trovi in your data folder)
  --config FILE    hosts, pass phrases and outside addresses (default: config/sandbox.json)
  --camera SOURCE  what the hunts show behind the monster: "device", "street" for the drawn street, or a video
                   file, which loops (default: the camera if there is one, else the drawn street)
  --help           show this and exit
  --version        show the version and exit

The mouse is your finger and Esc is the back key. TROVI_LOG=debug prints the whole log.
)";
}

}  // namespace Trovi
