#include "net/tables/data_table_list.h"

#include <boost/mp11/list.hpp>

#include "engine/base/reflect.h"
#include "engine/base/text.h"
#include "net/tables/cache_format.h"
#include "net/tables/table_lists.h"

namespace Trovi {
namespace {

template <class Row>
uint64_t KeyOf(const Row& row) {
  using Columns = boost::describe::describe_members<Row, boost::describe::mod_public>;
  return row.*boost::mp11::mp_first<Columns>::pointer;
}

}  // namespace

template <class Row>
const Row* DataTable<Row>::Get(uint64_t serialNo) const {
  const auto found = _indexOfKey.find(serialNo);
  return found == _indexOfKey.end() ? nullptr : &_rows[found->second];
}

template <class Row>
void DataTable<Row>::Add(Row row) {
  if (!_indexOfKey.emplace(KeyOf(row), _rows.size()).second) throw DataTableError("a key occurs twice");
  _rows.push_back(std::move(row));
}

template <class Row>
void DataTable<Row>::Clear() {
  Version = 0;
  _rows.clear();
  _indexOfKey.clear();
}

template <class Row>
void DataTable<Row>::Read(ByteView file) {
  Clear();
  CacheReader reader(file);
  uint64_t version = 0;
  reader.Read(version);
  // A negative row count is damage as well: kept with its version, the empty table would never be asked for again.
  for (size_t count = reader.ReadCount(); count > 0; --count) {
    Row row;
    reader.Read(row);
    Add(std::move(row));
  }
  // A count or a length that was damaged downwards shows only here: kept with its version, the cut table would never
  // be asked for again.
  if (!reader.AtEnd()) throw DataTableError("bytes follow the last row");
  Version = version;
}

template <class Row>
Bytes DataTable<Row>::Write() const {
  CacheWriter writer;
  writer.Write(Version);
  writer.Write(_rows);
  return writer.Take();
}

template <class Row>
void DataTable<Row>::JsonConvert(std::string_view document) {
  Clear();
  const Json json = Json::Parse(Trim(document));
  const Json& rows = json[Row::kTable.rowsKey];
  if (!rows.IsArray()) throw DataTableError("the rows are missing");
  for (const Json& row : rows.Items()) {
    // A null or a number in the place of a row would read as a row of defaults, under the key 0.
    if (!row.IsObject()) throw DataTableError("a row is no object");
    // A text or a list that the row leaves out reads as empty and is cached so: failing the write for it instead
    // would throw away the whole table over one missing column, and download it again at every start.
    Add(FromJson<Row>(row));
  }
  Version = FromJson<uint64_t>(json[Row::kTable.versionKey]);
}

template class DataTable<LeafletMallDataTable>;
template class DataTable<PlayerDataTable>;
template class DataTable<MonsterDataTable>;
template class DataTable<DailyMonsterDataTable>;
template class DataTable<DailyMonsterLPDataTable>;
template class DataTable<BatteryChargeDataTable>;
template class DataTable<ProductsDataTable>;
template class DataTable<MonsterBalancingDataTable>;
template class DataTable<DailyRespawnLPDataTable>;
template class DataTable<DailyRespawnPinDataTable>;
template class DataTable<BossMonsterDataTable>;
template class DataTable<BossMonsterBalancingDataTable>;
template class DataTable<StakingDataTable>;
template class DataTable<StakingTextDataTable>;
template class DataTable<TutorialDataTable>;
template class DataTable<TutorialURLDataTable>;
template class DataTable<VipDataTable>;
template class DataTable<RandomBoxProbabilityDataTable>;

}  // namespace Trovi
