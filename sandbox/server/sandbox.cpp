#include "server/sandbox.h"

#include "base/cipher.h"
#include "commands/families.h"
#include "server/control.h"
#include "server/store_side.h"
#include "world/members.h"

namespace sandbox {

Sandbox::Sandbox(Settings settings) : _controlToken(RandomHex(16)), _world(std::move(settings)) {
  AddAllFamilies(_routes, _world.Setup());
  if (_world.State().at("members").empty()) AddReadyMember(_world);
  _world.Save();
}

std::string Sandbox::ReadyLogin() const {
  const Json& login = _world.Config().at("ready_member");
  return login.at("id").get<std::string>() + " / " + login.at("password").get<std::string>();
}

Response Sandbox::Handle(const Request& request) {
  std::unique_lock lock(_mutex);
  if (request.path.starts_with(Control::kPrefix)) {
    if (request.Header("X-Control-Token") != _controlToken) return {.status = 403, .body = R"({"error": "forbidden"})"};
    Response response;
    _world.Transact([&] { response = Control(_world, _faults, _log).Answer(request); });
    return response;
  }
  if (request.path.starts_with(StoreSide::kPrefix)) {
    Response response;
    _world.Transact([&] { response = StoreSide(_world).Answer(request); });
    return response;
  }
  // The app polls for push messages all the time; that would flood the log and use up the faults.
  const bool is_poll = request.path == "/push";
  const std::optional<Fault> fault = is_poll ? std::nullopt : _faults.Take(request);
  const int64_t number = is_poll ? 0 : _log.Add(request, _world.RequestCipher(), fault ? fault->Kind() : "");
  lock.unlock();

  Response response = fault ? fault->Apply([&] { return Serve(request); }) : Serve(request);
  lock.lock();
  _log.Finish(number, response);
  return response;
}

Response Sandbox::Serve(const Request& request) {
  if (std::optional<Response> resource = _routes.FetchResource(request)) return std::move(*resource);
  const std::lock_guard lock(_mutex);
  return _routes.Answer(_world, request);
}

}  // namespace sandbox
