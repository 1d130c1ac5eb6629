#include "app/wiring.h"

#include "api/families.h"
#include "api/net_senders.h"
#include "core/module.h"
#include "engine/base/per_run.h"
#include "net/module.h"

namespace Trovi {
namespace {

template <class Interface, class Implementation>
void Connect() {
  Provide<Interface>(std::make_shared<Implementation>());
}

}  // namespace

void ConnectApp() {
  RegisterCoreModule();
  RegisterNetModule();
  API::RegisterAllCommands();

  Connect<AppLogSender, API::SaveAppLogSender>();
  Connect<LogOutSender, API::LogOutProcSender>();
}

}  // namespace Trovi
