#pragma once

#include <map>
#include <memory>

#include "core/singleton.h"
#include "net/command/api_data_base.h"

namespace Trovi {

using CommandFactory = std::unique_ptr<ApiDataBase> (*)();
// For RegisterCommands. All commands are registered before the registry is first used.
void AddCommandFactory(CommandFactory factory);

// The registry of server commands: one object for each, kept for the whole run.
//
//   auto& api = TroviWebNetManager::Instance()->GetApi<API::GetNotificationList>();
//   api.RequestData().limit = 20;
//   api.CompleteMsg = {this, &NewsList::Fill};
//   api.Request();
class TroviWebNetManager final : public MonoDontDestroySingleton<TroviWebNetManager> {
 public:
  using API_TYPE = Trovi::API_TYPE;

  // Throws when the command was never registered.
  template <class T>
  T& GetApi() {
    return static_cast<T&>(Require(T::kInfo.type));
  }
  // Null for a value that has no command.
  ApiDataBase* GetApi(API_TYPE type);
  size_t Count() const { return _apiDic.size(); }

 protected:
  void Awake() override;

 private:
  ApiDataBase& Require(API_TYPE type);

  std::map<API_TYPE, std::unique_ptr<ApiDataBase>> _apiDic;
};

// Short for TroviWebNetManager::Instance()->GetApi<T>().
template <class T>
T& GetApi() {
  return TroviWebNetManager::Instance()->GetApi<T>();
}

}  // namespace Trovi
