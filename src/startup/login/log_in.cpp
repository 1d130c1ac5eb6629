#include "startup/login/log_in.h"

#include "api/login.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void LogIn(const std::string& id, const std::string& passwordOrToken) {
  auto& api = GetApi<API::LoginProc>();
  api.RequestData().id = id;
  api.RequestData().passwd = passwordOrToken;
  api.Request();
}

}  // namespace Trovi
