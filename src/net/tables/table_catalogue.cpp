/*
 * Ties each table type to the request field for its version and the reply field for its download
 * URL. Kind packs the type into two functions, so code that walks the catalogue can make an empty
 * table or queue a download without naming the type. DataTableManager looks up the names of its
 * load order here and uses what it finds directly, so a name listed there needs its entry here.
 */
#include "net/tables/table_catalogue.h"

#include "net/tables/data_table_downloader.h"
#include "net/tables/table_lists.h"

namespace Trovi {
namespace {

using Request = API::CheckDataVersionRequest;
using Reply = API::CheckDataVersionResponse;

// The fields are given as pointers to members, which name a field without needing a request or
// reply to exist yet.
template <class Table>
constexpr TableKind Kind(uint64_t Request::*version, std::string Reply::*url) {
  // The return type is spelt out because make_shared alone would give a different pointer type for
  // each table.
  const auto makeEmpty = []() -> std::shared_ptr<DataTableList> { return std::make_shared<Table>(); };
  // Table travels with the queued download, which later parses the answer into that type.
  const auto downLoad = [](DataTableDownLoader& downLoader, std::string url) {
    downLoader.DownLoad<Table>(std::move(url));
  };
  return {Table::NAME, makeEmpty, downLoad, version, url};
}

// Every version has one type and every URL another, so the compiler accepts a row that pairs a
// table with some other table's fields.
constexpr TableKind kTables[] = {
    Kind<LeafletMallDataTable_List>(&Request::shop_version, &Reply::shop_data_url),
    Kind<PlayerDataTable_List>(&Request::player_data_version, &Reply::player_data_url),
    Kind<MonsterDataTable_List>(&Request::monster_data_version, &Reply::monster_data_url),
    Kind<DailyMonsterDataTable_List>(&Request::daily_monster_data_version, &Reply::daily_monster_url),
    Kind<DailyMonsterLPDataTable_List>(&Request::daily_monster_lp_version, &Reply::daily_monster_lp_url),
    Kind<BattertChargeDataTable_List>(&Request::battery_charge_data_version, &Reply::battery_charge_url),
    Kind<ProductsDataTable_List>(&Request::payment_products_version, &Reply::payment_products_url),
    Kind<MonsterBalancingDataTable_List>(&Request::monster_balancing_data_version, &Reply::monster_balancing_data_url),
    Kind<DailyRespawnLPDataTable_List>(&Request::daily_respawn_lp_version, &Reply::daily_respawn_lp_data_url),
    Kind<DailyRespawnPinDataTable_List>(&Request::daily_respawn_pin_version, &Reply::daily_respawn_pin_data_url),
    Kind<BossMonsterDataTable_List>(&Request::boss_monster_data_version, &Reply::boss_monster_data_url),
    Kind<BossMonsterBalancingDataTable_List>(&Request::boss_monster_balancing_data_version,
                                             &Reply::boss_monster_balancing_data_url),
    Kind<StakingDataTable_List>(&Request::staking_version, &Reply::staking_url),
    Kind<StakingTextDataTable_List>(&Request::staking_text_version, &Reply::staking_text_url),
    Kind<TutorialDataTable_List>(&Request::tutorial_text_version, &Reply::tutorial_text_url),
    Kind<TutorialURLDataTable_List>(&Request::tutorial_url_version, &Reply::tutorial_url_url),
    Kind<VipDataTable_List>(&Request::vip_version, &Reply::vip_url),
    Kind<RandomBoxProbabilityDataTable_List>(&Request::randombox_prob_info_version, &Reply::randombox_prob_info_url),
};

}  // namespace

// The span views a static array, so it stays valid for the whole run.
std::span<const TableKind> TableCatalogue() { return kTables; }

}  // namespace Trovi
