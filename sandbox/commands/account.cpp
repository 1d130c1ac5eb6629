// Signing up, logging in and out, changing what one logs in with, and leaving.

#include "base/text.h"
#include "commands/families.h"
#include "world/guesses.h"
#include "world/members.h"
#include "world/points.h"
#include "world/progress.h"
#include "world/sessions.h"
#include "world/sms.h"

namespace sandbox {
namespace {

constexpr size_t kLongestNickname = 20;
// LoginProc and JudgePassword share this limit and the tally "login:" with the member's id, so
// wrong passwords typed in either place add up. The refusals spell out 5 tries and 10 minutes in
// words, so a change here needs their texts changed as well.
constexpr GuessLimit kWrongLogins{.allowed = 5, .seconds = 600};
const Refusal kPasswordsLocked{"login_locked", "비밀번호를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요."};

void RequireUnused(World& world, const std::string& field, const std::string& value, const std::string& complaint) {
  if (FindMember(world, field, value)) throw Refusal{"error", complaint};
}

std::string NewNickname(Call& call) {
  const std::string& nickname = call.Text("nickname");
  // An empty nickname and one made only of spaces both find no other character. The length is
  // counted in characters, not bytes, so twenty Korean letters, 60 bytes, still fit.
  if (nickname.find_first_not_of(' ') == std::string::npos || CountCharacters(nickname) > kLongestNickname) {
    throw Refusal{"error", "닉네임은 1~20자로 입력해 주세요."};
  }
  RequireUnused(call.world, "nickname", nickname, "이미 사용 중인 닉네임입니다.");
  return nickname;
}

std::string NewPhone(Call& call, std::string_view key) {
  // The number is looked up in the form that MobileNumber gives, which is also the form that gets
  // stored; comparing the raw input could miss a holder.
  std::string phone = MobileNumber(call.Text(key));
  RequireUnused(call.world, "phone", phone, "이미 가입된 휴대폰 번호입니다.");
  return phone;
}

std::string NewPassword(Call& call, std::string_view key) {
  if (call.Text(key).empty()) throw Refusal{"error", "비밀번호를 입력해 주세요."};
  return call.Text(key);
}

Json& Recommender(World& world, const std::string& id) {
  Json* recommender = FindMember(world, "id", id);
  if (!recommender) throw Refusal{"error", "추천인을 찾을 수 없습니다."};
  return *recommender;
}

// Pays both sides the same amount, for RegistMember and GetRecommenderCode alike. The
// recommender's share is also added to a running total, and the invitation counts as an activity.
// Whether the pair is allowed is for the caller to check first.
void RewardRecommendation(World& world, Json& member, Json& recommender) {
  const int64_t reward = world.Content("rules").at("recommender_points");
  member["recommender"] = recommender.at("id");
  EarnPoints(world, member, reward, "추천인 등록");
  EarnPoints(world, recommender, reward, "친구 추천");
  Increase(recommender["recommend_points"], reward);
  CatchUp(world, recommender);
  CountActivity(world, recommender, "friend_invited");
}

Json IsMemberDuplication(Call& call) {
  const std::string& field = call.Text("check_field");
  const std::string& value = call.Text("check_data");
  if (field != "mb_id" && field != "nickname" && field != "phone") throw Refusal{"error", "확인할 수 없는 항목입니다."};
  // The app's "mb_id" is the stored "id", and a phone is reduced to its digits before the search,
  // so 010-1234-5678 finds 01012345678.
  const Json* holder =
      FindMember(call.world, field == "mb_id" ? "id" : field, field == "phone" ? DigitsOf(value) : value);
  return {{"is_duplication", Flag(holder)}};
}

Json SMSCertification(Call& call) {
  // The purpose "sign_up" and the number together must match what RegistMember redeems later.
  PhoneProof proof(call.world, "sign_up", MobileNumber(call.Text("receiver_hp")));
  return {{"result_text", proof.SendOrCheck(call.Text("cert_no"))}};
}

Json RegistMember(Call& call) {
  World& world = call.world;
  const std::string& id = call.Text("id");
  if (id.find('@') == std::string::npos) throw Refusal{"error", "이메일 주소를 올바르게 입력해 주세요."};
  RequireUnused(world, "id", id, "이미 가입된 아이디입니다.");
  if (call.Text("policy_flag") != "Y") throw Refusal{"error", "필수 약관에 동의해 주세요."};
  // The password, nickname, phone and recommender are checked before the phone's proof is redeemed
  // and the member added. An empty recommender code means none, but an unknown one refuses the
  // whole sign-up.
  const std::string password = NewPassword(call, "passwd");
  const Json details = {{"nickname", NewNickname(call)},
                        {"phone", NewPhone(call, "phone")},
                        {"gender", call.Text("gender")},
                        {"birthday", call.Text("birthday")},
                        {"marketing", call.Text("marketing_flag") == "Y"}};
  const std::string& recommender_id = call.Text("recommender_code");
  Json* recommender = recommender_id.empty() ? nullptr : &Recommender(world, recommender_id);
  PhoneProof(world, "sign_up", details.at("phone")).Redeem();

  Json& member = AddMember(world, id);
  member.update(details);
  SetPassword(member, password);
  EarnPoints(world, member, world.Content("rules").at("sign_up_points"), "가입 축하 포인트");
  if (recommender) RewardRecommendation(world, member, *recommender);
  return {{"data", OpenSession(world, member, call.request.Header("DeviceID"), true)}};
}

// The older sign-up sends this with the session that the registration opened; it names the member only for the
// session's own, once, and never one whom this member recommended, so that two members cannot pay each other.
Json GetRecommenderCode(Call& call) {
  Json* member = &call.Member();
  if (member->at("id") != call.Text("mb_id") || !call.FromSignUp()) {
    throw Refusal{"error", "회원 정보를 찾을 수 없습니다."};
  }
  Json& recommender = Recommender(call.world, call.Text("recommender_code"));
  // Both references point into the same stored members, so equal addresses mean the same member.
  if (&recommender == member) throw Refusal{"error", "자신을 추천할 수 없습니다."};
  if (member->at("recommender") != "") throw Refusal{"error", "이미 추천인을 등록했습니다."};
  if (recommender.at("recommender") == member->at("id"))
    throw Refusal{"error", "나를 추천한 회원은 추천할 수 없습니다."};
  RewardRecommendation(call.world, *member, recommender);
  return {};
}

// A member's password typed in a signed-in session counts toward the lock of the member's login, as a login's does.
void JudgePassword(Call& call, const Json& member, const Refusal& wrong) {
  JudgeGuess(call.world, GuessTally(call.world, "login:" + member.at("id").get<std::string>()), kWrongLogins,
             IsPassword(member, call.Text("passwd")), wrong, kPasswordsLocked);
}

// Wrong passwords are counted by the login typed, known or not, so that the lock tells nobody which logins exist.
Json LoginProc(Call& call) {
  const std::string& id = call.Text("id");
  Json* member = FindMember(call.world, "id", id);
  const std::string& secret = call.Text("passwd");
  // An unknown login leaves this false without touching the null pointer. The return below uses
  // the member unchecked, so it relies on JudgeGuess throwing whenever this is false.
  const bool right = member && (IsLoginToken(*member, secret) || IsPassword(*member, secret));
  JudgeGuess(
      call.world, GuessTally(call.world, "login:" + id), kWrongLogins, right,
      {"error", "아이디 또는 비밀번호가 올바르지 않습니다.", {{"error_code", 1}}},
      {"login_locked", "비밀번호를 5회 잘못 입력했습니다.\n10분 후에 다시 로그인해 주세요.", {{"error_code", 1}}});
  return {{"error_code", 0}, {"data", OpenSession(call.world, *member, call.request.Header("DeviceID"))}};
}

// A displaced device may log out too, and that must not disturb the device that took over.
Json LogOutProc(Call& call) {
  try {
    Json& member = call.Member();
    member["token_hash"] = "";
    EndSessions(call.world, member);
  } catch (const Refusal& refusal) {
    // Only the refusal for a displaced device is swallowed, and by then neither the token nor the
    // sessions have been touched. Any other refusal goes on to the caller.
    if (refusal.result != "login_changing") throw;
  }
  return {};
}

Json ModifyMember(Call& call) {
  Json& member = call.Member();
  // A nickname in the request selects the renaming, which asks for no password and ignores any
  // password fields sent along. Without one the request is a change of password.
  if (!call.Text("nickname").empty()) {
    member["nickname"] = NewNickname(call);
    return {{"error_code", 0}, {"data", {{"passwd_token", ""}}}, {"nickname", member.at("nickname")}};
  }
  JudgePassword(call, member, {"error", "현재 비밀번호가 일치하지 않습니다."});
  SetPassword(member, NewPassword(call, "new_passwd"));
  // LoginProc accepts this token in place of the password, so the app gets a fresh one along with
  // the new password.
  return {{"error_code", 0}, {"data", {{"passwd_token", IssueLoginToken(member)}}}, {"nickname", ""}};
}

// Whether a number is a member's is told to nobody: one that nobody joined with is answered as a member's is, but its
// code is sent to nobody and never right.
Json FindPasswordCertification(Call& call) {
  const std::string phone = MobileNumber(call.Text("member_hp"));
  const Json* member = FindMember(call.world, "phone", phone);
  const std::string& code = call.Text("cert_no");
  // The login is handed out only when a code came with the request and SendOrCheck returned
  // instead of throwing. A request without a code gets an empty mb_id whether or not the number
  // belongs to a member.
  const std::string text = PhoneProof(call.world, "password", phone).SendOrCheck(code, member != nullptr);
  return {{"result_text", text}, {"mb_id", member && !code.empty() ? member->at("id") : Json("")}};
}

// The code first, so that only the phone's holder learns whether the number is a member's.
Json FindPassword(Call& call) {
  const std::string phone = MobileNumber(call.Text("member_hp"));
  // An empty new password is refused before the code is looked at.
  const std::string password = NewPassword(call, "change_password");
  PhoneProof proof(call.world, "password", phone);
  proof.Check(call.Text("cert_no"));
  Json* member = FindMember(call.world, "phone", phone);
  if (!member) throw Refusal{"error", "가입되지 않은 휴대폰 번호입니다."};
  proof.Redeem();
  SetPassword(*member, password);
  // Whoever is still signed in under the forgotten password has to log in again.
  EndSessions(call.world, *member);
  return {};
}

Json ChangeMemberHP(Call& call) {
  // This runs both when the code is asked for and when it is typed in, so a number that another
  // member took in between is still refused.
  const std::string phone = NewPhone(call, "new_hp");
  PhoneProof proof(call.world, "new_phone", phone);
  const std::string text = proof.SendOrCheck(call.Text("cert_no"));
  // The request without a code changes nothing on the member, and its answer still shows the old
  // number. The one with a code spends the proof and then stores the new number.
  if (!call.Text("cert_no").empty()) {
    proof.Redeem();
    call.Member()["phone"] = phone;
  }
  return {{"result_text", text}, {"mb_hp", PhoneWithoutZero(call.Member())}};
}

// The number comes from the member's record and not from the request, so the code that confirms a
// withdrawal belongs to the phone the member is registered with.
PhoneProof WithdrawalProof(Call& call) { return {call.world, "withdrawal", call.Member().at("phone")}; }

Json WithDrawSMSCertification(Call& call) {
  return {{"result_text", WithdrawalProof(call).SendOrCheck(call.Text("cert_no"))}};
}

Json WithDrawMember(Call& call) {
  // The password is judged before the proof is spent, and the member is removed last, because both
  // checks read the member's record.
  JudgePassword(call, call.Member(), {"password_error", "비밀번호가 일치하지 않습니다."});
  WithdrawalProof(call).Redeem();
  RemoveMember(call.world, call.Member());
  return {{"result_text", "회원 탈퇴가 완료되었습니다."}};
}

}  // namespace

// Logging out is open to anyone although it concerns a member: LogOutProc looks the member up
// itself and must still answer a displaced device.
void AddAccountCommands(Routes& routes) {
  routes.ForAnyone(101, RegistMember);
  routes.ForMembers(102, ModifyMember);
  routes.ForAnyone(103, LoginProc);
  routes.ForAnyone(104, LogOutProc);
  routes.ForMembers(105, WithDrawMember);
  routes.ForMembers(106, GetRecommenderCode);
  routes.ForAnyone(107, IsMemberDuplication);
  routes.ForAnyone(108, SMSCertification);
  routes.ForAnyone(109, FindPasswordCertification);
  routes.ForAnyone(110, FindPassword);
  routes.ForMembers(111, ChangeMemberHP);
  routes.ForMembers(113, WithDrawSMSCertification);
}

}  // namespace sandbox
