/*
 * Keeps three tables, filled before serving starts, and picks the function that answers a request.
 * Commands are found by exact code and the others by path prefix. Answer runs its function inside
 * a world transaction, while FetchResource gets no world and is called without the lock, so the
 * tables must not change by then.
 */
#include "server/routes.h"

#include <cstdio>

namespace sandbox {
namespace {

bool IsCommandEndpoint(const std::string& path) {
  return path == "/api/qv_api.php" || path == "/temp/data/qv_api.php" || path == "/api/upload.php";
}

}  // namespace

void Routes::ForAnyone(int code, Command command) { Add(code, {command, false}); }
void Routes::ForMembers(int code, Command command) { Add(code, {command, true}); }
// A prefix given twice replaces the earlier function, unlike a command code, which throws.
void Routes::AddAddress(std::string prefix, Address address) { _addresses[std::move(prefix)] = std::move(address); }
void Routes::AddResource(std::string prefix, Resource resource) { _resources[std::move(prefix)] = std::move(resource); }

void Routes::Add(int code, Entry entry) {
  // Pads the code to three digits: 7 becomes 1007, then "007", then "AI007". This holds for 0 to
  // 999.
  const std::string name = "AI" + std::to_string(1000 + code).substr(1);
  if (!_commands.emplace(name, entry).second) throw std::logic_error(name + " is registered twice");
}

Response Routes::Answer(World& world, const Request& request) const {
  Call call(world, request);
  if (IsCommandEndpoint(request.path)) {
    // Transact sits inside Reply, so a command's exception leaves the transaction first and only
    // then becomes an answer.
    return Reply([&] {
      Json reply;
      world.Transact([&] { reply = Run(call); });
      return reply;
    });
  }
  // The first match in map order wins, and "/a/" sorts before "/a/b/", so a shorter prefix hides a
  // longer one that begins with it.
  for (const auto& [prefix, address] : _addresses) {
    if (!request.path.starts_with(prefix)) continue;
    Response response;
    world.Transact([&] { response = address(call, request.path.substr(prefix.size())); });
    return response;
  }
  return NotFound();
}

std::optional<Response> Routes::FetchResource(const Request& request) const {
  for (const auto& [prefix, resource] : _resources) {
    if (request.path.starts_with(prefix)) return resource(request, request.path.substr(prefix.size()));
  }
  return std::nullopt;
}

Json Routes::Run(Call& call) const {
  const std::string& code = call.Text("api_code");
  const auto entry = _commands.find(code);
  if (entry == _commands.end()) throw Refusal{"unknown_command", "지원하지 않는 요청입니다. (" + code + ")"};
  // Comes before the command, so a request that Member() refuses by throwing never reaches it.
  if (entry->second.needs_session) call.Member();
  return entry->second.command(call);
}

std::string CommandCode(const Request& request) {
  return IsCommandEndpoint(request.path) ? request.Value("api_code") : "";
}

Response Reply(const std::function<Json()>& command) {
  Json reply = {{"result", "ok"}, {"result_text", ""}};
  try {
    // The command's fields overwrite the defaults, so it may set its own "result"; null leaves the
    // plain "ok".
    if (const Json fields = command(); !fields.is_null()) reply.update(fields);
  } catch (const Refusal& refusal) {
    reply = {{"result", refusal.result}, {"result_text", refusal.text}};
    reply.update(refusal.fields);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "a command failed: %s\n", error.what());
    reply = {{"result", "error"}, {"result_text", "요청을 처리하지 못했습니다. 잠시 후 다시 시도해 주세요."}};
  }
  return {.body = Dump(reply)};
}

}  // namespace sandbox
