#include "net/tables/data_table_manager.h"

#include <algorithm>

#include "core/popup/notices.h"
#include "net/tables/table_catalogue.h"
#include "net/tables/table_lists.h"
#include "platform/application.h"
#include "platform/files.h"

namespace Trovi {

namespace {

// The cache files are read in this order, which is not the order of download. The two tables that are left out are
// registered only once a download of them completes.
constexpr std::string_view kLoadOrder[] = {
    LeafletMallDataTable_List::NAME,
    MonsterDataTable_List::NAME,
    PlayerDataTable_List::NAME,
    DailyMonsterDataTable_List::NAME,
    DailyMonsterLPDataTable_List::NAME,
    BattertChargeDataTable_List::NAME,
    ProductsDataTable_List::NAME,
    MonsterBalancingDataTable_List::NAME,
    DailyRespawnLPDataTable_List::NAME,
    DailyRespawnPinDataTable_List::NAME,
    BossMonsterDataTable_List::NAME,
    BossMonsterBalancingDataTable_List::NAME,
    TutorialDataTable_List::NAME,
    StakingDataTable_List::NAME,
    VipDataTable_List::NAME,
    RandomBoxProbabilityDataTable_List::NAME,
};

}  // namespace

DataTableManager::DataTableManager() {
  for (const std::string_view name : kLoadOrder) {
    const auto kind = std::ranges::find(TableCatalogue(), name, &TableKind::name);
    LoadDataTable(kind->makeEmpty());
  }
}

const DataTableList* DataTableManager::GetDataTableList(std::string_view tableType) const {
  const auto found = _dataTableDic.find(tableType);
  return found == _dataTableDic.end() ? nullptr : found->second.get();
}

const DataTableBase* DataTableManager::GetDataTable(std::string_view tableType, uint64_t serialNo) const {
  const DataTableList* table = GetDataTableList(tableType);
  return table ? table->Get(serialNo) : nullptr;
}

void DataTableManager::AddDataTable(std::shared_ptr<DataTableList> dataTableList) {
  auto& slot = _dataTableDic[dataTableList->Name()];
  if (slot) _replaced.push_back(slot);
  slot = std::move(dataTableList);
}

bool DataTableManager::WriteFile(const DataTableList& dataTableList) {
  try {
    // Replaced in one step, not truncated and rewritten: a write cut short by a full disk would otherwise destroy the
    // cached table along with the new one.
    Files::Write(GetLoadPath() + dataTableList.FileName(), dataTableList.Write());
    return true;
  } catch (const FileError& error) {
    // Without this line a failed write would leave no trace of which file or why: the notice names neither.
    Log::Error(error.what());
    ShowNotice("데이터 쓰기 실패 앱 권환 및 저장소 용량 확인 바랍니다.", [] { Use<Application>().Quit(); });
    return false;
  }
}

std::string DataTableManager::GetLoadPath() { return Use<DataFolders>().persistent + "/"; }

void DataTableManager::LoadDataTable(std::shared_ptr<DataTableList> dataTableList) {
  const std::string_view name = dataTableList->Name();
  const std::string fileName = dataTableList->FileName();
  AddDataTable(std::move(dataTableList));
  LoadDataFile(name, fileName);
}

void DataTableManager::LoadDataFile(std::string_view name, const std::string& fileName) {
  const auto found = _dataTableDic.find(name);
  if (found == _dataTableDic.end()) return;
  const auto file = Files::TryRead(GetLoadPath() + fileName);
  if (!file) return;
  try {
    found->second->Read(*file);
  } catch (const DataTableError& error) {
    // The table is only asked for again: without this a damaged file would leave no trace.
    Log::Error(fileName + " is damaged: " + error.what());
  }
}

}  // namespace Trovi
