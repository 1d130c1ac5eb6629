#pragma once

#include <memory>
#include <string>

#include "platform/configuration.h"

namespace platform {

struct DesktopOptions {
  std::string dataFolder;  // empty for the user's own data folder
  std::string appVersion;
  std::string camera;  // as InstallDesktopCamera takes it
};

class Application;

// Quits the app; a started activity goes to the outbox, and a shared text also shows as a head-up toast.
std::shared_ptr<Application> MakeDesktopApplication();

// Provides every phone service for this run, as a desktop can. Throws FileError when the data folder is unusable.
void ProvideDesktopServices(Configuration configuration, const DesktopOptions& options);

}  // namespace platform
