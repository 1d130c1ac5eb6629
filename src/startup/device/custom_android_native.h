#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/android_bridge.h"

namespace Trovi {

// The run's bridge to the app's Java plugins, on the object that they answer to. It looks for apps that can fake the
// location, quits when the server's block list names one, and reports the others; it also hands out the device's
// identifiers and starts the share plugin.
class CustomAndroidNative final : public Component {
 public:
  static Ref<CustomAndroidNative> GetInstance();

  void areThereMockPermissionApps();
  void areThereAutoClickPermissionApps();
  // The scans' answers: app names joined by commas, or nothing.
  void DetectAbusingPositionApp(const std::string& s_finded);
  void DetectAutoclickerApp(const std::string& s_finded);

  void LoadAbusingAppList(Callback<void(bool, const std::string&)> cb_func);
  bool IsExistAbusingApp(const std::vector<std::string>& appNames) const;
  void SendUsedAppInfo(const std::string& s_finded, bool b_usedAbusingApp);
  void CheckAbusingApp(const std::vector<std::string>& appList, const std::vector<std::string>& appList_autoClicker);

  // The telephony id, or the engine's device id when it cannot be had. Never logged: an identifier of the player's
  // phone does not belong in a log that anyone reading it can see.
  std::string GetDeviceIMEI(bool& permission);
  std::string GetDeviceMac();
  void ReqeustDeviceAdvertisingID(AndroidBridge::AdvertisingIdCallback callback);
  void OnClickShare();

 private:
  void Awake() override;
  void Judge(const std::string& s_finded);

  std::optional<std::vector<std::string>> a_abusingList;
  std::optional<std::vector<std::string>> a_autoClickerList;
  int i_loadAbusingListCnt = 0;
};

// Shares a text through the phone's share chooser.
namespace AndroidManager {
void LetsShare(const std::string& s_title, const std::string& s_msg);
}

bool IsAndroid();

}  // namespace Trovi
