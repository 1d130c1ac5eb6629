// The hearts' save file, as the phone keeps it between runs. A file that reads must write one that reads back to the
// same record.

#include <cstdlib>
#include <stdexcept>

#include "main/older/hearts/have_heart_file.h"

using namespace Trovi;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  HaveHeartRecord record;
  try {
    record = HaveHeartFile::Decode(ByteView(data, size));
  } catch (const std::runtime_error&) {
    return 0;
  }
  if (HaveHeartFile::Decode(HaveHeartFile::Encode(record)) != record) std::abort();
  return 0;
}
