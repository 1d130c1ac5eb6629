/*
 * Holds the content files, read on demand and cached, and one JSON state that Transact saves or
 * rolls back as a whole. The copy in _saved is what a change is compared with and undone to.
 * Cached content has the state's patches and days counted from the clock worked into it, which is
 * why Patch, Reset and SetClock drop it.
 */
#include "world/world.h"

#include <cstdio>
#include <ctime>

#include "base/calendar.h"
#include "base/files.h"
#include "base/refusal.h"
#include "base/text.h"

namespace sandbox {
namespace {

// Works down through nested arrays and objects and passes each string value to FillDays; object
// keys, numbers, booleans and nulls stay unchanged.
Json Dated(Json json, int64_t now) {
  if (json.is_string()) return FillDays(json.get<std::string>(), now);
  if (!json.is_structured()) return json;
  for (Json& value : json) value = Dated(std::move(value), now);
  return json;
}

}  // namespace

World::World(Settings settings)
    : _settings(std::move(settings)),
      _config(ReadJson(_settings.config_file)),
      _cipher(_config.at("request_pass_phrase").get<std::string>(), _config.at("request_iv")) {
  MakeOwnerOnlyFolder(_settings.data_folder);  // the members' uploads and the saved state live there
  // Load merges the saved file over this fresh state, so a field that an older save lacks keeps
  // its value from new_state.json.
  Reset();
  Load();
  _saved = _state;
}

std::string World::Url(const std::string& path) const {
  return path.starts_with('/') ? _settings.address + path : path;
}

Json World::ReadJson(const std::string& path) const {
  // The last argument makes a parse failure return a discarded value instead of throwing. A
  // missing file is parsed as empty text, so it ends in the same error below.
  Json json = Json::parse(ReplaceAll(ReadFile(path).value_or(""), "{server}", _settings.address), nullptr, false);
  if (json.is_discarded()) throw std::runtime_error(path + " is missing or is not JSON");
  return json;
}

const Json& World::Content(const std::string& name) {
  if (const auto known = _content.find(name); known != _content.end()) return known->second;
  Json content = Dated(ReadJson(_settings.content_folder + "/" + name + ".json"), Now());
  // Merged after the days are filled in, so strings from a patch go in as they stand.
  if (const Json& patches = _state["content"]; patches.contains(name)) content.merge_patch(patches[name]);
  // Adding other names to the map leaves this reference valid, but clearing the cache ends it.
  return _content[name] = std::move(content);
}

void World::Patch(const Json& merge_patch) {
  if (!merge_patch.is_object()) throw std::invalid_argument("a patch is a JSON object");
  // Merge patch rules apply: {"clock": {"frozen": true}} leaves "seconds" alone, a null removes
  // its key, and an array is replaced whole.
  _state.merge_patch(merge_patch);
  _content.clear();
}

void World::Reset() {
  _state = ReadJson(_settings.content_folder + "/new_state.json");
  _content.clear();
}

void World::Load() {
  const std::optional<std::string> text = ReadFile(StateFile());
  if (!text) return;
  if (const Json saved = Json::parse(*text, nullptr, false); saved.is_object()) {
    Patch(saved);
    return;
  }
  // Copied aside because the next Save overwrites the state file.
  const std::string aside = StateFile() + ".damaged";
  WriteFile(aside, *text, /*ownerOnly=*/true);
  std::fprintf(stderr, "the saved state is damaged; it is kept as %s and the server starts afresh\n", aside.c_str());
}

void World::Save() {
  WriteFile(StateFile(), Dump(_state), /*ownerOnly=*/true);  // it holds passwords and authenticator secrets
  _saved = _state;
}

// The state as saved is the state before the change, so only a change costs a copy, and a refusal the copy back.
void World::Transact(const std::function<void()>& change) {
  try {
    change();
  } catch (const Refusal& refusal) {
    // A refusal that stands keeps what the change did, so that is saved before the refusal is
    // thrown on to the caller.
    if (refusal.stands) {
      SaveIfChanged();
    } else {
      Undo();
    }
    throw;
  } catch (...) {
    Undo();
    throw;
  }
  SaveIfChanged();
}

void World::Undo() {
  // Compared before the state is put back, since afterwards the two are equal and stale content
  // would stay cached.
  if (_saved.value("content", Json()) != _state.value("content", Json())) _content.clear();
  _state = _saved;
}

void World::SaveIfChanged() {
  if (_state != _saved) Save();
}

int64_t World::NextNumber(const std::string& counter) { return Increase(_state["counters"][counter]); }

int64_t World::Now() const {
  const int64_t seconds = _state.at("clock").at("seconds");  // The moment itself when frozen, else an offset.
  return IsClockFrozen() ? seconds : std::time(nullptr) + seconds;
}

bool World::IsClockFrozen() const { return _state.at("clock").at("frozen"); }

void World::SetClock(int64_t moment, bool frozen) {
  // SetClock(1000, true) stores 1000 and Now keeps returning it; a running clock set an hour ahead
  // stores 3600, which Now adds to the system time.
  _state["clock"] = {{"seconds", frozen ? moment : moment - std::time(nullptr)}, {"frozen", frozen}};
  _content.clear();  // its days are counted from the clock
}

int64_t World::Roll(int64_t low, int64_t high) { return std::uniform_int_distribution<int64_t>(low, high)(_random); }

}  // namespace sandbox
