#include "member_folder.h"

#include <memory>

#include "engine/base/per_run.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"
#include "platform/settings.h"
#include "platform/storage.h"
#include "support/app/returning_member.h"
#include "support/app/sandbox.h"
#include "support/driver.h"

namespace bench {

void RememberReadyMember(Trovi::Sandbox& server, const std::string& folder) {
  const engine::Driver driver;
  engine::Provide(std::make_shared<platform::Configuration>(platform::Configuration::DefaultPath(), server.Url()));
  platform::ProvideStorage(folder);
  // The app reads its device id from here, and the server ties the login to it.
  const std::string deviceId = "0123456789abcdef0123456789abcdef";
  engine::Use<platform::Settings>().SetString("desktop.deviceId", deviceId);
  engine::Provide(std::make_shared<platform::DeviceProfile>(platform::DeviceProfile{.deviceId = deviceId}));
  Trovi::RememberMember(server, {});
}

}  // namespace bench
