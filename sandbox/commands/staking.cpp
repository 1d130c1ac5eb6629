// Joining and cancelling a staking, each an enciphered order behind the wallet password and a one-time password.

#include "world/staking.h"

#include "base/text.h"
#include "commands/families.h"
#include "commands/orders.h"
#include "world/ledger.h"
#include "world/members.h"
#include "world/otp.h"

namespace sandbox {
namespace {

// Judges the password and the code, and gives the code's step, to be spent once the order has gone through.
int64_t CheckProof(World& world, Json& member, const Json& order) {
  CheckOrderPassword(world, member, OrderText(order, "mb_password"));
  return MatchOtp(world, member, OrderText(order, "mb_otp_number"));
}

Json RegistStaking(Call& call) {
  Json& member = call.Member();
  const Json order = call.Secret("data");
  const int64_t step = CheckProof(call.world, member, order);
  const std::optional<int64_t> grade = ParseInteger(OrderText(order, "staking_data_serialno"));
  const std::optional<Amount> tokens = Amount::Parse(OrderText(order, "token_count"));
  if (!grade || !tokens) throw Refusal{"error", "수량을 올바르게 입력해 주세요."};
  JoinStaking(call.world, member, *grade, *tokens);
  SpendOtpStep(member, step);
  const Json fields = StakingFields(call.world, member);
  return {{"mb_qrb_token", TokenBalance(member, "QRB")},
          {"active_staking_serialno", fields.at("active_staking_serialno")},
          {"staking_regist_datetime", fields.at("staking_regist_datetime")},
          {"active_staking_remainder_time", fields.at("active_staking_remainder_time")},
          {"staking_regist_token_count", fields.at("staking_regist_token_count")}};
}

Json RevocationMemberStaking(Call& call) {
  Json& member = call.Member();
  const Json order = call.Secret("data");
  const int64_t step = CheckProof(call.world, member, order);
  CancelStaking(call.world, member);
  SpendOtpStep(member, step);
  return {{"mb_qrb_token", TokenBalance(member, "QRB")}};
}

}  // namespace

void AddStakingCommands(Routes& routes) {
  routes.ForMembers(830, RegistStaking);
  routes.ForMembers(831, RevocationMemberStaking);
}

}  // namespace sandbox
