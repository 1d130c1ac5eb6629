#pragma once

#include <string>
#include <string_view>

#include "platform/value_file.h"

namespace platform {

// The phone's key/value store: `Use<Settings>()`. A change is on the disk when its call returns. A missing value, or
// text where a number is asked for and the reverse, gives the fallback. Secrets go to Credentials instead.
class Settings {
 public:
  explicit Settings(const std::string& folder) : _file(folder + "/settings.json") {}

  bool HasKey(std::string_view name) const { return !_file.Get(name).IsNull(); }

  int GetInt(std::string_view name, int fallback = 0) const {
    return _file.Get(name).IsNumber() ? _file.Get(name).AsInt(fallback) : fallback;
  }
  float GetFloat(std::string_view name, float fallback = 0) const {
    return _file.Get(name).IsNumber() ? _file.Get(name).AsFloat(fallback) : fallback;
  }
  std::string GetString(std::string_view name, std::string_view fallback = {}) const {
    return _file.Get(name).IsString() ? _file.Get(name).AsString() : std::string(fallback);
  }

  void SetInt(std::string_view name, int value) { _file.Set(name, value); }
  void SetFloat(std::string_view name, float value) { _file.Set(name, value); }
  void SetString(std::string_view name, std::string_view value) { _file.Set(name, value); }

 private:
  ValueFile _file;
};

}  // namespace platform
