#include "world/tables.h"

#include "base/text.h"

namespace sandbox {
namespace {

const Json& StoredTable(World& world, const std::string& table) { return world.Content("tables/" + table); }

// Each table spells the names of its two members in its own way.
std::string KeyOfKind(const Json& document, bool (Json::*is_kind)() const noexcept) {
  for (const auto& [key, value] : document.items()) {
    if ((value.*is_kind)()) return key;
  }
  throw std::runtime_error("a table needs a version and an array of rows");
}

}  // namespace

Json TableDocument(World& world, const std::string& table) {
  Json document = StoredTable(world, table);
  document[KeyOfKind(document, &Json::is_number)] = TableVersion(world, table);
  return document;
}

int64_t TableVersion(World& world, const std::string& table) {
  const Json& document = StoredTable(world, table);
  const int64_t version = document.at(KeyOfKind(document, &Json::is_number));
  // A cached table that points at this server goes stale when the port changes, so the port is part of its version.
  const std::string& address = world.Setup().address;
  if (Dump(document).find(address) == std::string::npos) return version;
  return version * 100'000 + ParseInteger(address.substr(address.rfind(':') + 1)).value_or(0);
}

const Json& TableRows(World& world, const std::string& table) {
  const Json& document = StoredTable(world, table);
  return document.at(KeyOfKind(document, &Json::is_array));
}

const Json* TableRow(World& world, const std::string& table, int64_t serialno) {
  return FindBy(TableRows(world, table), "serialno", serialno);
}

}  // namespace sandbox
