#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

namespace API {
struct GetAppConfigResponse;
struct GetAppVersionResponse;
}  // namespace API
enum class MAIN_TUTORIAL_TYPE;

// Looks on the phone for apps that may fake its location.
class MockLocationCheck {
 public:
  virtual ~MockLocationCheck() = default;
  virtual void areThereMockPermissionApps() = 0;
};

// Which server the app talks to, what that server has configured, and the options stored on the phone.
class GlobalConfig final : public Component {
 public:
  static Ref<GlobalConfig> GetInstance();

  // Hosts: 0 is the live one, 1 development and 2 the test server. Any other index changes no address.

  // The command endpoint; until a version reply names one, that of the stored host.
  std::string GetDataModuleURL();
  std::string GetUploadBinaryFileserverURL() const { return s_awsFileserverURL; }
  int GetSelectedHostListIndex() const;
  void SetSelectedHostListIndex(int i_selectedHostListIndex);
  void UpdateHostListURL(int i_selectedHostListIndex);
  void UpdateDataLoadURL(std::string s_updateURL) { s_dataLoadURL = std::move(s_updateURL); }

  // Takes in the hosts. False, with the update notice showing, when the store has a newer app.
  bool ChkAppVersionUpdate(const API::GetAppVersionResponse& response);
  // The same for the older start-up screen, which has the answer as JSON and tells in the message box.
  void ChkAppVersionUpdate(const Json& jData);
  void DataProvider_appConfig(const API::GetAppConfigResponse& response);

  // Options. Each getter reads the store.

  bool GetNotiOption() const;
  void SetNotiOption(bool b_value);
  bool GetAutoLoginOption() const;
  void SetAutoLoginOption(bool b_value);
  bool CheckFirstUsingUser() const;
  void SetFirstUsingUser(int value);
  bool GetDailyAlarmEnable() const;
  void SetDailyAlarmEnable(int value);
  void SetCurrentTime();
  // Whether the news alarm is on, after turning it back on at the first call of a day.
  bool CheckAlarmEnable();
  bool GetTutorialProgress(MAIN_TUTORIAL_TYPE tutorialType) const;
  void SetTutorialProgress(MAIN_TUTORIAL_TYPE tutorialType, int value);
  float GetEffectSoundVolume() const;
  void SetEffectSoundVolume(float f_volume);
  float GetBGSoundVolume() const;
  void SetBGSoundVolume(float i_volume);

  using OnChangeEffectVolume = void(float volume);
  Event<> OnChangeVolume;
  // Raised before the new effect volume is stored.
  Event<OnChangeEffectVolume> ChangeEffectVolumeCallBack;

  // Enciphered settings, under hashed names. Every copy of a build has the same key, so this only deters editing: the
  // login token and the session id belong in Credentials. A damaged value is logged and gives the default, so that
  // one edited entry cannot stop the start-up or the screen that reads it.

  bool HashKeyEncryptPrefs(std::string_view s_key) const;
  int GetEncryptPrefs(std::string_view s_key, int i_defalut) const;
  std::string GetEncryptPrefs(std::string_view s_key, std::string_view s_default) const;
  void SetEncryptPrefs(std::string_view s_key, int i_value);
  void SetEncryptPrefs(std::string_view s_key, std::string_view s_value);
  static std::string GetEncryptKeyString(std::string_view s_key);
  static std::string GetEncryptNameString(std::string_view s_name);
  static std::string GetEncryptFileNameString(std::string_view s_name);

  // The device.

  // Does nothing before the version reply.
  void ChkAbusingPosition() const;
  void LaunchAppSettingPanel() const;
  // Opens the address and quits.
  void ApplicationUpdateClick(std::string_view openURL) const;
  Routine ForceQuitAppWhenMousedown();
  std::string LocalIPAddress() const;

  // Addresses. The three hosts start as the build's configuration names them.
  std::string s_realHostURL;
  std::string s_devURL;
  std::string s_awsHostURL;
  std::string s_hostURL;  // the selected one
  std::string s_dataLoadURL;
  std::string s_awsFileserverURL;
  std::string VideoURL;
  std::string ContentsURLPrefix;

  // From the version reply.
  std::string s_localAppVer;
  std::string s_androidVer;
  std::string s_iosVer;
  bool b_chkAppVersionChk = false;

  // From the configuration reply.
  std::shared_ptr<const API::GetAppConfigResponse> Config;  // the whole of it; null until it has come
  // The tokens of the whole service and how many of them are out, as the token remainder reply gives them.
  std::string TotalTokenCount;
  std::string TotalIssueTokenCount;
  int i_payARPlay_point = 1000;
  int i_arViewLimitedCnt = 30;
  int i_arEarnLimitedDist = 100;  // metres
  bool isOnIOSGuestLoginBtn = false;
  int i_rewardRecommendationPoint = 0;
  float f_leafletCoolTime = 5;  // seconds
  float f_mapDiameterKM = 1;
  int i_mapLevel = 0;
  float f_randomLeafletInterval = 0;
  DateTime serverSystemTime;
  bool b_writeAPILog = false;
  std::string BarcodePopupWarningMsg;
  std::string s_eventPopupID;
  std::string s_eventPopupImgURL;
  std::string s_eventPopupLink;
  std::vector<std::string> json_mainRollingMsg;
  int i_androidAPILevel = 0;
  // Of the last basketball start reply, which sets it (api/game_actions.h); the game's result sends it back.
  std::string s_gameSessionID;

  float _f_leafletCoolTime() const { return f_leafletCoolTime; }
  float _f_mapDiameterKM() const { return f_mapDiameterKM; }
  DateTime _serverSystemTime() const { return serverSystemTime; }
  bool _b_writeAPILog() const { return b_writeAPILog; }
  bool _b_chkAppVersionChk() const { return b_chkAppVersionChk; }
  float _f_randomLeafletInterval() const { return f_randomLeafletInterval; }
  const std::string& _s_localAppVer() const { return s_localAppVer; }
  const std::string& _s_hostURL() const { return s_hostURL; }
  int _i_mapLevel() const { return i_mapLevel; }
  const std::string& _s_gameSessionID() const { return s_gameSessionID; }

 private:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void SetInit();

  Bytes byte_secreteBytes;  // the settings key
  float f_effectSndSettingValue = 0;
};

}  // namespace Trovi
