#pragma once

#include <functional>
#include <map>
#include <random>
#include <string>

#include "base/cipher.h"
#include "base/json.h"
#include "world/settings.h"

namespace sandbox {

// What the server knows: fixed content, the state that is saved between runs, its clock and its dice.
class World {
 public:
  explicit World(Settings settings);

  const Settings& Setup() const { return _settings; }
  const Json& Config() const { return _config; }
  const Cipher& RequestCipher() const { return _cipher; }
  // The full address of a path on this server; an empty path stays empty.
  std::string Url(const std::string& path) const;

  // data/NAME.json with "{server}" filled in, under the patch that the state holds at content/NAME.
  const Json& Content(const std::string& name);

  Json& State() { return _state; }
  void Patch(const Json& merge_patch);
  void Reset();
  // Writes the state.
  void Save();
  // Runs `change` on the state as last saved. A refusal that does not stand, or an error, leaves the state as it was,
  // and the state is written only when it changed, so a command that only reads costs no write.
  void Transact(const std::function<void()>& change);
  // 1, 2, 3... for each name.
  int64_t NextNumber(const std::string& counter);

  int64_t Now() const;
  bool IsClockFrozen() const;
  void SetClock(int64_t moment, bool frozen);

  // Both ends included.
  int64_t Roll(int64_t low, int64_t high);
  void SeedRandom(uint64_t seed) { _random.seed(seed); }

 private:
  std::string StateFile() const { return _settings.data_folder + "/state.json"; }
  Json ReadJson(const std::string& path) const;
  void Load();
  void Undo();
  void SaveIfChanged();

  Settings _settings;
  Json _config;
  Cipher _cipher;
  std::map<std::string, Json> _content;
  Json _state;
  Json _saved;  // as last written
  std::mt19937_64 _random{std::random_device()()};
};

}  // namespace sandbox
