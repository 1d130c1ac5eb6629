#include "shop/mall/mall_tabs.h"

#include "engine/base/format.h"
#include "net/tables/data_table_manager.h"

namespace Trovi {
namespace {

constexpr int ITEM_COUNT = 3;
constexpr const char* BATTERY_BUY_TITLE_MSG = "베터리 구매";
constexpr const char* MAX_BATTERY_CHARGES_TEXT = "배터리 구매 한도(20개)를 초과";
constexpr const char* MAX_BATTERY_PRICE_MSG = "(새벽 4시 초기화)";
constexpr const char* BATTERY_BUY_DESC_MSG = "베터리 구매 재한({0}/{1})";
constexpr const char* BATTERY_PRICE_MSG = "({0:#,0}원)";

}  // namespace

int LeafletMallRowCount(size_t tableRows) { return static_cast<int>((tableRows + ITEM_COUNT - 1) / ITEM_COUNT); }

std::array<uint64_t, 3> LeafletMallRow(int dataIndex) {
  std::array<uint64_t, 3> slots{};
  for (int k = 0; k < ITEM_COUNT; ++k) {
    const uint64_t number = static_cast<uint64_t>(ITEM_COUNT * dataIndex + k + 1);
    const bool named = number < DataTableManager::LeafletMallCategoryNameArray.size();
    slots[static_cast<size_t>(k)] = named ? number : kNoCategory;
  }
  return slots;
}

// Past the day's last row there is no next pack to price, so the limit shows from the last row on; a table without the
// next row shows it too, rather than read a row that is not there.
BatteryOffer NextBatteryOffer(uint64_t boughtToday, uint64_t dailyLimit,
                              const std::function<std::optional<uint32_t>(uint64_t)>& money) {
  const std::optional<uint32_t> price = boughtToday < dailyLimit ? money(boughtToday + 1) : std::nullopt;
  if (!price) return {.Name = BATTERY_BUY_TITLE_MSG, .Desc = MAX_BATTERY_CHARGES_TEXT, .Price = MAX_BATTERY_PRICE_MSG};
  return {.Name = BATTERY_BUY_TITLE_MSG,
          .Desc = Format(BATTERY_BUY_DESC_MSG, boughtToday, dailyLimit),
          .Price = Format(BATTERY_PRICE_MSG, *price)};
}

}  // namespace Trovi
