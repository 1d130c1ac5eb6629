/*
 * Keeps a member's one stake inside the member's JSON. Joining books the tokens out of the QRB
 * balance and writes the record; settling books the interest that is due and counts it in
 * "payouts"; cancelling settles first, then returns the tokens and zeroes the record. The next due
 * moment is not stored but worked out from "joined" and "payouts", so those two fields decide what
 * is still owed.
 */
#include "world/staking.h"

#include "base/calendar.h"
#include "base/refusal.h"
#include "base/text.h"
#include "world/ledger.h"
#include "world/tables.h"

namespace sandbox {
namespace {

int64_t ApprovalMoment(const Json& staking) { return staking.at("joined").get<int64_t>() + kDay; }

// With no payouts yet this is 31 days after joining, a day for the approval and 30 for the first
// period; with two paid it is day 91.
int64_t NextPayoutMoment(const Json& staking) {
  return ApprovalMoment(staking) + (staking.at("payouts").get<int64_t>() + 1) * 30 * kDay;
}

}  // namespace

Json StakingFields(World& world, const Json& member) {
  const Json& staking = member.at("staking");
  const bool active = staking.at("serialno") != 0;
  // A moment already past counts as 0 seconds left, and so does everything when there is no stake.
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
  // The table gives the rate in percent: 1.5 becomes 0.015, so 1000 tokens earn 15 a period.
  // Interest is taken on the staked tokens alone and does not compound.
  const Amount rate = Amount::FromJson(grade->at("monthly_interest_rate")).value().Times(*Amount::Parse("0.01"));
  const Amount interest = Amount::FromJson(staking.at("tokens")).value_or(Amount()).Times(rate);
  // Each pass moves the due moment 30 days on, so a late call catches up: 95 days after joining,
  // with nothing paid yet, it pays for days 31, 61 and 91 and stops at 121.
  while (NextPayoutMoment(staking) <= world.Now()) {
    BookTokens(world, member, "QRB", interest, "interest");
    Increase(staking["payouts"]);
  }
}

void JoinStaking(World& world, Json& member, int64_t serialno, const Amount& tokens) {
  Json& staking = member.at("staking");
  if (staking.at("serialno") != 0) throw Refusal{"error", "이미 가입한 스테이킹이 있습니다."};
  const Json* grade = TableRow(world, "StakingDataTable", serialno);
  if (!grade) throw Refusal{"error", "스테이킹 등급을 찾을 수 없습니다."};
  if (tokens < Amount::Whole(grade->at("membership_conditions_min").get<int64_t>())) {
    throw Refusal{"error", "가입 조건 보다 적은 수량입니다."};
  }
  // With least amounts of 100 and 500, a stake of 499 fits the lower grade and 500 is refused
  // there. The highest grade has no next row and so no upper limit.
  if (const Json* next = TableRow(world, "StakingDataTable", serialno + 1);
      next && tokens >= Amount::Whole(next->at("membership_conditions_min").get<int64_t>())) {
    throw Refusal{"error", "다음 등급의 가입 조건 이상입니다."};
  }
  // Booked before the record is written, so a refusal here leaves no stake behind.
  BookTokens(world, member, "QRB", -tokens, "staking", {{"grade", serialno}});
  staking = {{"serialno", serialno}, {"tokens", tokens.Text()}, {"joined", world.Now()}, {"payouts", 0}};
}

void CancelStaking(World& world, Json& member) {
  // Has to come first, because the reset below wipes the "joined" and "payouts" that the interest
  // is worked out from. Its refusal when no grade matches also ends the cancelling before any
  // tokens are returned.
  SettleStaking(world, member);
  Json& staking = member.at("staking");
  const Amount tokens = Amount::FromJson(staking.at("tokens")).value_or(Amount());
  BookTokens(world, member, "QRB", tokens, "staking_return", {{"grade", staking.at("serialno")}});
  staking = {{"serialno", 0}, {"tokens", "0"}, {"joined", 0}, {"payouts", 0}};
}

}  // namespace sandbox
