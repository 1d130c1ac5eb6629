/*
 * Pairs an event name with one value per struct: a record state, a speed, a capture mode or a file
 * path. The update methods overwrite both in place and return the same object, so a reference kept
 * past a dispatch shows whatever the next update wrote.
 */
#pragma once

#include <string>

#include "core/events/custom_event.h"
#include "video_maker/record/record_state.h"

// The records that the maker's recording parts exchange. A raiser keeps one record and re-types it for each dispatch.
namespace Trovi {

struct ChangeRecordStateEvent : CustomEvent {
  static constexpr const char* S_CHANGE_RECORD_STATE = "changeRecordStateEvent";
  // Shares the struct with the name above, so a listener tells the two apart by type, not by
  // class.
  static constexpr const char* S_SET_INIT_STAGE = "setInitStageEvent";

  ChangeRecordStateEvent() : CustomEvent(S_CHANGE_RECORD_STATE) {}
  ChangeRecordStateEvent& UpdateStateEvent(std::string eventType, MakeVideoRecordState state) {
    type = std::move(eventType);
    recordState = state;
    return *this;
  }

  MakeVideoRecordState recordState = MakeVideoRecordState::INIT;
};

struct ChangeRecordSpeedEvent : CustomEvent {
  static constexpr const char* S_CHANGE_RECORD_SPEED = "changeRecordSpeed";

  ChangeRecordSpeedEvent() : CustomEvent(S_CHANGE_RECORD_SPEED) {}
  ChangeRecordSpeedEvent& UpdateEvent(std::string eventType, float speed) {
    type = std::move(eventType);
    f_recordSpeed = speed;
    return *this;
  }

  float f_recordSpeed = 1;
};

// Has no update method: name and mode are both set at construction.
struct ChangeCaptureTypeEvent : CustomEvent {
  static constexpr const char* S_CHANGE_CAPTURE_TYPE = "changeCaptureType";

  explicit ChangeCaptureTypeEvent(bool tabType) : CustomEvent(S_CHANGE_CAPTURE_TYPE), b_tabType(tabType) {}

  bool b_tabType = false;  // tap mode: one tap starts, the next stops
};

// Declares no event name of its own, so the raiser supplies one through UpdateEvent together with
// the path.
struct CompleteRecordFileEvent : CustomEvent {
  CompleteRecordFileEvent() : CustomEvent("") {}
  CompleteRecordFileEvent& UpdateEvent(std::string eventType, std::string path) {
    type = std::move(eventType);
    s_filePath = std::move(path);
    return *this;
  }

  std::string s_filePath;
};

}  // namespace Trovi
