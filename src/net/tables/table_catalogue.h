#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "net/tables/data_table_list.h"
#include "records/data_version.h"

namespace Trovi {

class DataTableDownLoader;

// One of the app's tables, and its two fields in the CheckDataVersion command.
struct TableKind {
  std::string_view name;
  std::shared_ptr<DataTableList> (*makeEmpty)();
  void (*downLoad)(DataTableDownLoader& downLoader, std::string url);
  uint64_t API::CheckDataVersionRequest::*version;
  std::string API::CheckDataVersionResponse::*url;
};

// In download order, which is not the order of the command's form.
std::span<const TableKind> TableCatalogue();

}  // namespace Trovi
