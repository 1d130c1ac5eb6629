#pragma once

#include <mutex>

#include "server/faults.h"
#include "server/request_log.h"
#include "server/routes.h"
#include "world/world.h"

namespace sandbox {

// The whole server but for its socket.
class Sandbox {
 public:
  explicit Sandbox(Settings settings);

  // The id and first password of the ready member.
  std::string ReadyLogin() const;
  // What a request to the control address carries in its "X-Control-Token" header, drawn anew at each start.
  const std::string& ControlToken() const { return _controlToken; }

  // May be called from any thread.
  Response Handle(const Request& request);

 private:
  Response Serve(const Request& request);

  const std::string _controlToken;
  std::mutex _mutex;  // Guards the world, the faults and the log.
  World _world;
  Faults _faults;
  RequestLog _log;
  Routes _routes;
};

}  // namespace sandbox
