#include "world/sms.h"

#include "base/refusal.h"
#include "base/text.h"
#include "world/guesses.h"

namespace sandbox {
namespace {

constexpr int64_t kCodeLife = 180;
constexpr int64_t kProofLife = 1800;
// Counted for the phone number, whatever the code and its purpose, so that asking for a new code gives no more tries.
constexpr GuessLimit kWrongCodes{.allowed = 5, .seconds = 600};
constexpr GuessLimit kCodesSent{.allowed = 5, .seconds = 3600};

const Refusal kCodesLocked{"cert_count_error",
                           "인증번호를 5회 잘못 입력했습니다.\n10분 후에 인증번호를 다시 받아 주세요."};

// The outbox keeps the latest texts.
constexpr size_t kLongestOutbox = 100;

// A code or a proof is told to have run out (cert_time_error) for a day, then forgotten, whichever number it was for.
constexpr int64_t kExpiredKept = 86400;

void ForgetStaleTexts(World& world) {
  Json& codes = world.State()["sms_codes"];
  for (auto each = codes.begin(); each != codes.end();) {
    each = each->value("expires", int64_t{0}) < world.Now() - kExpiredKept ? codes.erase(each) : std::next(each);
  }
  Json& outbox = world.State()["sms_outbox"];
  constexpr size_t kKept = kLongestOutbox - 1;  // with room for the text that this proof may send
  if (outbox.size() > kKept) outbox.erase(outbox.begin(), outbox.end() - kKept);
}

}  // namespace

PhoneProof::PhoneProof(World& world, const std::string& purpose, const std::string& phone)
    : _world(world), _phone(phone), _key(purpose + ":" + phone) {
  ForgetStaleTexts(world);
}

std::string PhoneProof::SendOrCheck(const std::string& code, bool delivered) {
  if (code.empty()) {
    Send(delivered);
    return "인증번호를 보냈습니다.";
  }
  Check(code);
  return "인증되었습니다.";
}

// A refused request for a code is "error", the one result that every screen asking for a code shows.
void PhoneProof::Send(bool delivered) {
  if (IsLocked(_world, GuessTally(_world, "sms_codes:" + _phone))) throw Refusal{"error", kCodesLocked.text};
  Json& sent = GuessTally(_world, "sms_sent:" + _phone);
  if (IsLocked(_world, sent)) {
    throw Refusal{"error", "인증번호는 한 시간에 5번까지 받을 수 있습니다.\n1시간 후에 다시 시도해 주세요."};
  }
  CountAttempt(_world, sent, kCodesSent);
  const std::string code = std::to_string(_world.Roll(100'000, 999'999));
  Json& state = _world.State();
  state["sms_codes"][_key] = {
      {"code", code}, {"expires", _world.Now() + kCodeLife}, {"checked", false}, {"delivered", delivered}};
  if (!delivered) return;
  state["sms_outbox"].push_back(
      {{"phone", _phone}, {"code", code}, {"text", "[Trovi] 인증번호 [" + code + "]를 입력해 주세요."}});
  _world.Setup().print("SMS to " + _phone + ": " + code);
}

Json& PhoneProof::Pending() {
  Json& codes = _world.State().at("sms_codes");
  if (!codes.contains(_key)) throw Refusal{"cert_error", "휴대폰 인증을 먼저 진행해 주세요."};
  if (codes[_key].at("expires") < _world.Now()) {
    throw Refusal{"cert_time_error", "인증 시간이 지났습니다.\n인증번호를 다시 받아 주세요."};
  }
  return codes[_key];
}

void PhoneProof::Check(const std::string& code) {
  Json& pending = Pending();
  const bool right = pending.at("code") == code && pending.value("delivered", true);
  JudgeGuess(_world, GuessTally(_world, "sms_codes:" + _phone), kWrongCodes, right,
             {"cert_error", "인증번호가 일치하지 않습니다."}, kCodesLocked);
  pending.update({{"checked", true}, {"expires", _world.Now() + kProofLife}});
}

void PhoneProof::Redeem() {
  if (!Pending().at("checked")) throw Refusal{"cert_error", "휴대폰 인증을 먼저 완료해 주세요."};
  _world.State().at("sms_codes").erase(_key);
}

std::string MobileNumber(const std::string& typed) {
  std::string digits = DigitsOf(typed);
  if (!digits.starts_with("01") || digits.size() < 10 || digits.size() > 11) {
    throw Refusal{"error", "휴대폰 번호를 올바르게 입력해 주세요."};
  }
  return digits;
}

}  // namespace sandbox
