#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "support/app/app_test.h"
#include "support/oath_code.h"

namespace Trovi {
namespace {

using testing::EndsWith;

constexpr int64_t kDay = 86400;

// Replies take none of the app's time, so that its clocks read to the second what the server's say.
class Staking : public testing::Test, public AppRig, public Tracked {
 protected:
  Staking() : AppRig(Driver::Options{.awaitsIo = true}) {}

  void SetUp() override {
    server.SetClock(server.Now(), true);
    server.Control("POST", "otp", Json::Object());
    secret = server.Control("GET", "otp")["secret"].AsString();
  }

  std::string Shown(std::string_view text) const { return app->Find(text)->Require<Text>()->Value(); }
  std::string HomeGrade() const { return app->Find("Staking_Img")->Require<Image>()->GetSprite().Name(); }
  std::string Code() const { return OathCode(secret, server.Now()); }

  // The app stays open while the server's clock goes on.
  void Elapse(int64_t seconds) {
    server.AdvanceClock(seconds);
    app->Skip(static_cast<double>(seconds));
    app->WaitForIdle();
  }

  // As far as the summary.
  void OpenWithdrawal() {
    app->Tap("Withdraw_Btn");
    app->Tap("네, 철회할게요");
    app->Tap("동의하고 계속");
  }

  void ProveWith(const std::string& code, std::string_view send) {
    app->Type("Password_InputField", "trovi1234!");
    app->Tap("Next_Btn");
    app->Type("OTP_InputField", code);
    app->Tap(send);
  }

  std::string secret;
};

TEST_F(Staking, AStakeRunsItsWholeClockAndTheHomeGradeFollowsIt) {
  StartAtHome();
  EXPECT_THAT(HomeGrade(), EndsWith("staking_0"));
  app->Tap("Staking_Btn");
  app->Tap("스테이킹 가입하기");
  app->Tap("네, 가입할게요");
  app->Tap("동의하고 계속");
  app->Tap("다음");
  app->Tap("Next_Btn");  // the bronze grade's least amount, 1000
  const std::string joinCode = Code();
  ProveWith(joinCode, "스테이킹 가입");
  Confirm("스테이킹 가입 완료.");
  app->Shot("staking-joined");

  EXPECT_EQ(Shown("Grade_Text"), "브론즈");
  EXPECT_EQ(Shown("Status_Text"), "상태 : 승인대기");
  EXPECT_EQ(Shown("Day_Text"), "승인 대기 시간 : 1일");
  EXPECT_THAT(HomeGrade(), EndsWith("staking_1"));
  EXPECT_EQ(server.Member()["tokens"]["QRB"].AsString(), "250.5");

  // The joining's code does not serve twice: the withdrawal wizard closes and the member stays staked.
  OpenWithdrawal();
  app->Tap("Next_Btn");
  ProveWith(joinCode, "스테이킹 철회");
  Confirm("이미 사용한 OTP 인증번호입니다.");
  EXPECT_EQ(Shown("Status_Text"), "상태 : 승인대기");
  EXPECT_EQ(server.Count("AI831"), 1);

  Elapse(3600);
  EXPECT_EQ(Shown("Day_Text"), "승인 대기 시간 : 23시간");
  EXPECT_EQ(server.Count("AI832"), 0);

  Elapse(kDay - 3600 + 1);  // approved a second ago
  EXPECT_EQ(server.Count("AI832"), 1);
  EXPECT_EQ(Shown("Status_Text"), "상태 : 승인");
  // The server's clock goes on in real time, so a busy machine may let a second or two pass before it answers.
  EXPECT_THAT(Shown("Day_Text"), testing::StartsWith("수익 지급일 : 29일23시간59분5"));

  // A month in the background: the app starts again, and its first record names a payout that has fallen due.
  server.AdvanceClock(30 * kDay);
  app->Pause(30 * kDay);
  app->WaitFor("Staking_Btn");
  app->WaitForIdle();
  // Both the wait, on waking, and the new record ask; the server pays once.
  EXPECT_EQ(server.Count("AI832"), 3);
  EXPECT_EQ(PlayerInfo::GetInstnace()->GetTokenCount("QRB"), "253");  // the first month at 0.25 percent
  app->Tap("Staking_Btn");
  EXPECT_THAT(Shown("Day_Text"), testing::StartsWith("수익 지급일 : 29일23시간59분5"));
  app->Shot("staking-approved");

  OpenWithdrawal();
  EXPECT_EQ(Shown("CurQRBBack_Img/Count_Text"), "253");
  EXPECT_EQ(Shown("GetQRBBack_Img/Count_Text"), "1000");
  app->Tap("Next_Btn");
  ProveWith(Code(), "스테이킹 철회");
  Confirm("스테이킹 철회 완료.");
  EXPECT_EQ(Shown("StackingDesc_Text"),
            "아직 가입한 스테이킹이 없어요.\nQRB를 맡기고 매월 이자와 쿠폰 혜택을 받아 보세요.");
  EXPECT_THAT(HomeGrade(), EndsWith("staking_0"));
  EXPECT_EQ(server.Member()["tokens"]["QRB"].AsString(), "1253");
}

}  // namespace
}  // namespace Trovi
