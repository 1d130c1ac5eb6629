#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "platform/prelude.h"

namespace Trovi {

// The heart gauge's saved record, in the object serialisation layout that the gauge has always kept on the phone: a
// header, one library record, one class record "UIHeartSystem+HaveHeartInfo" with an Int32 and a DateTime member, and
// the end marker. Only that one layout is read.
struct HaveHeartRecord {
  int32_t i_haveHeartCnt = 0;
  DateTime date_chargeTime;  // counting towards the next heart began here

  bool operator==(const HaveHeartRecord&) const = default;
};

namespace HaveHeartFile {

inline constexpr char kClassName[] = "UIHeartSystem+HaveHeartInfo";

Bytes Encode(const HaveHeartRecord& record);
// Throws std::runtime_error, saying where the bytes stop making sense.
HaveHeartRecord Decode(ByteView bytes);

}  // namespace HaveHeartFile
}  // namespace Trovi
