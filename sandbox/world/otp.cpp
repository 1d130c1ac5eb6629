/*
 * Makes and checks time-based codes and keeps the state that a member's registration moves
 * through. IssueOtpSecret stores a pending secret, RegisterOtp turns it into the registered one,
 * and MatchOtp later finds the step of a code. MatchOtp marks nothing, so its caller must pass the
 * step to SpendOtpStep once the order goes through, or the same code would match again. Passwords
 * and codes are judged through one shared tally of wrong proofs.
 */
#include "world/otp.h"

#include <stdexcept>

#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "base/refusal.h"
#include "world/guesses.h"
#include "world/members.h"

namespace sandbox {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ234567";
constexpr size_t kSecretBytes = 20;

Refusal WrongCode() { return {"otp_error", "OTP 인증번호가 올바르지 않습니다."}; }

int64_t StepOf(int64_t moment) { return moment / kOtpStepSeconds; }

// The step within one of now whose code is `code`.
std::optional<int64_t> StepOfCode(World& world, const std::string& secret, const std::string& code) {
  const int64_t now = StepOf(world.Now());
  // At moment 95 the step is 3, so the codes of steps 2, 3 and 4 match. A secret that cannot be
  // decoded gives no code, which equals no text.
  for (int64_t step = now - 1; step <= now + 1; ++step) {
    if (OtpCode(secret, step) == code) return step;
  }
  return std::nullopt;
}

Refusal Locked() {
  return {"proof_locked", "비밀번호 또는 OTP 인증번호를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요."};
}

// Throws `wrong` for a wrong proof, having counted it, or the lock once it is the fifth; throws the lock while it
// lasts, right or wrong.
void JudgeProof(World& world, Json& member, bool right, const Refusal& wrong) {
  // One tally serves both proofs: three wrong passwords and two wrong codes together reach the
  // limit of five.
  JudgeGuess(world, member["proof_lock"], {kWrongProofsAllowed, kProofLockSeconds}, right, wrong, Locked());
}

}  // namespace

void CheckOrderPassword(World& world, Json& member, const std::string& password) {
  JudgeProof(world, member, IsPassword(member, password), {"error", "비밀번호가 일치하지 않습니다."});
}

std::string Base32(std::string_view bytes) {
  std::string text;
  uint32_t buffer = 0;
  int bits = 0;
  for (const unsigned char byte : bytes) {
    buffer = (buffer << 8) | byte;
    // Bits already written stay in the buffer above the pending ones, and the mask of 31 hides
    // them. The byte 255 gives 31, "7", and leaves three bits.
    for (bits += 8; bits >= 5; bits -= 5) text += kAlphabet[(buffer >> (bits - 5)) & 31];
  }
  // The last bits are filled up with zeros on the right: 111 becomes 11100, 28, "4", so the byte
  // 255 is "74". No padding signs are added.
  if (bits > 0) text += kAlphabet[(buffer << (5 - bits)) & 31];
  return text;
}

// Accepts the capital letters and digits of the alphabet only, so lower case, spaces and "=" give
// nothing. Fewer than eight bits left at the end are dropped, and empty text gives empty bytes.
std::optional<std::string> FromBase32(std::string_view text) {
  std::string bytes;
  uint32_t buffer = 0;
  int bits = 0;
  for (const char c : text) {
    const size_t value = kAlphabet.find(c);
    if (value == std::string_view::npos) return std::nullopt;
    buffer = (buffer << 5) | static_cast<uint32_t>(value);
    bits += 5;
    if (bits >= 8) {
      bits -= 8;
      bytes += static_cast<char>((buffer >> bits) & 255);
    }
  }
  return bytes;
}

std::optional<std::string> OtpCode(std::string_view secret, int64_t step) {
  const std::optional<std::string> key = FromBase32(secret);
  if (!key || key->empty()) return std::nullopt;
  unsigned char counter[8];
  // The step is written as eight bytes, highest first, as the HMAC input of authenticator apps
  // requires.
  for (int i = 7; i >= 0; --i, step >>= 8) counter[i] = static_cast<unsigned char>(step & 255);
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha1(), key->data(), static_cast<int>(key->size()), counter, sizeof counter, digest, &size);
  // The last four bits choose where to read, 0 to 15, so the four bytes read end at index 18 at
  // most, inside the 20-byte digest.
  const int offset = digest[size - 1] & 15;
  const uint32_t number =
      ((digest[offset] & 0x7f) << 24) | (digest[offset + 1] << 16) | (digest[offset + 2] << 8) | digest[offset + 3];
  std::string code = std::to_string(number % 1'000'000);
  // Leading zeros are put back: 42 becomes "000042".
  return std::string(6 - code.size(), '0') + code;
}

std::string IssueOtpSecret(World&, Json& member) {
  std::string bytes(kSecretBytes, '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(bytes.data()), kSecretBytes) != 1) {
    throw std::runtime_error("no source of randomness");
  }
  // Replaces an earlier pending secret but leaves a registered one in force until RegisterOtp
  // succeeds.
  return member["otp"]["pending"] = Base32(bytes);
}

void RegisterOtp(World& world, Json& member, const std::string& secret, const std::string& code) {
  Json& otp = member["otp"];
  // The test for empty comes first, so that an empty secret cannot equal an empty "pending".
  if (otp.value("pending", "").empty() || secret != otp.at("pending")) {
    throw Refusal{"otp_error", "OTP 키가 올바르지 않습니다. 처음부터 다시 등록해 주세요."};
  }
  const std::optional<int64_t> step = StepOfCode(world, secret, code);
  if (!step) throw WrongCode();
  // The step of the registering code counts as spent, so that code cannot also prove an order.
  otp = {{"secret", secret}, {"pending", ""}, {"last_step", *step}};
  member["has_otp"] = true;
}

int64_t MatchOtp(World& world, Json& member, const std::string& code) {
  const Json& otp = member.at("otp");
  if (!member.at("has_otp").get<bool>() || otp.value("secret", "").empty()) {
    throw Refusal{"otp_error", "OTP를 먼저 등록해 주세요."};
  }
  const std::optional<int64_t> step = StepOfCode(world, otp.at("secret"), code);
  JudgeProof(world, member, step.has_value(), WrongCode());
  // JudgeProof has thrown if there was no step. A reused code is refused here without counting as
  // a wrong guess, and so is an older one: after step 100, step 99 no longer passes.
  if (*step <= otp.value("last_step", int64_t{0})) throw Refusal{"otp_error", "이미 사용한 OTP 인증번호입니다."};
  return *step;
}

void SpendOtpStep(Json& member, int64_t step) { member.at("otp")["last_step"] = step; }

Json OtpNow(World& world, const Json& member) {
  const Json& otp = member.at("otp");
  // Before registration is finished the pending secret is shown, so that its first code can be
  // read.
  const std::string secret = otp.value("secret", "").empty() ? otp.value("pending", "") : otp.value("secret", "");
  if (secret.empty()) throw std::invalid_argument("the member has no OTP secret");
  return {{"secret", secret},
          {"code", OtpCode(secret, StepOf(world.Now())).value()},
          {"seconds_left", kOtpStepSeconds - world.Now() % kOtpStepSeconds}};
}

}  // namespace sandbox
