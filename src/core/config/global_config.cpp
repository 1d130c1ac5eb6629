#include "core/config/global_config.h"

#include "core/singleton.h"
#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "platform/addresses.h"
#include "platform/application.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"

namespace Trovi {
namespace {

constexpr std::string_view s_saveServerListKey = "saveServerHostKey_new";
enum HostIndex { kLiveHost, kDevelopmentHost, kTestHost };

}  // namespace

Ref<GlobalConfig> GlobalConfig::GetInstance() { return RunLongComponent<GlobalConfig>("obj_GlobalConfig"); }

void GlobalConfig::Awake() {
  const Configuration& build = Use<Configuration>();
  s_realHostURL = build.Text("real_host_url");
  s_devURL = build.Text("dev_host_url");
  s_awsHostURL = build.Text("aws_host_url");
  SetInit();
}

// On each return to the app: the engine tells a regained focus only as the end of a pause.
void GlobalConfig::OnApplicationPause(bool paused) {
  if (!paused) ChkAbusingPosition();
}

std::string GlobalConfig::GetDataModuleURL() {
  if (s_dataLoadURL.empty()) UpdateHostListURL(GetSelectedHostListIndex());
  return s_dataLoadURL;
}

int GlobalConfig::GetSelectedHostListIndex() const { return GetEncryptPrefs(s_saveServerListKey, kLiveHost); }

void GlobalConfig::SetSelectedHostListIndex(int i_selectedHostListIndex) {
  SetEncryptPrefs(s_saveServerListKey, i_selectedHostListIndex);
  UpdateHostListURL(i_selectedHostListIndex);
}

void GlobalConfig::UpdateHostListURL(int i_selectedHostListIndex) {
  switch (i_selectedHostListIndex) {
    case kLiveHost:
    case kDevelopmentHost:
      s_hostURL = i_selectedHostListIndex == kLiveHost ? s_realHostURL : s_devURL;
      s_dataLoadURL = Format("{0}/api/qv_api.php", s_hostURL);
      break;
    case kTestHost:
      s_hostURL = s_awsHostURL;
      s_dataLoadURL = Format("{0}/temp/data/qv_api.php", s_hostURL);
      break;
  }
}

void GlobalConfig::ChkAbusingPosition() const {
  if (auto* check = TryUse<MockLocationCheck>(); check && b_chkAppVersionChk) check->areThereMockPermissionApps();
}

void GlobalConfig::LaunchAppSettingPanel() const {
  static constexpr int kNewTask = 0x10000000;
  try {
    Use<Application>().StartActivity({.action = "android.settings.APPLICATION_DETAILS_SETTINGS",
                                      .data = "package:" + Use<DeviceProfile>().packageName,
                                      .category = "android.intent.category.DEFAULT",
                                      .flags = kNewTask});
  } catch (const std::exception& error) {
    Log::Error(error.what());
  }
}

void GlobalConfig::ApplicationUpdateClick(std::string_view openURL) const {
  OpenURL(openURL);
  Use<Application>().Quit();
}

Routine GlobalConfig::ForceQuitAppWhenMousedown() {
  while (!Input::Primary().pressed) co_await NextFrame();
  Log::Info("Application force quit !");
  Use<Application>().Quit();
}

std::string GlobalConfig::LocalIPAddress() const { return LocalIPv4Address(); }

}  // namespace Trovi
