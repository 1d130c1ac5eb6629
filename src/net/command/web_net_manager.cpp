/*
 * Gathers command factories in a list kept for the run, then builds one object from each when the
 * registry awakes and files it under its type. Lookups hand out that same object, so a factory
 * added after Awake yields no command.
 */
#include "net/command/web_net_manager.h"

#include <stdexcept>

#include "engine/base/per_run.h"

namespace Trovi {
namespace {

struct Factories : std::vector<CommandFactory> {};

std::string NameOf(API_TYPE type) { return "Command " + WireCode(static_cast<int>(type)); }

}  // namespace

void AddCommandFactory(CommandFactory factory) { PerRun<Factories>().push_back(factory); }

void TroviWebNetManager::Awake() {
  MonoDontDestroySingleton::Awake();
  for (const CommandFactory make : PerRun<Factories>()) {
    std::unique_ptr<ApiDataBase> command = make();
    // Read before the move below, which leaves `command` null.
    const API_TYPE type = command->GetInfo().type;
    // The first command of a type stays; a later one is dropped.
    if (!_apiDic.emplace(type, std::move(command)).second) Log::Fault(NameOf(type) + " is registered twice");
  }
}

ApiDataBase* TroviWebNetManager::GetApi(API_TYPE type) {
  const auto found = _apiDic.find(type);
  return found == _apiDic.end() ? nullptr : found->second.get();
}

ApiDataBase& TroviWebNetManager::Require(API_TYPE type) {
  ApiDataBase* command = GetApi(type);
  if (!command) throw std::logic_error(NameOf(type) + " is not registered");
  return *command;
}

}  // namespace Trovi
