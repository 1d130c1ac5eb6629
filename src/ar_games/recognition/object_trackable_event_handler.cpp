/*
 * Sorts an image target's status changes into found and lost and passes each to one optional
 * callback. Start hooks the handler to the target's ImageTrackable and OnDestroy takes the same
 * pair of object and method off again.
 */
#include "ar_games/recognition/object_trackable_event_handler.h"

#include "engine/base/log.h"

namespace Trovi {

void ObjectTrackableEventHandler::Start() {
  mTrackableBehaviour = GetComponent<ImageTrackable>();
  if (mTrackableBehaviour) {
    mTrackableBehaviour->RegisterHandler({this, &ObjectTrackableEventHandler::OnTrackableStateChanged});
  }
}

void ObjectTrackableEventHandler::OnDestroy() {
  if (mTrackableBehaviour) {
    mTrackableBehaviour->UnregisterHandler({this, &ObjectTrackableEventHandler::OnTrackableStateChanged});
  }
}

// A limited status counts as lost; only the step from tracked to no pose is worth a log line.
void ObjectTrackableEventHandler::OnTrackableStateChanged(TrackableStatus previousStatus, TrackableStatus newStatus) {
  // Stored before the callbacks run, so a listener that asks for either status sees this change.
  m_PreviousStatus = previousStatus;
  m_NewStatus = newStatus;
  const std::string name = mTrackableBehaviour ? mTrackableBehaviour->TrackableName : std::string();
  if (newStatus == TrackableStatus::DETECTED || newStatus == TrackableStatus::TRACKED ||
      newStatus == TrackableStatus::EXTENDED_TRACKED) {
    Log::Info("Trackable " + name + " found");
    OnTrackingFound();
    return;
  }
  if (previousStatus == TrackableStatus::TRACKED && newStatus == TrackableStatus::NO_POSE) {
    Log::Info("Trackable " + name + " lost");
  }
  // Lost can come without a found before it, and again when one status without tracking follows
  // another.
  OnTrackingLost();
}

void ObjectTrackableEventHandler::OnTrackingFound() {
  if (TrackingFoundMsg) TrackingFoundMsg();
}

void ObjectTrackableEventHandler::OnTrackingLost() {
  if (TrackingLostMsg) TrackingLostMsg();
}

}  // namespace Trovi
