#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/base/json.h"

namespace platform {

// Its message is one line that a person can act on.
class ConfigurationError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The build's hosts, pass phrases and outside addresses: `Use<Configuration>().Text("contents_url")`.
class Configuration {
 public:
  // config/sandbox.json beside the program's own folder.
  static std::string DefaultPath();
  // Every "{server}" in the file becomes `server`, or the file's own "server" when that is empty. Throws
  // ConfigurationError when the file is unreadable or lacks what the app cannot start without.
  explicit Configuration(const std::string& path, std::string_view server = {});

  // These throw ConfigurationError when there is no such text.
  std::string Text(std::string_view key) const;
  std::string Link(std::string_view name) const;
  // For lists, groups and what may be left out.
  const engine::Json& Get(std::string_view key) const { return _values[key]; }

 private:
  std::string Required(const engine::Json& group, std::string_view key) const;
  void Validate() const;

  std::string _path;
  engine::Json _values;
};

}  // namespace platform
