#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/scenes.h"
#include "journeys/token_steps.h"
#include "map/popup/ui_map_popup.h"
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

}  // namespace
}  // namespace Trovi
