#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/base/json.h"

namespace platform {

// Named values in one owner-only file, which every change replaces atomically. A damaged file is logged, set aside as
// <path>.damaged and read as empty. A failed write is logged, and the value holds for this run.
class ValueFile {
 public:
  // With a key, the file is sealed under it.
  explicit ValueFile(std::string path, engine::Bytes key = {});

  const engine::Json& Get(std::string_view name) const { return _values[name]; }
  // Null removes the value.
  void Set(std::string_view name, engine::Json value);

 private:
  void Load();
  void Save();

  std::string _path;
  engine::Bytes _key;
  engine::Json _values = engine::Json::Object();
  bool _saved = true;
};

}  // namespace platform
