#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/scenes.h"
#include "journeys/token_steps.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/api_data_base.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class TokenFinding : public AppTest {};

// The main road: a token spot's pin on the map, its popup, the game through a lucky tap and a right answer, the
// result that the server deciphers and `openssl` agrees with, and the way back to the map.
TEST_F(TokenFinding, ATokenSpotOnTheMapStartsTheGameWhoseAnswerPaysAToken) {
  server.PatchState(TokenSteps::kOneQuiz);
  StartAtHome();
  TokenSteps::OpenTheNearestSpot(*app, phone);
  const int batteries = server.Member()["batteries"].AsInt();
  TokenSteps::PlayToTheQuiz(*app);
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 3);
  app->Tap("O");
  app->WaitFor("MissionSuccessPanel");
  app->Wait(1);
  app->Shot("token-found");

  const std::string sent = server.LastRequest("AI321").Value("data");
  const std::string session = FindingTokenManager::FindingTokenGameData().MiningSessionID;
  EXPECT_EQ(TokenSteps::DecipherWithOpenSsl(sent),
            R"({"mining_session_id":")" + session +
                R"(","random_box_result":"success","quiz_id":"-1294967296","quiz_answer":"1"})");
  EXPECT_GT(server.Member()["token_history"].Size(), 0u);
  EXPECT_THAT(app->TextOf("CoinCountText"), testing::StartsWith("QRB "));

  app->Tap("지도로 돌아가기");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene" && FindOpenPopup<UIMapPopUp>(); }, 20);
  EXPECT_FALSE(SoundCenter::GetInstance()->IsPlayEffectSnd());
}

// A token game's start from its pin on the map: a store's token spot, or an airdrop.
struct TokenStart {
  const char* name;
  MapPinBase::PIN_TYPE pin;
  const char* popup;
  const char* code;
};

void PrintTo(const TokenStart& start, std::ostream* out) { *out << start.name; }

class LostTokenStart : public TokenFinding, public testing::WithParamInterface<TokenStart> {};

// The server takes the batteries and its answer is refused on the way: the start goes once, the member pays once, and
// the notice sends the player to look rather than opening a game or asking again.
TEST_P(LostTokenStart, IsSentOnceCostsItsBatteriesOnceAndTellsThePlayerToLook) {
  const TokenStart start = GetParam();
  StartAtHome();
  HuntSteps::OnTheMap onMap(*app, phone);
  onMap.OpenFromHome();
  const Ref<MapPinBase> pin = onMap.WalkToNearest(start.pin);
  const std::optional<Vector2> point = pin ? UncoveredPointOf(*pin) : std::nullopt;
  ASSERT_TRUE(point) << "no such pin can be tapped";
  app->TapAt(*point);
  app->WaitFor(start.popup);
  const int batteries = server.Member()["batteries"].AsInt();
  server.Fault(start.code, "status", 1, Json::Object({{"status", 503}, {"perform", true}}));
  app->Tap("Start_Btn");
  app->WaitForText(ApiDataBase::START_UNSURE);
  app->WaitForIdle();
  EXPECT_EQ(server.Count(start.code), 1);
  EXPECT_EQ(server.Member()["batteries"].AsInt(), batteries - 3);
  EXPECT_NE(Scenes::CurrentName(), "PibboFindTokenScene");
}

INSTANTIATE_TEST_SUITE_P(
    Pins, LostTokenStart,
    testing::Values(TokenStart{"Spot", MapPinBase::PIN_TYPE::TOKEN_TYPE, "UIFixTokenPopUp", "AI320"},
                    TokenStart{"Airdrop", MapPinBase::PIN_TYPE::RANDOM_TOKEN_TYPE, "UIRandomTokenPopUp", "AI319"}),
    [](const testing::TestParamInfo<TokenStart>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Trovi
