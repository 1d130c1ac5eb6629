/*
 * Answers questions about monsters, prices, coupons and tutorials from the static tables, by key
 * through Row or over a whole table through Rows. It keeps no state of its own, so each call sees
 * the tables as they are registered at that moment. Several lookups compute a key or count up from
 * 1, and so depend on how the rows are numbered.
 */
#include "net/tables/lookups.h"

#include <algorithm>

#include "core/player/player_info.h"
#include "engine/base/text.h"

namespace Trovi {
namespace {

constexpr int kDailyCharges = 100;

}  // namespace

// Takes two steps: the number finds a boss or balancing row, whose own monster number then finds
// the kind. A miss at either step gives null.
const MonsterDataTable* MonsterKindOf(uint64_t number) {
  if (IsBossNumber(number)) {
    const auto* boss = Row<BossMonsterDataTable>(number);
    return boss ? Row<MonsterDataTable>(boss->monsterno) : nullptr;
  }
  const auto* balance = Row<MonsterBalancingDataTable>(number);
  return balance ? Row<MonsterDataTable>(balance->monster_no) : nullptr;
}

std::string TargetImageOf(const BossMonsterDataTable& boss) {
  return boss.targetimagevame.empty() ? "default" : ToLower(boss.targetimagevame);
}

// With levels at 100 and 300 points, a mileage of 100 gives level 1, 101 gives level 2 and 301
// gives null. The walk ends at the first missing key, so the levels must be numbered without a
// gap.
const DailyMonsterDataTable* MileageLevelAt(uint64_t mileage) {
  for (uint64_t key = 1; const auto* level = Row<DailyMonsterDataTable>(key); ++key) {
    if (level->mileage_point >= mileage) return level;
  }
  return nullptr;
}

// 100 remaining gives row 1 and 30 gives row 71; 0 is raised to 1 and gives row 100.
const DailyMonsterLPDataTable* NextDailyCharge(int remainingCharges) {
  return Row<DailyMonsterLPDataTable>(kDailyCharges + 1 - std::clamp(remainingCharges, 1, kDailyCharges));
}

std::vector<std::string> ProductCodes() {
  std::vector<std::string> codes;
  for (const auto& product : Rows<ProductsDataTable>()) codes.push_back(product.code);
  return codes;
}

const ProductsDataTable* FindProductByCode(std::string_view code) {
  const auto products = Rows<ProductsDataTable>();
  const auto found = std::ranges::find(products, code, &ProductsDataTable::code);
  // Points into the table's own rows, not into the local span, so it outlives this call.
  return found == products.end() ? nullptr : &*found;
}

std::string PurchasePrompt(const ProductsDataTable& product) { return Replace(product.description, "\\n", "\n"); }

// A grade without a row adds 0.
int64_t CouponQuota::Allowance() const {
  const auto* vip = Row<VipDataTable>(vipGrade);
  const auto* staking = Row<StakingDataTable>(stakingPending ? 0 : stakingGrade);
  // Summed wide: two 32-bit terms could wrap round to a small allowance.
  return int64_t{vip ? vip->coupon_buy_count : 0} + (staking ? staking->leaflet_mall_month_buy_count : 0);
}

// An allowance of 5 with 7 bought gives 0, not -2, which MonthlyBuyCount would turn into a huge
// unsigned number.
int64_t CouponQuota::Left() const { return std::max<int64_t>(Allowance() - boughtThisMonth, 0); }

std::map<uint64_t, std::vector<TutorialDataTable>> TutorialRowsByScene() {
  std::map<uint64_t, std::vector<TutorialDataTable>> scenes;
  const size_t count = Rows<TutorialDataTable>().size();
  for (uint64_t key = 1; key <= count; ++key) {
    // A gap in the numbering is passed over, not read as a row that is not there.
    if (const auto* text = Row<TutorialDataTable>(key)) scenes[text->scene_idx].push_back(*text);
  }
  return scenes;
}

std::string TutorialLinkOf(uint64_t tutorial) {
  // Tutorials count from 0 here but their rows from 1, so tutorial 0 reads row 1.
  const auto* link = Row<TutorialURLDataTable>(tutorial + 1);
  // Before the links are downloaded in this run, or for a tutorial without one, there is no row to read.
  return link ? link->url : "";
}

uint32_t MonthlyBuyCount() {
  const auto& info = PlayerInfo::GetInstnace()->MyInfo();
  const CouponQuota quota{.vipGrade = info.vip_info.vip_serialno,
                          .stakingGrade = info.active_staking_serialno,
                          .stakingPending = info.active_staking_remainder_time != 0,
                          .boughtThisMonth = info.monthly_buy_coupon_count};
  return static_cast<uint32_t>(quota.Left());
}

}  // namespace Trovi
