#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "world/world.h"

namespace sandbox {

// One-time passwords as authenticator apps make them: HMAC-SHA-1 over the 30-second step, six digits, the secret in
// Base32. A member's "otp" holds "secret" (once registered), "pending" (the last one issued) and "last_step", the
// step of the last code accepted, so that no code is accepted twice.

inline constexpr int64_t kOtpStepSeconds = 30;

std::string Base32(std::string_view bytes);
std::optional<std::string> FromBase32(std::string_view text);
// The code of one step; nothing for a secret that is not Base32.
std::optional<std::string> OtpCode(std::string_view secret, int64_t step);

// Issues a new secret for the member to register.
std::string IssueOtpSecret(World& world, Json& member);
// Registers the pending secret with a code from it. Refuses a secret other than the one issued, and a wrong code. A
// secret in place of a registered one is for the caller to prove first, by the password and a code of the old one.
void RegisterOtp(World& world, Json& member, const std::string& secret, const std::string& code);

// An order's password and authenticator code are its proofs, and the wrong ones are counted in the member's
// "proof_lock": the fifth within ten minutes locks the member's orders for ten minutes ("proof_locked"), which that
// order and each one until then are told.
inline constexpr int kWrongProofsAllowed = 5;
inline constexpr int64_t kProofLockSeconds = 600;
// Refuses a wrong password of an order, and any while the orders are locked.
void CheckOrderPassword(World& world, Json& member, const std::string& password);

// The step a code from the registered secret belongs to, a step of drift either way allowed. Refuses a member
// without one, a wrong or old code, one used before, and any while the orders are locked; nothing is marked as used
// until `SpendOtpStep`.
int64_t MatchOtp(World& world, Json& member, const std::string& code);
void SpendOtpStep(Json& member, int64_t step);

// {"secret", "code", "seconds_left"}: what the member's authenticator shows now, for the control address.
Json OtpNow(World& world, const Json& member);

}  // namespace sandbox
