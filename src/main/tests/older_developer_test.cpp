/*
 * Runs the older start-up check with a login already stored: creating Temp asks for the version
 * (AI002) after a delay, and a good answer leads to the automatic login (AI103). The last test
 * needs no app and checks Temp's key type alone.
 */
#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "main/older/developer/temp.h"
#include "startup/older/ui_sign_up_page.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class OlderDeveloperTest : public AppTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(LoadTables());
    // A login on the video screens' path leaves the token that the automatic one sends.
    UISignUpPage::ApplyLogin("walker@trovi.example", "trovi1234!", false, nullptr);
    app->WaitForIdle();
    GlobalConfig::GetInstance()->SetAutoLoginOption(true);
    // The login above sends requests of its own, which must not enter the counts.
    server.ClearLog();
  }

  void StartTemp() {
    SceneObject::Create("Temp")->AddComponent<Temp>();
    // Looks 0.1 seconds before the delay ends, then 0.1 after it, so an early request fails too.
    app->Wait(Temp::kDelaySeconds - 0.1);
    EXPECT_EQ(server.Count("AI002"), 0);
    app->Wait(0.2);
    app->WaitForIdle();
  }
};

TEST_F(OlderDeveloperTest, TheStartUpCheckAsksForTheVersionASecondAfterItStartsAndThenLogsIn) {
  StartTemp();
  EXPECT_THAT(server.Codes(), testing::ElementsAre("AI002", "AI103"));
  EXPECT_TRUE(UISignUpPage::IsLogined());
  EXPECT_TRUE(app->Logged("Temp Awake"));
  EXPECT_TRUE(app->Logged("Temp Start"));
}

TEST_F(OlderDeveloperTest, ARefusedVersionCheckTriesNoLogin) {
  server.Refuse("AI002", "fail", "점검 중입니다");
  StartTemp();
  EXPECT_EQ(server.Count("AI002"), 1);
  EXPECT_EQ(server.Count("AI103"), 0);
}

TEST(TempRefDataTest, IsOneKeyByItsIndexAlone) {
  const Temp::RefData first{7, "가"};
  const Temp::RefData second{7, "나"};
  EXPECT_EQ(first, second);
  // Equal keys must hash alike, or a hashed container would miss them.
  EXPECT_EQ(Temp::RefData::Hash()(first), Temp::RefData::Hash()(second));
  EXPECT_NE(first, (Temp::RefData{8, "가"}));
  EXPECT_EQ(first.ToString(), "7 _가");
}

}  // namespace
}  // namespace Trovi
