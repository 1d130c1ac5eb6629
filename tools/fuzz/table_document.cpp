// A table as the server sends it for download.

#include "engine/base/json.h"
#include "table_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const TableInput input = SplitTableInput(data, size);
  if (!input.kind) return 0;
  try {
    input.MakeEmpty()->JsonConvert(input.bytes);
  } catch (const Trovi::DataTableError&) {
  } catch (const engine::JsonError&) {
  }
  return 0;
}
