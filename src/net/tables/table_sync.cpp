#include "net/tables/table_sync.h"

#include <algorithm>

#include "net/tables/data_table_downloader.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/table_catalogue.h"

namespace Trovi {
namespace {

// A table that cannot be written is not registered, and the rest go on: the last one written still moves start-up on,
// behind the write notice that quits the app.
void Store(std::shared_ptr<DataTableList> table, bool isLast, const Action& done) {
  const auto manager = DataTableManager::Instance();
  if (!manager->WriteFile(*table)) return;
  manager->AddDataTable(std::move(table));
  if (isLast) done();
}

}  // namespace

void FillTableVersions(API::CheckDataVersionRequest& request) {
  for (const TableKind& kind : TableCatalogue()) {
    const DataTableList* table = DataTableManager::Instance()->GetDataTableList(kind.name);
    request.*kind.version = table ? table->Version : 0;
  }
}

void SyncTables(const API::CheckDataVersionResponse& reply, Action done) {
  const auto isNamed = [&](const TableKind& kind) { return !(reply.*kind.url).empty(); };
  if (std::ranges::none_of(TableCatalogue(), isNamed)) return done();

  const auto downLoader = SceneObject::Create("DataTableDownLoader")->AddComponent<DataTableDownLoader>();
  downLoader->CompleteMsg = {downLoader, [done](auto table, const std::string&, int queueCnt) {
                               Store(std::move(table), queueCnt == 0, done);
                             }};
  for (const TableKind& kind : TableCatalogue()) {
    if (isNamed(kind)) kind.downLoad(*downLoader, reply.*kind.url);
  }
}

}  // namespace Trovi
