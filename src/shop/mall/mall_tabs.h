#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "net/tables/data_table_manager.h"

namespace Trovi {

// The leaflet-mall tab numbers its categories from 1, three to a row. A slot shows the mall table's row of its number
// under the name of the same index, or an empty list when the table has no such row; a number without a name holds
// kNoCategory and is hidden, as is the number that the older numbering reserves for no category.
constexpr auto kNoCategory = static_cast<uint64_t>(DataTableManager::LEAFLETMALL_CATEGORY_TYPE::MAX_TYPE);
int LeafletMallRowCount(size_t tableRows);
std::array<uint64_t, 3> LeafletMallRow(int dataIndex);

// The cash-mall tab's one offer: the next battery pack of the day, or the limit once the day's rows are used up.
struct BatteryOffer {
  std::string Name;
  std::string Desc;
  std::string Price;
};
// `money` gives the price of the day's n-th purchase (from 1), or nothing when the table has no such row.
BatteryOffer NextBatteryOffer(uint64_t boughtToday, uint64_t dailyLimit,
                              const std::function<std::optional<uint32_t>(uint64_t)>& money);

}  // namespace Trovi
