// Tells the app which data tables are out of date, and serves them.

#include "commands/families.h"
#include "world/tables.h"

namespace sandbox {
namespace {

// Ties a table's name to the request field that carries the app's version of it and to the reply
// field that carries its download address.
struct SyncedTable {
  std::string name;
  std::string version_field;
  std::string url_field;
};

// Both the version check and the download walk this list, so a table without a row here is neither
// announced nor served.
const SyncedTable kSyncedTables[] = {
    {"LeafletMallDataTable", "shop_version", "shop_data_url"},
    {"PlayerDataTable", "player_data_version", "player_data_url"},
    {"MonsterDataTable", "monster_data_version", "monster_data_url"},
    {"DailyMonsterDataTable", "daily_monster_data_version", "daily_monster_url"},
    {"DailyMonsterLPDataTable", "daily_monster_lp_version", "daily_monster_lp_url"},
    {"BatteryChargeDataTable", "battery_charge_data_version", "battery_charge_url"},
    {"ProductsDataTable", "payment_products_version", "payment_products_url"},
    {"MonsterBalancingDataTable", "monster_balancing_data_version", "monster_balancing_data_url"},
    {"DailyRespawnLPDataTable", "daily_respawn_lp_version", "daily_respawn_lp_data_url"},
    {"DailyRespawnPinDataTable", "daily_respawn_pin_version", "daily_respawn_pin_data_url"},
    {"BossMonsterDataTable", "boss_monster_data_version", "boss_monster_data_url"},
    {"BossMonsterBalancingDataTable", "boss_monster_balancing_data_version", "boss_monster_balancing_data_url"},
    {"StakingDataTable", "staking_version", "staking_url"},
    {"StakingTextDataTable", "staking_text_version", "staking_text_url"},
    {"TutorialDataTable", "tutorial_text_version", "tutorial_text_url"},
    {"TutorialURLDataTable", "tutorial_url_version", "tutorial_url_url"},
    {"VipDataTable", "vip_version", "vip_url"},
    {"RandomBoxProbabilityDataTable", "randombox_prob_info_version", "randombox_prob_info_url"},
};

// Answers with one field per table: empty when the app's copy is current, otherwise the address to
// fetch.
Json CheckDataVersion(Call& call) {
  Json reply;
  for (const SyncedTable& table : kSyncedTables) {
    // Versions are compared as text, and any difference counts as out of date, even a higher
    // number. If the server has 7, "7" gives an empty address, while "6", "8" and "07" each give
    // the table's URL.
    const bool current = call.Text(table.version_field) == std::to_string(TableVersion(call.world, table.name));
    reply[table.url_field] = current ? "" : call.world.Url("/tables/" + table.name + ".json");
  }
  return reply;
}

// The requested name is only compared with the listed ones, so "VipDataTable.json" is served and
// an unlisted name gets the not-found reply.
Response DownloadTable(Call& call, const std::string& file) {
  for (const SyncedTable& table : kSyncedTables) {
    if (file == table.name + ".json") return {.body = Dump(TableDocument(call.world, table.name))};
  }
  return NotFound();
}

}  // namespace

// Neither handler needs a member, so tables can be synced before a login. The "/tables/" prefix
// must stay the same as in the addresses that `CheckDataVersion` gives out.
void AddTableCommands(Routes& routes) {
  routes.ForAnyone(6, CheckDataVersion);
  routes.AddAddress("/tables/", DownloadTable);
}

}  // namespace sandbox
