#include "world/staking.h"

#include "base/calendar.h"
#include "base/refusal.h"
#include "base/text.h"
#include "world/ledger.h"
#include "world/tables.h"

namespace sandbox {
namespace {

int64_t ApprovalMoment(const Json& staking) { return staking.at("joined").get<int64_t>() + kDay; }

int64_t NextPayoutMoment(const Json& staking) {
  return ApprovalMoment(staking) + (staking.at("payouts").get<int64_t>() + 1) * 30 * kDay;
}

}  // namespace

Json StakingFields(World& world, const Json& member) {
  const Json& staking = member.at("staking");
  const bool active = staking.at("serialno") != 0;
  const auto seconds_until = [&](int64_t moment) { return active ? std::max<int64_t>(0, moment - world.Now()) : 0; };
  return {{"active_staking_serialno", staking.at("serialno")},
          {"staking_regist_datetime", active ? FormatTime(staking.at("joined")) : ""},
          {"active_staking_remainder_time", seconds_until(ApprovalMoment(staking))},
          {"monthly_provide_remainder_time", seconds_until(NextPayoutMoment(staking))},
          {"staking_regist_token_count", Amount::FromJson(staking.at("tokens")).value_or(Amount()).Text()}};
}

void SettleStaking(World& world, Json& member) {
  Json& staking = member.at("staking");
  const Json* grade = TableRow(world, "StakingDataTable", staking.at("serialno"));
  if (!grade) throw Refusal{"error", "가입한 스테이킹이 없습니다."};
  const Amount rate = Amount::FromJson(grade->at("monthly_interest_rate")).value().Times(*Amount::Parse("0.01"));
  const Amount interest = Amount::FromJson(staking.at("tokens")).value_or(Amount()).Times(rate);
  while (NextPayoutMoment(staking) <= world.Now()) {
    BookTokens(world, member, "QRB", interest, "interest");
    Increase(staking["payouts"]);
  }
}

}  // namespace sandbox
