#pragma once

#include <cstdint>
#include <string>

#include "records/tables/data_table_base.h"

namespace Trovi {

// One VIP grade, from 1, with the five counts that reach it.
struct VipDataTable : DataTableBase {
  static constexpr TableInfo kTable{"VipDataTable", "vip_version", "vip_data"};

  uint64_t serialno = 0;
  uint32_t monster_hunting = 0;
  uint32_t coin_mining = 0;
  uint32_t battery_buy = 0;
  uint32_t basketball_play = 0;
  uint32_t givea_heart = 0;  // spelt so by the server
  uint32_t goldpibbo_point = 0;
  uint32_t battery_buy_bonus = 0;
  uint32_t coupon_buy_count = 0;  // mall purchases a month
  std::string text_grade;
  std::string benefit_description;
  std::string icon;  // a sprite of UILevelNStakingIcon
};
BOOST_DESCRIBE_STRUCT(VipDataTable, (),
                      (serialno, monster_hunting, coin_mining, battery_buy, basketball_play, givea_heart,
                       goldpibbo_point, battery_buy_bonus, coupon_buy_count, text_grade, benefit_description, icon))

// One staking grade, from 1.
struct StakingDataTable : DataTableBase {
  static constexpr TableInfo kTable{"StakingDataTable", "staking_version", "staking_data"};

  uint64_t serialno = 0;
  uint32_t membership_conditions_min = 0;  // tokens
  std::string monthly_interest_rate;
  uint8_t leaflet_mall_month_buy_count = 0;
  std::string icon;  // a sprite of UILevelNStakingIcon and of UIMyProfile
  std::string grade_name;
  std::string interest_rate_description;
  std::string membership_conditions_description;
  std::string benefit_description;
};
BOOST_DESCRIBE_STRUCT(StakingDataTable, (),
                      (serialno, membership_conditions_min, monthly_interest_rate, leaflet_mall_month_buy_count, icon,
                       grade_name, interest_rate_description, membership_conditions_description, benefit_description))

// One fixed text of the staking screens.
struct StakingTextDataTable : DataTableBase {
  static constexpr TableInfo kTable{"StakingTextDataTable", "staking_text_version", "staking_text_data"};
  static constexpr uint64_t kTerms = 1;
  static constexpr uint64_t kWithdrawal = 2;
  static constexpr uint64_t kNotStaking = 3;

  uint64_t serialno = 0;
  std::string default_description;
};
BOOST_DESCRIBE_STRUCT(StakingTextDataTable, (), (serialno, default_description))

}  // namespace Trovi
