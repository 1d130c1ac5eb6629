#include "platform/value_file.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "platform/ciphers.h"
#include "platform/files.h"

namespace platform {

using namespace engine;

ValueFile::ValueFile(std::string path, Bytes key) : _path(std::move(path)), _key(std::move(key)) {
  if (!Files::Exists(_path)) return;
  try {
    Load();
  } catch (const std::runtime_error& error) {
    Log::Error(Format("{0} is damaged, so defaults are used: {1}", _path, error.what()));
    try {
      Files::PutAside(_path);
    } catch (const FileError& aside) {
      Log::Error(aside.what());
    }
  }
}

void ValueFile::Set(std::string_view name, Json value) {
  if (_saved && _values[name] == value) return;
  if (value.IsNull()) {
    _values.Erase(name);
  } else {
    _values.Set(name, std::move(value));
  }
  Save();
}

void ValueFile::Load() {
  const Bytes stored = Files::Read(_path);
  Json values = Json::Parse(ToText(_key.empty() ? stored : Unseal(stored, _key)));
  if (!values.IsObject()) throw JsonError("Not a JSON object");
  _values = std::move(values);
}

void ValueFile::Save() {
  const Bytes plain = ToBytes(_values.Dump());
  try {
    Files::Write(_path, _key.empty() ? plain : Seal(plain, _key));
    _saved = true;
  } catch (const FileError& error) {
    Log::Error(error.what());
    _saved = false;
  }
}

}  // namespace platform
