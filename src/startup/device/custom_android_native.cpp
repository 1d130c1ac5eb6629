#include "startup/device/custom_android_native.h"

#include <algorithm>

#include "api/system.h"
#include "core/overlay/message_box.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "net/command/web_net_manager.h"
#include "net/data_module/data_module.h"
#include "platform/application.h"
#include "platform/device_profile.h"
#include "platform/permissions.h"

namespace Trovi {
namespace {

constexpr char kAntiCheatClass[] = "com.velkor.androidplugin.anticheat.MyPluginActivity";
constexpr char kShareClass[] = "com.Velkor.TroviNative.SharePlugin";
constexpr int kLoadAttempts = 3;

std::vector<std::string> SplitAtCommas(const std::string& text) {
  std::vector<std::string> names;
  for (size_t start = 0; start <= text.size();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    names.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return names;
}

bool IsIPhone() { return Use<DeviceProfile>().platformName == "IPhonePlayer"; }

void Scan(const char* method) {
  if (!IsAndroid()) return;
  try {
    Use<AndroidBridge>().CallStatic(kAntiCheatClass, method, Json::Array({AndroidBridge::kApplicationContext}));
  } catch (const std::exception& error) {
    // A C++ exception carries no stack trace; its message is all there is to log.
    Log::Error(std::string("The app scan could not start: ") + error.what());
  }
}

}  // namespace

bool IsAndroid() { return Use<DeviceProfile>().platformName == "Android"; }

Ref<CustomAndroidNative> CustomAndroidNative::GetInstance() {
  return RunLongComponent<CustomAndroidNative>(AndroidBridge::kBridgeObject);
}

void CustomAndroidNative::Awake() {
  const auto receive = [this](std::string_view method, void (CustomAndroidNative::*handler)(const std::string&)) {
    AndroidBridge::Receive(AndroidBridge::kBridgeObject, method, {this, handler});
  };
  receive("DetectAbusingPositionApp", &CustomAndroidNative::DetectAbusingPositionApp);
  receive("DetectAutoclickerApp", &CustomAndroidNative::DetectAutoclickerApp);
  for (const std::string_view logged : {"OnRecieveIsMockMessageFromAndroid", "OnRecieveShareMessage"}) {
    AndroidBridge::Receive(AndroidBridge::kBridgeObject, logged,
                           {this, [](const std::string& text) { Log::Info("Plugin: " + text); }});
  }
}

void CustomAndroidNative::areThereMockPermissionApps() { Scan("areThereMockPermissionAppsNew"); }
void CustomAndroidNative::areThereAutoClickPermissionApps() { Scan("areThereAutoClickerPermissionApps"); }

void CustomAndroidNative::DetectAbusingPositionApp(const std::string& s_finded) {
  Log::Info(Format("DetectAbusingPositionApp : {0}", s_finded));
  if (!s_finded.empty()) Judge(s_finded);
}

// Judged against the location block list too: the server sends no list of auto-clickers that is read.
void CustomAndroidNative::DetectAutoclickerApp(const std::string& s_finded) { DetectAbusingPositionApp(s_finded); }

void CustomAndroidNative::Judge(const std::string& s_finded) {
  try {
    const std::vector<std::string> names = SplitAtCommas(s_finded);
    if (!a_abusingList) {
      i_loadAbusingListCnt = 0;
      return LoadAbusingAppList({this, [this, s_finded](bool success, const std::string&) {
                                   if (success) DetectAbusingPositionApp(s_finded);
                                 }});
    }
    Log::Warning("Exist abusing apps");
    if (!IsExistAbusingApp(names)) return SendUsedAppInfo(s_finded, false);
    QuarnoMessageBox_new::GetInstance()->Show(
        "위치조작 툴이 감지 되었습니다 ! 앱을 종료 합니다",
        {.a_callbacks = {[] { Use<Application>().Quit(); }}, .b_cancelableEscapeKey = false});
  } catch (const std::exception& error) {
    Log::Error(Format("=== CustomAndroidNative>DetectAbusingPositionApp exception :{0}", error.what()));
  }
}

void CustomAndroidNative::LoadAbusingAppList(Callback<void(bool, const std::string&)> cb_func) {
  ++i_loadAbusingListCnt;
  a_abusingList.emplace();
  const auto loaded = [this, cb_func](bool success, const Json& answer, const std::string& text) {
    if (!success) {
      if (i_loadAbusingListCnt < kLoadAttempts) LoadAbusingAppList(cb_func);
      return;
    }
    for (const Json& name : answer["app_list"].Items()) a_abusingList->push_back(name.AsString());
    cb_func(true, text);
  };
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::REJECT_APP_LIST, {}, {this, loaded}, {.showLabel = true});
}

bool CustomAndroidNative::IsExistAbusingApp(const std::vector<std::string>& appNames) const {
  return a_abusingList && std::ranges::any_of(appNames, [this](const std::string& name) {
           return std::ranges::find(*a_abusingList, name) != a_abusingList->end();
         });
}

void CustomAndroidNative::SendUsedAppInfo(const std::string& s_finded, bool b_usedAbusingApp) {
  auto& api = GetApi<API::SaveAppLog>();
  api.RequestData().log_code = "L001";
  api.RequestData().log_content = s_finded;
  api.RequestData().os_type = Use<DeviceProfile>().platformName;
  api.RequestData().isUsedBlock = b_usedAbusingApp ? "true" : "false";
  api.Request();
}

void CustomAndroidNative::CheckAbusingApp(const std::vector<std::string>& appList,
                                          const std::vector<std::string>& appList_autoClicker) {
  a_abusingList = appList;
  a_autoClickerList = appList_autoClicker;
}

// The value is never logged: it names the device, and a log leaves the phone.
std::string CustomAndroidNative::GetDeviceIMEI(bool& permission) {
  permission = false;
  const std::string fallback = Use<DeviceProfile>().deviceId;
  if (!IsAndroid()) return fallback;
  try {
    if (!Use<Permissions>().IsGranted(Permissions::kPhoneState)) {
      Use<Permissions>().Request(Permissions::kPhoneState, nullptr);
      return fallback;
    }
    permission = true;
    return Use<AndroidBridge>().AskSystemService("phone", "getDeviceId");
  } catch (const std::exception& error) {
    Log::Error(std::string("The device id cannot be read: ") + error.what());
    return fallback;
  }
}

std::string CustomAndroidNative::GetDeviceMac() {
  const bool iPhone = IsIPhone();
  if (!IsAndroid() && !iPhone) return {};
  try {
    if (iPhone) return FirstInterfaceHardwareAddress();
    return Use<AndroidBridge>().AskSystemService("wifi", "getMacAddress");
  } catch (const std::exception& error) {
    Log::Error(std::string("The MAC address cannot be read: ") + error.what());
    return {};
  }
}

void CustomAndroidNative::ReqeustDeviceAdvertisingID(AndroidBridge::AdvertisingIdCallback callback) {
  Use<AndroidBridge>().RequestAdvertisingId(std::move(callback));
}

void CustomAndroidNative::OnClickShare() {
  if (!IsAndroid()) return;
  Use<AndroidBridge>().CallStatic(kShareClass, "GetURLStrint",
                                  Json::Array({AndroidBridge::kApplicationContext, Use<DeviceProfile>().deviceId}));
  Log::Info("Share answers go to " + Object()->Name());
}

namespace AndroidManager {

// The desktop has no editor: a profile that is no phone stands for it. On an iPhone the Android chooser is skipped.
void LetsShare(const std::string& s_title, const std::string& s_msg) {
  if (IsIPhone()) return;
  if (!IsAndroid()) return void(QuarnoMessageBox_new::GetInstance()->Show(Format("{0}\n{1}", s_title, s_msg)));
  Use<Application>().StartActivity({.action = "android.intent.action.SEND",
                                    .data = Json::Object({{"type", "text/plain"},
                                                          {"android.intent.extra.SUBJECT", s_title},
                                                          {"android.intent.extra.TEXT", s_msg},
                                                          {"chooser", "Share your high score"}})
                                                .Dump()});
}

}  // namespace AndroidManager
}  // namespace Trovi
