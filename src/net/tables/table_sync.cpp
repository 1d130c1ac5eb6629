/*
 * Every step walks the one table catalogue and reaches a table's request and reply fields through
 * its member pointers, so a table added there takes part in the version form, the check and the
 * downloads alike.
 */
#include "net/tables/table_sync.h"

#include <algorithm>

#include "net/tables/data_table_downloader.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/table_catalogue.h"

namespace Trovi {

void FillTableVersions(API::CheckDataVersionRequest& request) {
  for (const TableKind& kind : TableCatalogue()) {
    const DataTableList* table = DataTableManager::Instance()->GetDataTableList(kind.name);
    request.*kind.version = table ? table->Version : 0;
  }
}

bool NamesAnyTable(const API::CheckDataVersionResponse& reply) {
  return std::ranges::any_of(TableCatalogue(), [&](const TableKind& kind) { return !(reply.*kind.url).empty(); });
}

void DownLoadNamedTables(DataTableDownLoader& downLoader, const API::CheckDataVersionResponse& reply) {
  for (const TableKind& kind : TableCatalogue()) {
    if (!(reply.*kind.url).empty()) kind.downLoad(downLoader, reply.*kind.url);
  }
}

bool StoreTable(std::shared_ptr<DataTableList> table) {
  const auto manager = DataTableManager::Instance();
  // The write comes first: it needs the table that the move below gives away, and a failure leaves
  // the held one registered.
  if (!manager->WriteFile(*table)) return false;
  manager->AddDataTable(std::move(table));
  return true;
}

}  // namespace Trovi
