#pragma once

#include <string>

#include "world/world.h"

namespace sandbox {

// The data tables are the files of data/tables/, named like "VipDataTable", each with a version and an array of rows.
Json TableDocument(World& world, const std::string& table);
int64_t TableVersion(World& world, const std::string& table);
const Json& TableRows(World& world, const std::string& table);
// The row with this "serialno", or null.
const Json* TableRow(World& world, const std::string& table, int64_t serialno);

}  // namespace sandbox
