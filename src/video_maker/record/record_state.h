#pragma once

#include <cstdint>

namespace Trovi {

// Where the record panel is with its segments.
enum class MakeVideoRecordState : int32_t {
  INIT = 0,
  READY_RECORD = 1,  // idle: every started segment has arrived as a file
  RECORDING = 2,
  PAUSE_RECORD = 3,  // a segment was stopped and its file is being finished
  STOP_RECORD = 4,   // the user is done: combining
};

}  // namespace Trovi
