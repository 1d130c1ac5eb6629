// The part of GlobalConfig that takes in the version and configuration replies.
#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/popup/notices.h"
#include "core/util/server_time.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "platform/addresses.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"
#include "records/app_config.h"

namespace Trovi {
namespace {

void GoToStore() {
  GlobalConfig::GetInstance()->ApplicationUpdateClick(
      Format("market://details?id={0}", Use<DeviceProfile>().packageName));
}

// A reply without a host leaves the selected one, where its bare path would make every command fail.
void TakeVersions(GlobalConfig& config, const API::GetAppVersionResponse& response) {
  config.s_localAppVer = Use<DeviceProfile>().appVersion;
  config.s_androidVer = response.appVersion.android;
  config.s_iosVer = response.appVersion.iOS;
  config.s_awsFileserverURL = response.awsHostURL.videoUploader;
  if (IsWebAddress(response.loadHostURL.android)) {
    config.UpdateDataLoadURL(Format("{0}/api/qv_api.php", response.loadHostURL.android));
  }
  config.b_chkAppVersionChk = true;
}

// Part by part: the numbers without carry would let 1.10.0 go on when the store has 2.0.0.
bool StoreHasNewerApp(const GlobalConfig& config) {
  return StringUtil::IsNeedUpdate(config.s_localAppVer, config.s_androidVer);
}

// The older start-up screen's answer, of which only the hosts and the versions are read.
API::GetAppVersionResponse VersionTexts(const Json& jData) {
  API::GetAppVersionResponse texts;
  texts.loadHostURL.android = jData["loadHostURL"]["android"].AsString();
  texts.appVersion.android = jData["appVersion"]["android"].AsString();
  texts.appVersion.iOS = jData["appVersion"]["iOS"].AsString();
  texts.awsHostURL.videoUploader = jData["awsHostURL"]["videoUploader"].AsString();
  return texts;
}

// "Android OS 13 / API-33 (…)" gives 33.
std::optional<int> ApiLevel(const std::string& system) {
  const size_t dash = system.find('-');
  return dash == system.npos ? std::nullopt : ParseInt(system.substr(dash + 1, 3));
}

}  // namespace

bool GlobalConfig::ChkAppVersionUpdate(const API::GetAppVersionResponse& response) {
  try {
    TakeVersions(*this, response);
    VideoURL = response.cdn_host_url;
    ContentsURLPrefix = Use<Configuration>().Text("contents_url") + (Contains(s_dataLoadURL, "dev") ? "dev/" : "live/");
    if (!StoreHasNewerApp(*this)) return true;
    ShowNoticeOnTop("앱이 업데이트 되었습니다 ! 업데이트 하시겠습니까?", &GoToStore);
    return false;
  } catch (const std::exception& error) {
    // A C++ exception carries no stack trace: its message stands for it.
    StringUtil::PrintLog(std::string("::Exception GlobalConfig>ChkAppVersionUpdate ") + error.what(), "red");
    return true;
  }
}

void GlobalConfig::ChkAppVersionUpdate(const Json& jData) {
  try {
    TakeVersions(*this, VersionTexts(jData));
    if (!StoreHasNewerApp(*this)) return;
    ShowMessageBox("앱이 업데이트 되었습니다! 업데이트 하시겠습니까?", {.a_callbacks = {&GoToStore}});
  } catch (const std::exception& error) {
    ShowMessageBox(error.what());
  }
}

void GlobalConfig::DataProvider_appConfig(const API::GetAppConfigResponse& response) {
  Config = std::make_shared<API::GetAppConfigResponse>(response);
  const API::GetAppConfigResponse::Config& values = response.configData;
  i_payARPlay_point = values.playARPayPoint;
  i_arViewLimitedCnt = values.arViewLimitedCnt;
  i_arEarnLimitedDist = values.arEarnLimitedDist;
  isOnIOSGuestLoginBtn = values.iOSGuestLoginBtn == "Y";
  i_rewardRecommendationPoint = static_cast<int32_t>(values.recommenderLeafletPoint);
  s_realHostURL = values.loadHostURL;
  s_devURL = values.devHostURL;
  f_leafletCoolTime = values.leafletCoolTime;
  f_mapDiameterKM = values.enableEarnMapRadius;
  i_mapLevel = values.mapLevel;
  f_randomLeafletInterval = static_cast<float>(values.randomLeafletInterval);
  serverSystemTime = ParseServerTime(values.serverTime).value_or(DateTime());
  b_writeAPILog = EqualsIgnoreCase(values.logFlag, "true");
  BarcodePopupWarningMsg = values.walletBarcodeNotice;
  if (!response.popupData.empty()) {
    s_eventPopupID = response.popupData.front().popupID;
    s_eventPopupImgURL = response.popupData.front().imageURL;
    s_eventPopupLink = response.popupData.front().imageLink;
  }
  json_mainRollingMsg = response.mainRollingMsg;

  if (const auto level = ApiLevel(Use<DeviceProfile>().operatingSystem)) {
    i_androidAPILevel = *level;
    Log::Info(Format("i_androidAPILevel :{0}", i_androidAPILevel));
  }
}

}  // namespace Trovi
