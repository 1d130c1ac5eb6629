// What a guesser meets: a password, a promotion code or a texted code can be tried a few times, then not for a while.

#include "tests/fixture.h"

namespace sandbox {
namespace {

class Guessing : public SandboxTest {
 protected:
  Json AskCode(const std::string& phone) { return Send("AI108", {{"receiver_hp", phone}, {"cert_no", ""}}); }
  Json TypeCode(const std::string& phone, const std::string& code) {
    return Send("AI108", {{"receiver_hp", phone}, {"cert_no", code}});
  }
};

// Counted by the login typed, so that a login nobody holds locks as a member's does and tells nothing.
TEST_F(Guessing, FiveWrongPasswordsLockALoginForTenMinutes) {
  for (const std::string& id : {std::string(kId), std::string("nobody@trovi.example")}) {
    for (int wrong = 0; wrong < 4; ++wrong) EXPECT_EQ(LogIn(id, "guess").at("result"), "error") << id;
    const Json locked = LogIn(id, "guess");
    EXPECT_EQ(locked.at("result"), "login_locked") << id;
    EXPECT_EQ(locked.at("result_text"), "비밀번호를 5회 잘못 입력했습니다.\n10분 후에 다시 로그인해 주세요.");
  }
  EXPECT_EQ(LogIn(kId, kPassword).at("result"), "login_locked");
  EXPECT_EQ(Result("AI201"), "ok");  // the session held stays
  Wait(600);
  EXPECT_EQ(LogIn(kId, kPassword).at("result"), "ok");
}

// A signed-in session's password change (102) and withdrawal (105) count their wrong passwords toward the login's own
// lock, so that the fifth locks all three, and the right password changes and removes nothing until it ends.
TEST_F(Guessing, WrongPasswordsOfAChangeOrAWithdrawalLockTheLogin) {
  struct Case {
    std::string code;
    Form form;
    std::string wrong;
  };
  Send("AI113", {{"cert_no", ""}});
  Send("AI113", {{"cert_no", LastCode()}});
  for (const Case& test : {Case{"AI102", {{"nickname", ""}, {"new_passwd", "taken1234!"}}, "error"},
                           Case{"AI105", {}, "password_error"}}) {
    const auto typing = [&](const std::string& password) {
      Form form = test.form;
      form["passwd"] = password;
      return Send(test.code, form);
    };
    for (int wrong = 0; wrong < 4; ++wrong) EXPECT_EQ(typing("guess").at("result"), test.wrong) << test.code;
    const Json locked = typing("guess");
    EXPECT_EQ(locked.at("result"), "login_locked") << test.code;
    EXPECT_EQ(locked.at("result_text"), "비밀번호를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요.");
    EXPECT_EQ(typing(kPassword).at("result"), "login_locked") << test.code;
    EXPECT_EQ(LogIn(kId, kPassword).at("result"), "login_locked") << test.code;
    Wait(600);
    EXPECT_EQ(LogIn(kId, kPassword).at("result"), "ok") << test.code;
  }
  EXPECT_EQ(Result("AI105", {{"passwd", kPassword}}), "ok");
}

// Whether a phone number is a member's shows in no answer of the reset (109, 110), which texts only a member's number.
TEST_F(Guessing, APasswordResetTellsNobodyWhetherANumberIsAMembers) {
  const std::string member = "01012345678", stranger = "01099998888";
  const auto reset = [this](const std::string& phone, const std::string& code) {
    Json reply = Send("AI109", {{"member_hp", phone}, {"cert_no", code}});
    reply.erase("mb_id");
    return reply;
  };
  const auto change = [this](const std::string& phone, const std::string& code) {
    return Send("AI110", {{"member_hp", phone}, {"cert_no", code}, {"change_password", "new1234!"}});
  };
  EXPECT_EQ(change(member, "123456"), change(stranger, "123456"));  // no code asked for yet
  EXPECT_EQ(reset(member, ""), reset(stranger, ""));
  EXPECT_EQ(Read("sms").size(), 1u);
  EXPECT_EQ(Read("sms").back().at("phone"), member);
  for (int wrong = 0; wrong < 4; ++wrong) {
    const std::string guess = std::to_string(100000 + wrong);
    EXPECT_EQ(reset(member, guess), reset(stranger, guess)) << guess;
  }
  EXPECT_EQ(change(member, "100009"), change(stranger, "100009"));
  EXPECT_EQ(change(stranger, "100009").at("result"), "cert_count_error");
  EXPECT_EQ(reset(member, ""), reset(stranger, ""));
}

TEST_F(Guessing, FiveUnknownPromotionCodesLockAMembersCodesForTenMinutes) {
  EXPECT_EQ(Result("AI609", {{"code", ""}}), "error");  // nothing typed is not counted
  for (int wrong = 0; wrong < 4; ++wrong) {
    EXPECT_EQ(Send("AI609", {{"code", "TROVI" + std::to_string(wrong)}}).at("result_text"),
              "등록되지 않은 프로모션 코드입니다.");
  }
  const Json locked = Send("AI609", {{"code", "TROVI2025"}});
  EXPECT_EQ(locked.at("result"), "code_locked");
  EXPECT_EQ(locked.at("result_text"), "프로모션 코드를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요.");
  EXPECT_EQ(Result("AI609", {{"code", "TROVI2026"}}), "code_locked");
  EXPECT_EQ(MyInfo().at("haveLeafletPoint"), 12500);
  Wait(600);
  EXPECT_EQ(Result("AI609", {{"code", "TROVI2026"}}), "ok");
}

// A new code gives no more tries: the wrong ones are the phone number's, whatever code or purpose they were for.
TEST_F(Guessing, WrongCodesAreCountedForThePhoneNumberAcrossNewCodes) {
  const std::string phone = "01022223333";
  AskCode(phone);
  for (int wrong = 0; wrong < 3; ++wrong) EXPECT_EQ(TypeCode(phone, "0").at("result"), "cert_error");
  AskCode(phone);
  EXPECT_EQ(TypeCode(phone, "0").at("result"), "cert_error");
  const Json locked = TypeCode(phone, "0");
  EXPECT_EQ(locked.at("result"), "cert_count_error");
  EXPECT_EQ(locked.at("result_text"), "인증번호를 5회 잘못 입력했습니다.\n10분 후에 인증번호를 다시 받아 주세요.");
  EXPECT_EQ(TypeCode(phone, LastCode()).at("result"), "cert_count_error");
  const Json refused = AskCode(phone);
  EXPECT_EQ(refused.at("result"), "error");
  EXPECT_EQ(refused.at("result_text"), locked.at("result_text"));
  EXPECT_EQ(Send("AI109", {{"member_hp", "01012345678"}, {"cert_no", ""}}).at("result"), "ok");  // another number

  Wait(600);
  AskCode(phone);
  EXPECT_EQ(TypeCode(phone, LastCode()).at("result"), "ok");
}

TEST_F(Guessing, APhoneNumberGetsFiveCodesAnHour) {
  const std::string phone = "01022223333";
  for (int sent = 0; sent < 5; ++sent) EXPECT_EQ(AskCode(phone).at("result"), "ok") << sent;
  const Json refused = AskCode(phone);
  EXPECT_EQ(refused.at("result"), "error");
  EXPECT_EQ(refused.at("result_text"),
            "인증번호는 한 시간에 5번까지 받을 수 있습니다.\n1시간 후에 다시 시도해 주세요.");
  EXPECT_EQ(Read("sms").size(), 5u);
  EXPECT_EQ(TypeCode(phone, LastCode()).at("result"), "ok");  // the last one sent still serves
  Wait(3600);
  EXPECT_EQ(AskCode(phone).at("result"), "ok");
}

}  // namespace
}  // namespace sandbox
