#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "shop/boxes/offerwall_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

struct CountingProvider final : OfferwallService {
  struct Wall final : Offerwall {
    void Show(const OfferwallOptions& options) override { shown.push_back(options.wallType); }
    void Release() override { ++released; }
    std::vector<int> shown;
    int released = 0;
  };
  struct Points final : OfferPoints {
    void RequestMyPoint() override {}
    void UsePoint(int) override {}
  };

  std::shared_ptr<Offerwall> MakeOfferwall(const std::string& key, const std::string& userId) override {
    made.push_back(key + "/" + userId);
    return walls.emplace_back(std::make_shared<Wall>());
  }
  std::shared_ptr<OfferPoints> MakePoints(const std::string& key, const std::string& userId) override {
    made.push_back(key + "/" + userId + " points");
    return std::make_shared<Points>();
  }
  std::vector<std::string> made;
  std::vector<std::shared_ptr<Wall>> walls;
};

class Offerwalls : public AppTest {
 protected:
  void SetUp() override {
    Provide<OfferwallService>(provider);
    SignIn();
  }
  void SignInAs(uint64_t number) { PlayerInfo::GetInstnace()->PlayerData.myPage.myInfo.no = number; }

  std::shared_ptr<CountingProvider> provider = std::make_shared<CountingProvider>();
  OfferwallPlatform platform;
};

TEST_F(Offerwalls, NothingOpensBeforeTheObjectsAreMadeAndTheyAreMadeOnce) {
  platform.OnClickOfferwallPortraitBar();
  EXPECT_THAT(provider->made, testing::IsEmpty());
  SignInAs(41);
  platform.initDelegate();
  platform.initDelegate();
  EXPECT_THAT(provider->made, testing::ElementsAre("482913/41", "482913/41 points"));
  platform.OnClickOfferwallPremiumB();
  EXPECT_THAT(provider->walls.front()->shown, testing::ElementsAre(4));
}

// Offers are credited to the member the objects were made for, so another login remakes them.
TEST_F(Offerwalls, AnotherMemberGetsObjectsOfTheirOwn) {
  SignInAs(41);
  platform.initDelegate();
  SignInAs(42);
  platform.initDelegate();
  EXPECT_THAT(provider->made, testing::ElementsAre("482913/41", "482913/41 points", "482913/42", "482913/42 points"));
  EXPECT_EQ(provider->walls.front()->released, 1);
  EXPECT_EQ(platform.UserId(), "42");
}

TEST_F(AppTest, ClosingTheDesktopOfferwallAsksForTheBalanceOnce) {
  SignIn();
  const auto manager = OfferwallManager::Instance();
  app->Step();
  manager->StartOfferwall();
  app->WaitFor("OfferwallSheet");
  EXPECT_TRUE(app->SeesText("회원 " + std::to_string(PlayerInfo::GetInstnace()->PlayerData.myPage.myInfo.no)));
  server.ClearLog();
  app->Tap("OfferwallSheet/Close_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI608"), 1);
}

}  // namespace
}  // namespace Trovi
