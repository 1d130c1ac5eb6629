#pragma once

#include "server/faults.h"
#include "server/http.h"
#include "server/request_log.h"
#include "world/world.h"

namespace sandbox {

// The addresses under /control/, through which tests steer and watch the server. README.md describes them.
class Control {
 public:
  static constexpr std::string_view kPrefix = "/control/";

  Control(World& world, Faults& faults, RequestLog& log) : _world(world), _faults(faults), _log(log) {}

  Response Answer(const Request& request);

 private:
  std::optional<Json> Read(const std::string& name, const Request& request);
  std::optional<Json> Change(const std::string& name, const Json& body);
  std::optional<Json> Clear(const std::string& name);

  Json MoveClock(const Json& body);
  Json SeedMember(Json fields);
  Json Sessions(const Json& body);
  Json Deposit(const Json& body);
  Json RegisterOtpNow(const Json& body);
  // The member that "id" names; the ready member without one.
  Json& NamedMember(const std::string& id);

  World& _world;
  Faults& _faults;
  RequestLog& _log;
};

}  // namespace sandbox
