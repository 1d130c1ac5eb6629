#pragma once

#include <memory>
#include <string_view>

#include "net/tables/table_catalogue.h"

// An input is a table's name on a line of its own, then the table's bytes, so that a seed says which table it is.
struct TableInput {
  const Trovi::TableKind* kind = nullptr;  // null for a name that is no table
  std::string_view bytes;

  std::shared_ptr<Trovi::DataTableList> MakeEmpty() const { return kind->makeEmpty(); }
  Trovi::ByteView View() const { return {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}; }
};

inline TableInput SplitTableInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t end = input.find('\n');
  if (end == std::string_view::npos) return {};
  for (const Trovi::TableKind& kind : Trovi::TableCatalogue()) {
    if (kind.name == input.substr(0, end)) return {&kind, input.substr(end + 1)};
  }
  return {};
}
