#include "server/sandbox.h"

#include <algorithm>

#include "base/cipher.h"
#include "commands/families.h"
#include "commands/product_matching.h"
#include "server/control.h"
#include "server/store_side.h"
#include "world/members.h"

namespace sandbox {
namespace {

// No command takes more fields than this, nor a text value longer: an upload's form has a dozen, and its clip and
// thumbnail are files, which the body's own limit bounds.
constexpr size_t kMostFields = 100;
constexpr size_t kLongestValue = 64 << 10;

bool IsOversized(const Request& request) {
  return request.fields.size() > kMostFields || std::ranges::any_of(request.fields, [](const Field& field) {
           return field.file_name.empty() && field.value.size() > kLongestValue;
         });
}

}  // namespace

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
  if (request.path.starts_with(Control::kPrefix)) {
    if (request.Header("X-Control-Token") != _controlToken) return {.status = 403, .body = R"({"error": "forbidden"})"};
    const std::lock_guard lock(_mutex);
    Response response;
    _world.Transact([&] { response = Control(_world, _faults, _log).Answer(request); });
    return response;
  }
  if (request.path.starts_with(StoreSide::kPrefix)) {
    const std::lock_guard lock(_mutex);
    Response response;
    _world.Transact([&] { response = StoreSide(_world).Answer(request); });
    return response;
  }
  if (IsOversized(request)) {
    return {.status = 413, .body = Dump({{"result", "bad_request"}, {"result_text", "요청이 너무 큽니다."}})};
  }
  // The app polls for push messages all the time; that would flood the log and use up the faults.
  const bool is_poll = request.path == "/push";
  // Deciphered before the lock, which the other requests wait for.
  RequestLog::Entry entry = is_poll ? RequestLog::Entry() : RequestLog::Describe(request, _world.RequestCipher());
  std::unique_lock lock(_mutex);
  const std::optional<Fault> fault = is_poll ? std::nullopt : _faults.Take(request);
  const int64_t number = is_poll ? 0 : _log.Add(std::move(entry), fault ? fault->Kind() : "");
  lock.unlock();

  Response response = fault ? fault->Apply([&] { return Serve(request); }) : Serve(request);
  lock.lock();
  _log.Finish(number, response);
  return response;
}

Response Sandbox::Serve(const Request& request) {
  if (std::optional<Response> resource = _routes.FetchResource(request)) return std::move(*resource);
  const PicturesSeen seen(_world, request);  // before the lock, which the other requests wait for
  const std::lock_guard lock(_mutex);
  return _routes.Answer(_world, request);
}

}  // namespace sandbox
