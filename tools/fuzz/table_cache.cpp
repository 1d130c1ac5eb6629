// A table's cache file, as it is read back at start. A file that reads without complaint must write back to itself.

#include <cstdlib>

#include "table_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TableInput input = SplitTableInput(data, size);
  if (!input.kind) return 0;
  const auto table = input.MakeEmpty();
  try {
    table->Read(input.View());
  } catch (const Trovi::DataTableError&) {
    return 0;
  }
  const Trovi::Bytes written = table->Write();
  const auto again = input.MakeEmpty();
  again->Read(written);
  if (again->Write() != written) std::abort();
  return 0;
}
