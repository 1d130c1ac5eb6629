/*
 * Drives the popup that announces a coupon piece won in the basketball game, from the AI502 reply
 * to the pictures, highlight and replay button it shows. A test scripts the reply, shows the popup
 * and then reads the scene, the server's request log or the shared picture cache. The game session
 * id has to be set and the reply scripted before the popup is shown. Pictures and animation arrive
 * later, so checks on them wait for a condition first.
 */
#include <gmock/gmock.h>

#include "ar_games/basketball/basketball_manager.h"
#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/images/picture_download.h"
#include "net/images/snapshot_download_manager.h"
#include "shop/coupons/ui_coupon_book_result_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using BG_STATE = UICouponBookResultPopUp::BG_STATE;

// Of the coupon, piece 3 is won now and piece 0 was held before; pieces 1 and 2 are not held, and 2 shares its picture
// with 0.
constexpr char kPiece[] = R"({"result": "ok", "result_text": "", "ib_piece_no": 3, "ib_piece_img": "",
  "coupon_data": {"idx": 11, "event_name": "꼬꼬마을 순살치킨", "thumbnail": "SERVER/pictures/coupon/chicken.png",
    "pieces": [{"id": 0, "aquired": 1, "thumbnail": "SERVER/pictures/piece/chicken_1.png"},
               {"id": 1, "aquired": 0, "thumbnail": "SERVER/pictures/piece/chicken_2.png"},
               {"id": 2, "aquired": 0, "thumbnail": "SERVER/pictures/piece/chicken_1.png"},
               {"id": 3, "aquired": 1, "thumbnail": "SERVER/pictures/piece/chicken_4.png"}]}})";

// Ask returns at once, for tests that look at the popup before its reply; Open also waits for the
// app to go idle. Both take a whole reply, so a test can vary kPiece with Replace.
class CouponPieceResultTest : public AppTest {
 protected:
  // The game of the piece asked for is one that the member won, as the server's own answer needs.
  void SetUp() override {
    server.SeedMember(R"({"basketball_wins": ["basketball-7"]})");
    StartAtHome();
  }

  Ref<UICouponBookResultPopUp> Ask(const std::string& reply = kPiece) {
    // Must be the id seeded in SetUp; the popup sends it to AI502 as game_session_id.
    GlobalConfig::GetInstance()->s_gameSessionID = "basketball-7";
    // Fills in the server's address at run time, so the thumbnails in the reply lead to the test
    // server.
    server.Reply("AI502", Replace(reply, "SERVER", server.Url()));
    return ShowPopup<UICouponBookResultPopUp>();
  }

  Ref<UICouponBookResultPopUp> Open(const std::string& reply = kPiece) {
    const auto popup = Ask(reply);
    app->WaitForIdle();
    return popup;
  }

  // The texture that the picture of that name shows.
  static TexturePtr Shown(const std::string& name) {
    return SceneObject::FindAnywhere(name)->GetComponent<RawImage>()->GetTexture();
  }
};

TEST_F(CouponPieceResultTest, ThePieceIsNamedOnlyOnceTheServerHasNamedIt) {
  // Holds the reply back long enough to see the popup while it still has no piece to name.
  server.Delay("AI502", 1500);
  const auto popup = Ask();
  app->WaitFor("UICouponBookResultPopUp");
  EXPECT_EQ(app->TextOf("PieceNumber_Text"), "");
  EXPECT_EQ(popup->State(), BG_STATE::MAX_TYPE) << "nothing is watched before the reply";
  app->WaitUntil([&] { return !app->TextOf("PieceNumber_Text").empty(); }, 10);
  EXPECT_THAT(app->TextOf("PieceNumber_Text"), testing::EndsWith("번 조각 획득"));
}

TEST_F(CouponPieceResultTest, ThePieceWonLightsUpOnceTheBackgroundRests) {
  const auto popup = Open();
  EXPECT_EQ(server.LastRequest("AI502").Value("game_session_id"), "basketball-7");
  // Piece ids count from 0 but the text counts from 1, so ib_piece_no 3 reads as 4.
  EXPECT_EQ(app->TextOf("PieceNumber_Text"), "4번 조각 획득");
  EXPECT_EQ(app->TextOf("Product_Text"), "꼬꼬마을 순살치킨");
  app->WaitUntil([&] { return Shown("PieceImg_3") != nullptr && Shown("PieceImg_0") != nullptr; });
  EXPECT_EQ(server.Count("/pictures/piece/chicken_2.png"), 0) << "a piece not held is not asked for";
  EXPECT_EQ(Shown("PieceImg_1"), nullptr);
  EXPECT_EQ(Shown("PieceImg_2"), Shown("PieceImg_0")) << "it shares a held picture";

  // The highlight is read only after the background has come to rest, and only the piece just won
  // has it: piece 0 is held too, yet stays unlit.
  app->WaitUntil([&] { return popup->State() == BG_STATE::STAY_TYPE; }, 5);
  EXPECT_TRUE(popup->Highlight(3)->ActiveSelf());
  EXPECT_FALSE(popup->Highlight(0)->ActiveSelf());

  app->Back();
  app->Step(2);
  EXPECT_TRUE(app->Sees("UICouponBookResultPopUp")) << "the back key stays";
}

// Every piece whose picture arrives shows it, held or not: here one not held has the coupon's own picture.
TEST_F(CouponPieceResultTest, APieceNotHeldThatSharesTheCouponsPictureShowsIt) {
  // Piece 1 is not held, so its address is now one that only the coupon's thumbnail asks for.
  Open(Replace(kPiece, "piece/chicken_2.png", "coupon/chicken.png"));
  app->WaitUntil([&] { return Shown("AllImg") != nullptr; });
  EXPECT_EQ(Shown("PieceImg_1"), Shown("AllImg"));
}

// One reference for the coupon and one for each piece held, however many pieces show the picture, all given back when
// the popup goes.
TEST_F(CouponPieceResultTest, EachPictureAskedForIsHeldOnceUntilThePopupGoes) {
  const auto popup = Open();
  app->WaitUntil([&] { return Shown("AllImg") && Shown("PieceImg_0") && Shown("PieceImg_3"); });
  const auto held = [&](const std::string& path) {
    const auto& pool = SnapShotDownloadManager::OfScene()->PullList();
    const auto entry = pool.find(PictureKey(server.Url() + path, {}));
    // -1 means the cache has no entry at all, which keeps it apart from an entry whose references
    // have all been given back.
    return entry == pool.end() ? -1 : entry->second.RefCount;
  };
  EXPECT_EQ(held("/pictures/coupon/chicken.png"), 1);
  // Pieces 0 and 2 both show this picture, but only piece 0 is held, so the count is 1 and not 2.
  EXPECT_EQ(held("/pictures/piece/chicken_1.png"), 1);
  EXPECT_EQ(held("/pictures/piece/chicken_4.png"), 1);
  UIPopupManager::Instance()->Hide<UICouponBookResultPopUp>();
  // The reference turns null once the popup is destroyed; the counts are read after that, not
  // right after Hide.
  app->WaitUntil([&] { return popup == nullptr; });
  for (const char* path :
       {"/pictures/coupon/chicken.png", "/pictures/piece/chicken_1.png", "/pictures/piece/chicken_4.png"}) {
    // Expects 0 rather than -1: the entry outlives the popup, without references.
    EXPECT_EQ(held(path), 0) << path;
  }
}

TEST_F(CouponPieceResultTest, APieceWhosePictureFailsKeepsTheTemplatesLook) {
  server.Fault("/pictures/piece/chicken_4.png", "status", 4, Json::Parse(R"({"status": 404})"));
  const auto popup = Open();
  const auto alpha = [&](int id) { return popup->PieceImage(id)->GetColor().a; };
  // Alpha 3 starts at 0, so checking it at once would prove nothing. Waiting for the request, then
  // for idle, gives the failed download time to have its effect.
  app->WaitUntil([&] { return alpha(0) == 1 && server.Count("/pictures/piece/chicken_4.png") > 0; });
  app->WaitForIdle();
  EXPECT_EQ(alpha(2), 1);
  EXPECT_EQ(alpha(3), 0);
  EXPECT_EQ(Shown("PieceImg_3"), nullptr);
}

TEST_F(CouponPieceResultTest, AfterTheTutorialGameThereIsNoReplayUntilTheNextResult) {
  // 0 stands for a tutorial game not yet finished. The first popup hides the replay button and
  // sets this to 1, so the second one shows it.
  PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball = 0;
  Open();
  EXPECT_FALSE(app->Sees("Replay_Btn"));
  EXPECT_EQ(PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.ar_basketball, 1);
  UIPopupManager::Instance()->Hide<UICouponBookResultPopUp>();
  app->WaitForIdle();
  Open();
  EXPECT_TRUE(app->Sees("Replay_Btn"));
}

TEST_F(CouponPieceResultTest, AReplayWithoutBatteriesSaysWhenTheNextComes) {
  server.Reply("AI211", R"({"result": "ok", "result_text": "", "battery_quantity": 0, "charging_time": 600,
                            "event_flag": "false", "total_charge_time": 600, "today_battery_buy_count": 0})");
  // The battery state is fetched before the popup opens, so that the tap on replay finds none
  // left.
  BatteryManager::Instance()->ReqeustGetBatteryStatus();
  app->WaitForIdle();
  Open();
  app->Tap("Replay_Btn");
  // The 600 seconds in the reply are told as 10 minutes.
  app->WaitForText("배터리가 없습니다.\n배터리는 10분에 1개 자동 충전됩니다.");
  EXPECT_FALSE(app->SeesText(BasketBallManager::REPLAY_QUESTION));
}

}  // namespace
}  // namespace Trovi
