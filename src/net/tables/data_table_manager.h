#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/singleton.h"
#include "net/tables/data_table_list.h"

namespace Trovi {

// The run's static tables, read from their cache files on first use. A table or row that it hands out stays valid and
// unchanged for the whole run, even once a newer download has taken its place.
class DataTableManager final : public NormalSingleton<DataTableManager> {
 public:
  // The older category cells' numbering. MAX_TYPE stands for no category.
  enum class LEAFLETMALL_CATEGORY_TYPE {
    COFFEE_TYPE = 1,
    PIZZA_TYPE,
    CHICKEN_TYPE,
    FAST_FOOD_TYPE,
    RESTAURANT_TYPE,
    GIFT_CERTIFICATE_TYPE,
    MART_TYPE,
    BEAUTY_TYPE,
    PLAY_TYPE,
    MAX_TYPE,
  };

  // By LeafletMallDataTable key: the categories' names, and their buttons' sprites.
  static constexpr std::array<const char*, 14> LeafletMallCategoryNameArray{
      "BEST", "치킨",           "피자",        "분식/도시락", "카페",      "디저트/베이커리", "패스트푸드",
      "한식", "돈까스/일식/회", "아시안/양식", "편의점/마트", "의류/뷰티", "상품권",          "문화/도서"};
  static constexpr std::array<const char*, 14> LeafletMallCategoryButtonNameArray{
      "best",           "chicken",          "pizza",        "snack", "cafe",   "dessert", "fastfood",
      "korean_cuisine", "japaness_cuisine", "west_cuisine", "mart",  "beauty", "voucher", "book"};

  DataTableManager();

  // Null when there is no such table or row. Row and Rows, below, are the typed forms.
  const DataTableList* GetDataTableList(std::string_view tableType) const;
  const DataTableBase* GetDataTable(std::string_view tableType, uint64_t serialNo) const;

  // Takes the place of the table of the same name.
  void AddDataTable(std::shared_ptr<DataTableList> dataTableList);
  // Replaces the table's cache file, whole or not at all. On failure it shows a notice that quits the app.
  bool WriteFile(const DataTableList& dataTableList);
  // The folder of the cache files, ending in "/".
  static std::string GetLoadPath();

 private:
  void LoadDataTable(std::shared_ptr<DataTableList> dataTableList);
  // Fills the table registered under `name` from its cache file, if both are there.
  void LoadDataFile(std::string_view name, const std::string& fileName);

  std::map<std::string_view, std::shared_ptr<DataTableList>> _dataTableDic;
  std::vector<std::shared_ptr<DataTableList>> _replaced;  // screens may still point into these
};

// Null when the row, or its whole table, is missing.
//
//   if (const auto* monster = Row<MonsterDataTable>(number)) _name->SetText(monster->name);
template <class T>
const T* Row(uint64_t key) {
  return static_cast<const T*>(DataTableManager::Instance()->GetDataTable(T::kTable.name, key));
}

// Every row, in the order that the server listed them; none when the table is missing.
template <class T>
std::span<const T> Rows() {
  const DataTableList* table = DataTableManager::Instance()->GetDataTableList(T::kTable.name);
  if (!table) return {};
  return static_cast<const DataTable<T>*>(table)->DataDic();
}

}  // namespace Trovi
