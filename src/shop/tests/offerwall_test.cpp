/*
 * Drives OfferwallPlatform against a provider that records which walls and point objects it is
 * asked to make, then raises their notices by hand and reads back the log, the text to show and
 * the close event. The order of calls is provider, sign-in, member number, then initDelegate,
 * since nothing is made before that last call. The final test leaves this provider aside and
 * closes the desktop sheet through the running app, counting the balance requests the server
 * receives.
 */
#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "platform/configuration.h"
#include "platform/files.h"
#include "shop/boxes/offerwall_manager.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// Keeps a share in each object it hands out, so a test can still read a wall after the platform
// has released it, and can raise the notices the platform listens for.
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
    // Key and member go into one string, and walls and point objects share one list, so a single
    // check covers key, member, kind and order: "482913/41", then "482913/41 points".
    made.push_back(key + "/" + userId);
    return walls.emplace_back(std::make_shared<Wall>());
  }
  std::shared_ptr<OfferPoints> MakePoints(const std::string& key, const std::string& userId) override {
    made.push_back(key + "/" + userId + " points");
    return points.emplace_back(std::make_shared<Points>());
  }
  std::vector<std::string> made;
  std::vector<std::shared_ptr<Wall>> walls;
  std::vector<std::shared_ptr<Points>> points;
};

// The log's lines, as they stand.
struct LogLines final : Log::Sink {
  LogLines() { Log::AddSink(this); }
  ~LogLines() override { Log::RemoveSink(this); }
  // The view is copied into a string, because it need not outlive the call.
  void OnLine(Log::Level, std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

class Offerwalls : public AppTest {
 protected:
  void SetUp() override {
    Provide<OfferwallService>(provider);
    SignIn();
  }
  // Changes just the number held by the client; no login request is sent for it.
  void SignInAs(uint64_t number) { PlayerInfo::GetInstnace()->PlayerData.myPage.myInfo.no = number; }

  std::shared_ptr<CountingProvider> provider = std::make_shared<CountingProvider>();
  // Built with the fixture, before SetUp provides the service, so the platform has to look the
  // provider up later than its construction.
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
  // A list of exactly one 4 also shows that the earlier press was dropped, not kept back and shown
  // once the wall existed.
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

// The key comes from the app's configuration.
TEST_F(Offerwalls, TheObjectsAreMadeWithTheConfiguredPublisherKey) {
  // The default configuration is copied with one value changed, and has to be provided before
  // initDelegate for the new key to appear in what is made.
  Json values = Json::Parse(platform::Files::ReadText(platform::Configuration::DefaultPath()));
  const std::string path = Use<DataFolders>().persistent + "/other_publisher.json";
  platform::Files::WriteText(path, values.Set("offerwall_publisher_key", "730145").Dump());
  Provide(std::make_shared<platform::Configuration>(path, server.Url()));
  SignInAs(41);
  platform.initDelegate();
  EXPECT_THAT(provider->made, testing::ElementsAre("730145/41", "730145/41 points"));
}

// Each notice of the provider is logged as it stands; the two point answers become the text to show, and only the
// wall's closing is passed on.
TEST_F(Offerwalls, EachNoticeIsLoggedAndThePointAnswersBecomeTheirText) {
  SignInAs(41);
  platform.initDelegate();
  int closes = 0;
  platform.OfferwallCloseMsg.Add(Action::Unowned([&] { ++closes; }));
  CountingProvider::Wall& wall = *provider->walls.front();
  CountingProvider::Points& points = *provider->points.front();
  struct Case {
    std::function<void()> raise;
    const char* logged;
    const char* pointResult;  // null: none yet, or left as it was
    int closes;
  };
  // The rows build on each other and must stay in this order: the text and the closes carry over
  // from row to row. The error after 1200 still expects the text for 1200, and 700 then replaces
  // it.
  const Case cases[] = {
      {[&] { wall.OnLoaded(); }, "OnSuccessOfferwallLoaded", nullptr, 0},
      {[&] { wall.OnLoadError(); }, "OnOfferwallLoadError", nullptr, 0},
      {[&] { points.OnPointError("no member"); }, "OnErrorMyPointReceive - no member", nullptr, 0},
      {[&] { points.OnPointReceived(1200); }, "OnSuccessMyPointReceive - 1200", "현재 포인트 : 1200", 0},
      {[&] { points.OnUseError("too many"); }, "OnErrorDecreasePointResult - too many", "현재 포인트 : 1200", 0},
      {[&] { points.OnUseResult(700); }, "OnSuccessDecreasePointResult - 700", "차감 후 포인트 : 700", 0},
      {[&] { wall.OnClosed(); }, "OnOfferwallClosed", "차감 후 포인트 : 700", 1},
  };
  for (const Case& c : cases) {
    // A new sink for each row holds that notice's lines alone, so a second line from the same
    // notice would fail the match.
    const LogLines log;
    c.raise();
    EXPECT_THAT(log.lines, testing::ElementsAre(c.logged));
    EXPECT_EQ(platform.pointResult, c.pointResult ? c.pointResult : "") << c.logged;
    EXPECT_EQ(platform.changePoint, c.pointResult != nullptr) << c.logged;
    EXPECT_EQ(closes, c.closes) << c.logged;
  }
}

TEST_F(AppTest, ClosingTheDesktopOfferwallAsksForTheBalanceOnce) {
  SignIn();
  const auto manager = OfferwallManager::Instance();
  app->Step();
  manager->StartOfferwall();
  app->WaitFor("OfferwallSheet");
  EXPECT_TRUE(app->SeesText("회원 " + std::to_string(PlayerInfo::GetInstnace()->PlayerData.myPage.myInfo.no)));
  // Requests made up to here, the sign-in's among them, are dropped so that the count below covers
  // the closing alone.
  server.ClearLog();
  app->Tap("OfferwallSheet/Close_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI608"), 1);
}

}  // namespace
}  // namespace Trovi
