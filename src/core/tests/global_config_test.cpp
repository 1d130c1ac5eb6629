/*
 * Runs GlobalConfig through a driver and a scripted phone: how the stored host index names the
 * endpoint, when the location scan runs, how enciphered entries are stored and read, and what the
 * options, callbacks and app configuration reply leave behind. The tests change the configuration
 * through its own methods, then read it back from the same instance or straight from the settings,
 * which pins the stored form as well. The last test needs scenes to load and leave, so it runs on
 * the app frame's fixture instead.
 */
#include "core/config/global_config.h"

#include <gmock/gmock.h>

#include "core/config/global_config_editor.h"
#include "core/config/main_tutorial_type.h"
#include "core/tests/frame_test.h"
#include "platform/settings.h"
#include "records/app_config.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi {
namespace {

// Members are built in the order declared, so the driver and the phone stand before the
// configuration is asked for, and its reference is released first.
class Config : public testing::Test, public Tracked {
 protected:
  static constexpr char kHostKey[] = "saveServerHostKey_new";

  Driver driver;
  ScriptedPhone phone{{.server = "http://host"}};
  Ref<GlobalConfig> config = GlobalConfig::GetInstance();
};

// Each stored index picks its host and that host's path; an index of no host leaves the endpoint unset.
TEST_F(Config, TheStoredHostNamesTheEndpoint) {
  config->s_realHostURL = "https://live.example";
  config->s_devURL = "http://dev.example";
  config->s_awsHostURL = "http://10.0.0.7";
  EXPECT_EQ(config->GetDataModuleURL(), "https://live.example/api/qv_api.php") << "with no stored index";
  const struct {
    int stored;
    const char* host;
    const char* endpoint;
  } cases[] = {
      {0, "https://live.example", "https://live.example/api/qv_api.php"},
      {1, "http://dev.example", "http://dev.example/api/qv_api.php"},
      {2, "http://10.0.0.7", "http://10.0.0.7/temp/data/qv_api.php"},
      {5, "", ""},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.stored);
    // Drops the host and endpoint the previous row settled on, so that the index stored next
    // decides both.
    config->s_hostURL.clear();
    config->UpdateDataLoadURL("");
    config->SetEncryptPrefs(kHostKey, each.stored);
    EXPECT_EQ(config->GetDataModuleURL(), each.endpoint);
    EXPECT_EQ(config->_s_hostURL(), each.host);
  }
  // The setter moves the endpoint by itself: the last row left it empty, and nothing is cleared
  // here.
  config->SetSelectedHostListIndex(1);
  EXPECT_EQ(config->GetSelectedHostListIndex(), 1);
  EXPECT_EQ(config->GetDataModuleURL(), "http://dev.example/api/qv_api.php");
}

struct MockScan final : MockLocationCheck {
  void areThereMockPermissionApps() override { ++scans; }
  int scans = 0;
};

// The scan for apps that fake the location waits for the version check, and then comes at each return to the app.
TEST_F(Config, TheMockLocationScanWaitsForTheVersionCheck) {
  const auto scan = std::make_shared<MockScan>();
  Provide<MockLocationCheck>(scan);
  config->ChkAbusingPosition();
  driver.Pause(1);
  EXPECT_EQ(scan->scans, 0);
  config->b_chkAppVersionChk = true;
  config->ChkAbusingPosition();
  driver.Pause(1);
  // Two calls, two scans: the one held back until the flag was set, and the one made after it.
  EXPECT_EQ(scan->scans, 2);
}

TEST_F(Config, TheDeviceActionsOpenTheAppsSystemPageAndQuitAtTheFirstTouch) {
  config->LaunchAppSettingPanel();
  ASSERT_EQ(phone.application->intents.size(), 1u);
  const Intent& intent = phone.application->intents[0];
  EXPECT_EQ(intent.action, "android.settings.APPLICATION_DETAILS_SETTINGS");
  EXPECT_EQ(intent.data, "package:" + phone.device->packageName);
  EXPECT_EQ(intent.category, "android.intent.category.DEFAULT");
  EXPECT_EQ(intent.flags, 0x10000000);

  // The routine must outlast three steps without a touch, which shows that the tap and not the
  // passing of frames makes it quit.
  config->StartRoutine(config->ForceQuitAppWhenMousedown());
  driver.Step(3);
  EXPECT_FALSE(phone.application->hasQuit);
  driver.TapAt({10, 10});
  EXPECT_TRUE(phone.application->hasQuit);
  EXPECT_TRUE(driver.Logged("Application force quit !"));
}

TEST_F(Config, EncipheredEntriesKeepTheirStoredForm) {
  // The MD5 of "loginID" is 76b61fd0191e19f827dfd207736a452d.
  const std::string name = "v\uFFFD\x1F\uFFFD\x19\x1E\x19\uFFFD'\uFFFD\uFFFD\x07sjE-";
  // The name is the digest's sixteen bytes read as UTF-8: 76 gives v, while b6, d0, f8, df and d2
  // begin no valid sequence here and each turn into U+FFFD.
  EXPECT_EQ(GlobalConfig::GetEncryptKeyString("loginID"), name);
  EXPECT_FALSE(config->HashKeyEncryptPrefs("loginID"));
  config->SetEncryptPrefs("loginID", 2);
  EXPECT_TRUE(config->HashKeyEncryptPrefs("loginID"));
  // printf 2 | openssl enc -des-ede-ecb -K <MD5 of the sandbox's pass phrase> -a
  EXPECT_EQ(Use<Settings>().GetString(name), "7QT6e7kx+GA=");
  // The default differs from the stored 2, so a failed read could not pass for a good one.
  EXPECT_EQ(config->GetEncryptPrefs("loginID", 0), 2);
  EXPECT_EQ(GlobalConfig::GetEncryptFileNameString("loginID"), "drYf0BkeGfgn39IHc2pFLQ==");
  // An empty value is one block of padding alone.
  config->SetEncryptPrefs("empty", "");
  // One block is 8 bytes, which Base64 writes as 12 characters.
  EXPECT_EQ(Use<Settings>().GetString(GlobalConfig::GetEncryptKeyString("empty")).size(), 12u);
  // A stored empty value counts as a value, so the default stays unused.
  EXPECT_EQ(config->GetEncryptPrefs("empty", "default"), "");
}

TEST_F(Config, ADamagedEntryGivesTheDefaultAndIsLoggedWithoutItsValue) {
  config->SetEncryptPrefs(kHostKey, "private");
  // The entry deciphers well but holds no number, and the index falls back to 0.
  EXPECT_EQ(config->GetSelectedHostListIndex(), 0);
  // The exclamation mark lies outside the Base64 alphabet, while the row of A's decodes to a whole
  // block of eight zero bytes that deciphers to no usable number.
  for (const char* stored : {"private!", "AAAAAAAAAAA=", ""}) {
    Use<Settings>().SetString(GlobalConfig::GetEncryptKeyString(kHostKey), stored);
    EXPECT_EQ(config->GetEncryptPrefs(kHostKey, 1), 1);
  }
  EXPECT_TRUE(driver.Logged("is damaged"));
  // One check covers both the text enciphered first and the raw entry that starts with the same
  // word.
  EXPECT_FALSE(driver.Logged("private"));
}

TEST_F(Config, TheEffectVolumeIsAnnouncedBeforeItIsStoredAndOnlyWhenItChanges) {
  std::vector<float> heard;
  // Replaces the list with the new volume and the one still stored; the second listener appends
  // the stored volume afterwards, hence 0.25, 1, 0.25.
  config->ChangeEffectVolumeCallBack.Add(this, [&](float volume) { heard = {volume, config->GetEffectSoundVolume()}; });
  config->OnChangeVolume.Add(this, [&] { heard.push_back(config->GetEffectSoundVolume()); });
  // The volume already stands at 1, so neither listener is called.
  config->SetEffectSoundVolume(1);
  EXPECT_TRUE(heard.empty());
  config->SetEffectSoundVolume(0.25f);
  EXPECT_THAT(heard, testing::ElementsAre(0.25f, 1, 0.25f));
}

TEST_F(Config, TheNewsAlarmComesBackEachDay) {
  EXPECT_TRUE(config->CheckAlarmEnable());
  config->SetDailyAlarmEnable(0);
  EXPECT_FALSE(config->CheckAlarmEnable());
  driver.Pause(24 * 3600);
  EXPECT_TRUE(config->CheckAlarmEnable());
  // The option itself reads as on again, not just the day's check.
  EXPECT_TRUE(config->GetDailyAlarmEnable());
}

TEST_F(Config, OptionsKeepTheirStoredNames) {
  config->SetAutoLoginOption(false);
  config->SetDailyAlarmEnable(0);
  config->SetTutorialProgress(MAIN_TUTORIAL_TYPE::QrbPay, 1);
  // A second reader on the phone's data folder finds only what the setters really wrote there.
  const Settings stored(phone.DataFolder());
  // These spellings are the stored keys; changing one would lose the values already kept under it.
  for (const char* name : {"AudoLogin", "DailyAlaram", "QrbPay"}) EXPECT_TRUE(stored.HasKey(name)) << name;
  EXPECT_FALSE(config->GetTutorialProgress(MAIN_TUTORIAL_TYPE::Home));
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// The app configuration's reply is kept whole: the map draws its airdrops from it later.
TEST_F(Config, TheAppConfigurationIsKeptForTheScreensThatReadItLater) {
  API::GetAppConfigResponse reply;
  reply.configData.playARPayPoint = 30;
  reply.configData.mapLevel = 16;
  reply.airdropData = {{.symbol = "QRB", .status = 1}, {.symbol = "TMQ", .status = 0}};
  config->DataProvider_appConfig(reply);
  ASSERT_TRUE(config->Config);
  // Both airdrops stay, whatever their status; the assertion also guards the indexing below.
  ASSERT_EQ(config->Config->airdropData.size(), 2u);
  EXPECT_EQ(config->Config->airdropData[0].symbol, "QRB");
  EXPECT_EQ(config->i_payARPlay_point, 30);
  EXPECT_EQ(config->_i_mapLevel(), 16);
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

using ConfigEditor = FrameTest;

// The editor placed in a start scene hands its host choice to one that lasts the run, and goes.
TEST_F(ConfigEditor, ThePlacedEditorHandsItsChoiceToOneThatLastsTheRun) {
  DefineScene("StartScene",
              R"(Group { objectName: "Editor"; script: "GlobalConfigEditor"; property int forceConnectHostType: 2 })");
  Enter("StartScene");
  // Once the placed object is gone, the choice read next can only come from the editor that
  // outlives it.
  driver.WaitUntil([] { return !SceneObject::FindAnywhere("Editor"); }, 1);
  EXPECT_EQ(GlobalConfigEditor::GetInstance()->forceConnectHostType, GlobalConfigEditor::CONNECT_HOST_TYPE::DEV2);
  Enter("EmptyScene");
  EXPECT_TRUE(SceneObject::FindAnywhere("obj_globalConfigEditor"));
}

}  // namespace
}  // namespace Trovi
