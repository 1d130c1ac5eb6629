#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "net/tables/data_table_manager.h"
#include "net/tables/table_lists.h"

// The rules by which screens read the tables. A pointer is null when there is no such row.
namespace Trovi {

// A monster number from the server is a key of BossMonsterDataTable or else of MonsterBalancingDataTable.
constexpr bool IsBossNumber(uint64_t number) { return number >= 100000; }
// The kind of monster behind such a number.
const MonsterDataTable* MonsterKindOf(uint64_t number);
// In lower case; "default" when the boss names none.
std::string TargetImageOf(const BossMonsterDataTable& boss);

// The first ladder level, from 1 up, that asks for at least this mileage.
const DailyMonsterDataTable* MileageLevelAt(uint64_t mileage);
// The price of the next daily-monster charge, row (100 − remaining + 1) of the day's 100: with none remaining, that of
// the last, and with more than 100, that of the first, where row 101 − remaining would be none and show the charge
// free.
const DailyMonsterLPDataTable* NextDailyCharge(int remainingCharges);

std::vector<std::string> ProductCodes();
const ProductsDataTable* FindProductByCode(std::string_view code);
// The description, with its spelt-out line breaks made real.
std::string PurchasePrompt(const ProductsDataTable& product);

// What decides how many mall coupons a member may buy in a month.
struct CouponQuota {
  uint64_t vipGrade = 0;
  uint64_t stakingGrade = 0;
  // Its remainder time is not 0 yet, so the grade keyed 0 counts instead, as the shop and pay pages reckon it.
  bool stakingPending = false;
  int64_t boughtThisMonth = 0;

  int64_t Allowance() const;
  int64_t Left() const;
};
// The mall coupons the signed-in member may still buy this month.
uint32_t MonthlyBuyCount();

// The tutorial texts' rows by tutorial, each list in serial-number order: serial numbers 1 to the row count.
std::map<uint64_t, std::vector<TutorialDataTable>> TutorialRowsByScene();
// Empty when there is none.
std::string TutorialLinkOf(uint64_t tutorial);

}  // namespace Trovi
