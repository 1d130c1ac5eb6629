/*
 * Pairs the versions of the cached data tables with the addresses of newer copies. The request
 * carries one version number for each table and the reply one address for each, so a caller sends
 * what it holds and fetches the tables whose address is filled. No shared type or index ties a
 * version to its address: both records have 18 fields, and a new table needs one in each.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// The version of each cached table; 0 for a missing one.
struct CheckDataVersionRequest : RequestBase {
  // The zero defaults make an untouched request say that nothing is cached. Set a version once its
  // table is really held, or the reply may leave out a table that is still needed.
  uint64_t shop_version = 0;
  uint64_t player_data_version = 0;
  uint64_t monster_data_version = 0;
  uint64_t monster_balancing_data_version = 0;
  uint64_t daily_monster_data_version = 0;
  uint64_t daily_monster_lp_version = 0;
  uint64_t battery_charge_data_version = 0;
  uint64_t payment_products_version = 0;
  uint64_t daily_respawn_lp_version = 0;
  uint64_t daily_respawn_pin_version = 0;
  uint64_t boss_monster_data_version = 0;
  uint64_t boss_monster_balancing_data_version = 0;
  uint64_t staking_version = 0;
  uint64_t staking_text_version = 0;
  uint64_t tutorial_text_version = 0;
  uint64_t vip_version = 0;
  uint64_t tutorial_url_version = 0;
  uint64_t randombox_prob_info_version = 0;
};
// The order is not quite that of the reply, so a loop that paired the two by position would cross
// two tables: the 16th field is vip_version here and tutorial_url_url there.
BOOST_DESCRIBE_STRUCT(CheckDataVersionRequest, (RequestBase),
                      (shop_version, player_data_version, monster_data_version, monster_balancing_data_version,
                       daily_monster_data_version, daily_monster_lp_version, battery_charge_data_version,
                       payment_products_version, daily_respawn_lp_version, daily_respawn_pin_version,
                       boss_monster_data_version, boss_monster_balancing_data_version, staking_version,
                       staking_text_version, tutorial_text_version, vip_version, tutorial_url_version,
                       randombox_prob_info_version))

// Where to download each table; empty when the cached one is current.
struct CheckDataVersionResponse : ResponseBase {
  std::string shop_data_url;
  std::string player_data_url;
  std::string monster_data_url;
  std::string monster_balancing_data_url;
  // The matching version is daily_monster_data_version, so an address's name cannot be had from
  // its version's name by swapping the ending.
  std::string daily_monster_url;
  std::string daily_monster_lp_url;
  std::string battery_charge_url;
  std::string payment_products_url;
  std::string daily_respawn_lp_data_url;
  std::string daily_respawn_pin_data_url;
  std::string boss_monster_data_url;
  std::string boss_monster_balancing_data_url;
  std::string staking_url;
  std::string staking_text_url;
  std::string tutorial_text_url;
  // The address of the table whose version is tutorial_url_version: the first "url" belongs to the
  // table's name and the second marks the address.
  std::string tutorial_url_url;
  std::string vip_url;
  std::string randombox_prob_info_url;
};
BOOST_DESCRIBE_STRUCT(CheckDataVersionResponse, (ResponseBase),
                      (shop_data_url, player_data_url, monster_data_url, monster_balancing_data_url, daily_monster_url,
                       daily_monster_lp_url, battery_charge_url, payment_products_url, daily_respawn_lp_data_url,
                       daily_respawn_pin_data_url, boss_monster_data_url, boss_monster_balancing_data_url, staking_url,
                       staking_text_url, tutorial_text_url, tutorial_url_url, vip_url, randombox_prob_info_url))

}  // namespace Trovi::API
