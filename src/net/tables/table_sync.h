#pragma once

#include <memory>

#include "engine/base/callback.h"
#include "platform/prelude.h"

// The steps of bringing the tables up to date, around the CheckDataVersion command, as start-up takes them:
//
//   FillTableVersions(api.RequestData());
//   ... in the reply:
//   if (!NamesAnyTable(reply)) return GoOn();
//   downLoader->CompleteMsg = {this, &State::Downloaded};
//   DownLoadNamedTables(*downLoader, reply);
//   ... in each Downloaded(table, url, queueCnt):
//   if (StoreTable(table) && queueCnt == 0) GoOn();
namespace Trovi {

namespace API {
struct CheckDataVersionRequest;
struct CheckDataVersionResponse;
}  // namespace API

class DataTableDownLoader;
class DataTableList;

// The version of each table that is held; 0 for a missing one.
void FillTableVersions(API::CheckDataVersionRequest& request);

// Whether the reply names a download for any table.
bool NamesAnyTable(const API::CheckDataVersionResponse& reply);

// Queues the download of every table that the reply names, in the order of the table catalogue.
void DownLoadNamedTables(DataTableDownLoader& downLoader, const API::CheckDataVersionResponse& reply);

// Writes a downloaded table to its cache file and then registers it in place of the one held. A table that cannot be
// written is not registered: false, behind the write notice that quits the app.
bool StoreTable(std::shared_ptr<DataTableList> table);

}  // namespace Trovi
