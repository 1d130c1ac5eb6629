#include "core/player/player_info.h"

#include "core/tests/frame_test.h"
#include "engine/base/reflect.h"

namespace Trovi {
namespace {

class PlayerInfoTest : public FrameTest {
 protected:
  PlayerInfoTest() { player->ChangeValueCallBack.Add(Note("changed")); }

  void Load(const std::string& myInfo) {
    player->UpdateFromLoadData(FromJson<GetLoadDataResponse>(Json::Parse(
        R"({"myPage": {"symbol_list": [{"symbol": "QRB", "remainder_cnt": "5"}, {"symbol": "QRB", "remainder_cnt": "7"}],
                     "myInfo": {)" +
        myInfo + "}}}")));
  }

  Ref<PlayerInfo> player = PlayerInfo::GetInstnace();
};

TEST_F(PlayerInfoTest, TheLoadDataReplyFillsThePlayerSilently) {
  Load(R"("no": 18446744073709551615, "gender": "m", "phone": "1012345678", "isOTPSetted": "TRUE",
          "walletAddress": "0x1", "daily_monster_is_active": [1, 0], "vip_info": {"givea_heart": 3})");
  EXPECT_EQ(player->_s_no(), "18446744073709551615");
  EXPECT_EQ(player->PhoneNumber(), "01012345678");
  EXPECT_TRUE(player->_b_male() && player->_b_hasOTPKey() && player->HaveMyWallet());
  EXPECT_THAT(player->DailyMonsterActiveArray(), testing::ElementsAre(1, 0));
  EXPECT_EQ(player->MyInfo().vip_info.givea_heart, 3u);
  EXPECT_TRUE(heard.empty());
}

// A later reply of the same member: the flag is kept only when the reply leaves it empty.
TEST_F(PlayerInfoTest, ALaterReplyReplacesWhatItCarries) {
  Load(R"("no": 1, "isOTPSetted": "True", "walletAddress": "0x1", "daily_basketball_participation_count": 3)");
  Load(R"("no": 1, "isOTPSetted": "", "walletAddress": "", "phone": "")");
  EXPECT_TRUE(player->_b_hasOTPKey());
  EXPECT_FALSE(player->HaveMyWallet());
  EXPECT_EQ(player->PhoneNumber(), "0");
  EXPECT_EQ(player->DailyBaketBallParticipationCount(), 0);
  Load(R"("no": 1, "isOTPSetted": "yes")");
  EXPECT_FALSE(player->_b_hasOTPKey());
}

TEST_F(PlayerInfoTest, NothingPassesToTheNextMember) {
  const auto leaveTraces = [&] {
    player->NewsCount = 2;
    player->PurchaseCouponDic[9] = 1;
    player->SetMyIntroduce("안녕");
    player->ApplyOTPSecretKey();
  };
  const auto traces = [&] {
    return (player->NewsCount > 0) + !player->PurchaseCouponDic.empty() + !player->MyIntroduce().empty() +
           player->_b_hasOTPKey();
  };
  Load(R"("no": 1)");
  leaveTraces();
  Load(R"("no": 1)");
  EXPECT_EQ(traces(), 4);
  Load(R"("no": 2)");
  EXPECT_EQ(traces(), 0);
  leaveTraces();
  player->ForgetMember();
  EXPECT_EQ(traces(), 0);
  EXPECT_FALSE(player->HasPlayerData());
}

TEST_F(PlayerInfoTest, ScreensHearOfChanges) {
  Load(R"("no": 1, "haveLeafletPoint": 700, "mb_mileage": 4, "phone": "1012345678")");
  player->SetHaveLeafletPoint(700);
  player->SetPhoneNumber("1012345678");
  player->SetTokenCount("TMQ", "1");
  EXPECT_TRUE(heard.empty());
  player->SetHaveLeafletPoint(800);
  player->SetCurMileage(4);
  player->SetTokenCount(PlayerInfo::QRB_SYMBOL, "6.5");
  EXPECT_EQ(heard.size(), 3u);
  EXPECT_EQ(player->GetTokenCount("QRB"), "6.5");
  EXPECT_EQ(player->PlayerData.myPage.symbol_list[1].remainder_cnt, "7");
  EXPECT_EQ(player->GetTokenCount("TMQ"), "");
}

}  // namespace
}  // namespace Trovi
