#pragma once

#include "net/tables/data_table_list.h"
#include "records/tables/battle_tables.h"
#include "records/tables/daily_tables.h"
#include "records/tables/grade_tables.h"
#include "records/tables/shop_tables.h"
#include "records/tables/tutorial_tables.h"

namespace Trovi {

using LeafletMallDataTable_List = DataTable<LeafletMallDataTable>;
using PlayerDataTable_List = DataTable<PlayerDataTable>;
using MonsterDataTable_List = DataTable<MonsterDataTable>;
using DailyMonsterDataTable_List = DataTable<DailyMonsterDataTable>;
using DailyMonsterLPDataTable_List = DataTable<DailyMonsterLPDataTable>;
using BattertChargeDataTable_List = DataTable<BatteryChargeDataTable>;
using ProductsDataTable_List = DataTable<ProductsDataTable>;
using MonsterBalancingDataTable_List = DataTable<MonsterBalancingDataTable>;
using DailyRespawnLPDataTable_List = DataTable<DailyRespawnLPDataTable>;
using DailyRespawnPinDataTable_List = DataTable<DailyRespawnPinDataTable>;
using BossMonsterDataTable_List = DataTable<BossMonsterDataTable>;
using BossMonsterBalancingDataTable_List = DataTable<BossMonsterBalancingDataTable>;
using StakingDataTable_List = DataTable<StakingDataTable>;
using StakingTextDataTable_List = DataTable<StakingTextDataTable>;
using TutorialDataTable_List = DataTable<TutorialDataTable>;
using TutorialURLDataTable_List = DataTable<TutorialURLDataTable>;
using VipDataTable_List = DataTable<VipDataTable>;
using RandomBoxProbabilityDataTable_List = DataTable<RandomBoxProbabilityDataTable>;

}  // namespace Trovi
