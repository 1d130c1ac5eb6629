#pragma once

#include <string_view>

#include <boost/describe/class.hpp>

namespace Trovi {

// A table's name, and the two members of the JSON document that it is downloaded as.
struct TableInfo {
  std::string_view name;
  std::string_view versionKey;
  std::string_view rowsKey;
};

// A row of a static table. It names its table in `kTable` and lists its fields once: their names are the JSON keys,
// their order and widths are the cache file's layout, and the first one is the row's key.
struct DataTableBase {};

}  // namespace Trovi
