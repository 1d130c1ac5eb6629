#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/tables/data_table_base.h"

namespace Trovi {

// One level of the mileage ladder, 1 to 4. The server lists them by rising mileage.
struct DailyMonsterDataTable : DataTableBase {
  static constexpr TableInfo kTable{"DailyMonsterDataTable", "daily_monster_version", "daily_monster_arr"};

  uint64_t serialno = 0;
  uint32_t mileage_point = 0;
  std::vector<uint64_t> monster_id;
  std::string lp_description;
  std::string icon;  // a sprite of UIMonsterIcon
};
BOOST_DESCRIBE_STRUCT(DailyMonsterDataTable, (), (serialno, mileage_point, monster_id, lp_description, icon))

// The price of the day's n-th daily-monster charge, 1 to 100.
struct DailyMonsterLPDataTable : DataTableBase {
  static constexpr TableInfo kTable{"DailyMonsterLPDataTable", "daily_monster_lp_version", "daily_monster_lp_arr"};

  uint64_t serialno = 0;
  uint32_t need_lp = 0;
};
BOOST_DESCRIBE_STRUCT(DailyMonsterLPDataTable, (), (serialno, need_lp))

// The price of the day's n-th respawn, from 1. The number of rows is the daily limit.
struct DailyRespawnLPDataTable : DataTableBase {
  static constexpr TableInfo kTable{"DailyRespawnLPDataTable", "daily_respawn_lp_version", "daily_respawn_lp_arr"};

  uint64_t serialno = 0;
  uint32_t need_lp = 0;
};
BOOST_DESCRIBE_STRUCT(DailyRespawnLPDataTable, (), (serialno, need_lp))

// One respawn pin.
struct DailyRespawnPinDataTable : DataTableBase {
  static constexpr TableInfo kTable{"DailyRespawnPinDataTable", "daily_respawn_pin_version", "daily_respawn_pin_arr"};

  uint64_t serialno = 0;
  uint32_t lp = 0;
  std::string scale;
  std::string pin_name;
};
BOOST_DESCRIBE_STRUCT(DailyRespawnPinDataTable, (), (serialno, lp, scale, pin_name))

}  // namespace Trovi
