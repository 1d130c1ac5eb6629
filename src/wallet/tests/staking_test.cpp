#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"
#include "wallet/staking/staking_check_manager.h"
#include "wallet/staking/ui_staking_main_popup.h"

namespace Trovi {
namespace {

class StakingTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  void Staked(uint64_t grade, uint32_t approval, uint32_t payout) {
    auto& me = PlayerInfo::GetInstnace()->MyInfo();
    me.active_staking_serialno = grade;
    me.active_staking_remainder_time = approval;
    me.monthly_provide_remainder_time = payout;
  }

  // The server's answers to the next verifications name no next payout.
  void VerifyAnswersWithoutPayout(int count) {
    server.Reply(
        "AI832",
        R"({"result": "ok", "result_text": "", "mb_qrb_token": "1500.25", "monthly_provide_remainder_time": 0})",
        count);
  }

  int Verifications() {
    app->WaitForIdle();
    return server.Count("AI832");
  }

  Ref<StakingCheckManager> staking = StakingCheckManager::Instance();
};

TEST_F(StakingTest, TheApprovalWaitComesFirstAndThenThePayout) {
  Staked(2, 50, 100000);
  staking->Init();
  EXPECT_EQ(staking->ToStatusString(), "승인대기");
  EXPECT_EQ(staking->ToDateString(), "50초");
  server.Reply(
      "AI832",
      R"({"result": "ok", "result_text": "", "mb_qrb_token": "1500.25", "monthly_provide_remainder_time": 90061})");
  app->Skip(49);
  EXPECT_EQ(Verifications(), 0);
  app->Skip(2);
  EXPECT_EQ(Verifications(), 1);
  EXPECT_EQ(staking->ToStatusString(), "승인");
  EXPECT_EQ(staking->ToDateString(), "1일1시간1분1초");
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "1500.25");
}

TEST_F(StakingTest, TheRemainingTimeReadsInItsNonZeroParts) {
  for (const auto& [seconds, text] :
       {std::pair<uint32_t, const char*>{3600, "1시간"}, {2 * 86400 + 59, "2일59초"}, {61, "1분1초"}}) {
    Staked(1, 0, seconds);
    staking->Init();
    EXPECT_EQ(staking->ToDateString(), text) << seconds;
  }
  Staked(1, 0, 0);
  EXPECT_EQ(staking->ToDateString(), "갱신중..");
  EXPECT_EQ(staking->ToStatusString(), "갱신중..");
}

// A record without a staking leaves a running wait alone, in the background too; the wait asks nothing for a member
// who has none when it ends, and asks as usual for one who has.
TEST_F(StakingTest, ARecordWithoutAStakingLeavesTheRunningWaitAlone) {
  Staked(3, 0, 100);
  staking->Init();
  Staked(0, 0, 0);
  staking->Init();
  app->Skip(200);
  EXPECT_EQ(Verifications(), 0);
  EXPECT_EQ(staking->ToStatusString(), "갱신중..");

  Staked(3, 0, 100);
  staking->Init();
  Staked(0, 0, 0);
  staking->Init();
  app->Pause(10);
  app->Skip(50);
  Staked(3, 0, 50);
  app->Skip(51);
  EXPECT_EQ(Verifications(), 1);
}

TEST_F(StakingTest, AReplyWithoutANextPayoutAsksAgainAMinuteLater) {
  VerifyAnswersWithoutPayout(3);
  Staked(1, 0, 0);
  staking->Init();
  app->Step(3);
  EXPECT_EQ(Verifications(), 1);
  app->Skip(59);
  EXPECT_EQ(Verifications(), 1);
  app->Skip(2);
  EXPECT_EQ(Verifications(), 2);
}

TEST_F(StakingTest, ABackgroundStayPastTheEndVerifiesAtTheReturn) {
  Staked(1, 0, 600);
  staking->Init();
  app->Pause(300);
  EXPECT_EQ(Verifications(), 0);
  app->Skip(299);
  EXPECT_EQ(Verifications(), 0);
  app->Pause(100);
  EXPECT_EQ(Verifications(), 1);
}

TEST_F(StakingTest, WithdrawingStopsTheWait) {
  Staked(1, 0, 100);
  staking->Init();
  staking->DeInit();
  app->Skip(200);
  EXPECT_EQ(Verifications(), 0);
}

// The staking home invites a member without a staking to join, and shows a staked one the grade, the day of joining and
// the live status; while the server is asked again, both lines say so. A grade that the table lacks leaves its lines
// empty.
TEST_F(StakingTest, TheStakingHomeShowsTheInvitationOrTheGradeWithItsLiveStatus) {
  Staked(0, 0, 0);
  const auto main = ShowPopup<UIStakingMainPopUp>();
  ASSERT_TRUE(main);
  const auto shown = [&](const char* path) { return main->Child<Text>(path)->Value(); };
  const auto active = [&](const char* panel) { return main->Child(panel)->ActiveSelf(); };
  EXPECT_TRUE(active("EmptyBackGround_Img"));
  EXPECT_FALSE(active("StakingBackGround_Img"));
  EXPECT_EQ(shown("EmptyBackGround_Img/StackingDesc_Text"),
            "아직 가입한 스테이킹이 없어요.\nQRB를 맡기고 매월 이자와 쿠폰 혜택을 받아 보세요.");

  Staked(1, 0, 0);  // as while a verification runs
  PlayerInfo::GetInstnace()->MyInfo().staking_regist_datetime = "2026-12-01 09:30:00";
  main->UpdateState();
  EXPECT_FALSE(active("EmptyBackGround_Img"));
  EXPECT_TRUE(active("StakingBackGround_Img"));
  EXPECT_EQ(shown("StakingBackGround_Img/Title_Img/Grade_Text"), "브론즈");
  EXPECT_EQ(shown("StakingBackGround_Img/StakingStatus_Group/Register_Text"), "등록일 : 2026-12-01 09:30:00");
  EXPECT_EQ(shown("StakingBackGround_Img/StakingStatus_Group/Status_Text"), "상태 : 갱신중..");
  EXPECT_EQ(shown("StakingBackGround_Img/StakingStatus_Group/Day_Text"), "수익 지급일 : 갱신중..");

  Staked(99, 0, 0);
  main->UpdateState();
  EXPECT_EQ(shown("StakingBackGround_Img/Title_Img/Grade_Text"), "");
  EXPECT_EQ(shown("StakingBackGround_Img/StakingDesc_Text"), "");
}

// Approval while the staking home is open: the day line's label turns to the payout, and its value is the time left
// until that payout, not a date.
TEST_F(StakingTest, TheOpenStakingHomeTurnsFromTheApprovalWaitToThePayout) {
  Staked(1, 50, 0);
  staking->Init();
  const auto main = ShowPopup<UIStakingMainPopUp>();
  ASSERT_TRUE(main);
  const auto line = [&](const char* name) {
    return main->Child<Text>(std::string("StakingBackGround_Img/StakingStatus_Group/") + name)->Value();
  };
  app->WaitUntil([&] { return line("Day_Text") == "승인 대기 시간 : 50초"; });
  EXPECT_EQ(line("Status_Text"), "상태 : 승인대기");

  server.Reply(
      "AI832",
      R"({"result": "ok", "result_text": "", "mb_qrb_token": "1500.25", "monthly_provide_remainder_time": 90061})");
  app->Skip(51);
  ASSERT_EQ(Verifications(), 1);
  app->WaitUntil([&] { return line("Day_Text") == "수익 지급일 : 1일1시간1분1초"; });
  EXPECT_EQ(line("Status_Text"), "상태 : 승인");
}

}  // namespace
}  // namespace Trovi
