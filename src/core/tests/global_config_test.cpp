#include "core/config/global_config.h"

#include <gmock/gmock.h>

#include "core/config/main_tutorial_type.h"
#include "platform/settings.h"
#include "records/app_config.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi {
namespace {

class Config : public testing::Test, public Tracked {
 protected:
  static constexpr char kHostKey[] = "saveServerHostKey_new";

  Driver driver;
  ScriptedPhone phone{{.server = "http://host"}};
  Ref<GlobalConfig> config = GlobalConfig::GetInstance();
};

TEST_F(Config, TheStoredHostNamesTheEndpoint) {
  EXPECT_EQ(config->GetDataModuleURL(), "http://host/api/qv_api.php");
  config->SetSelectedHostListIndex(2);
  EXPECT_EQ(config->GetDataModuleURL(), "http://host/temp/data/qv_api.php");
  config->UpdateDataLoadURL("");
  config->SetSelectedHostListIndex(5);
  EXPECT_EQ(config->GetDataModuleURL(), "");
}

TEST_F(Config, EncipheredEntriesKeepTheirStoredForm) {
  // The MD5 of "loginID" is 76b61fd0191e19f827dfd207736a452d.
  const std::string name = "v\uFFFD\x1F\uFFFD\x19\x1E\x19\uFFFD'\uFFFD\uFFFD\x07sjE-";
  config->SetEncryptPrefs("loginID", 2);
  // printf 2 | openssl enc -des-ede-ecb -K <MD5 of the sandbox's pass phrase> -a
  EXPECT_EQ(Use<Settings>().GetString(name), "7QT6e7kx+GA=");
  EXPECT_EQ(config->GetEncryptPrefs("loginID", 0), 2);
  EXPECT_EQ(GlobalConfig::GetEncryptFileNameString("loginID"), "drYf0BkeGfgn39IHc2pFLQ==");
  config->SetEncryptPrefs("empty", "");
  EXPECT_EQ(config->GetEncryptPrefs("empty", "default"), "");
}

TEST_F(Config, ADamagedEntryGivesTheDefaultAndIsLoggedWithoutItsValue) {
  config->SetEncryptPrefs(kHostKey, "private");
  EXPECT_EQ(config->GetSelectedHostListIndex(), 0);
  for (const char* stored : {"private!", "AAAAAAAAAAA=", ""}) {
    Use<Settings>().SetString(GlobalConfig::GetEncryptKeyString(kHostKey), stored);
    EXPECT_EQ(config->GetEncryptPrefs(kHostKey, 1), 1);
  }
  EXPECT_TRUE(driver.Logged("is damaged"));
  EXPECT_FALSE(driver.Logged("private"));
}

TEST_F(Config, TheEffectVolumeIsAnnouncedBeforeItIsStoredAndOnlyWhenItChanges) {
  std::vector<float> heard;
  config->ChangeEffectVolumeCallBack.Add(this, [&](float volume) { heard = {volume, config->GetEffectSoundVolume()}; });
  config->OnChangeVolume.Add(this, [&] { heard.push_back(config->GetEffectSoundVolume()); });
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
  EXPECT_TRUE(config->GetDailyAlarmEnable());
}

TEST_F(Config, OptionsKeepTheirStoredNames) {
  config->SetAutoLoginOption(false);
  config->SetDailyAlarmEnable(0);
  config->SetTutorialProgress(MAIN_TUTORIAL_TYPE::QrbPay, 1);
  const Settings stored(phone.DataFolder());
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
  ASSERT_EQ(config->Config->airdropData.size(), 2u);
  EXPECT_EQ(config->Config->airdropData[0].symbol, "QRB");
  EXPECT_EQ(config->i_payARPlay_point, 30);
  EXPECT_EQ(config->i_mapLevel, 16);
}

}  // namespace
}  // namespace Trovi
