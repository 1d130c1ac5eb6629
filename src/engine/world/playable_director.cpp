/*
 * Runs a clock over a timeline that the object's visual draws. The tracks and their events come
 * from the visual's `describeTracks`, and a change of the time or of the muted set goes back to it
 * through `showFrame`. StepAll steps the directors that play; a step moves the time, shows the
 * pose and only then raises the events it passed, so listeners run with the new pose already sent.
 */
#include "engine/world/playable_director.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/time.h"
#include "engine/scene/visual.h"
#include "engine/world/roster.h"

namespace engine {

const std::vector<PlayableDirector::Track>& PlayableDirector::Tracks() const {
  if (_tracks) return *_tracks;
  std::vector<Track>& tracks = _tracks.emplace();
  const Json descriptions = Object()->GetVisual()->Call("describeTracks", {});
  for (const Json& description : descriptions.Items()) {
    Track& track = tracks.emplace_back(Track{description["name"].AsString(), {}});
    for (const Json& event : description["events"].Items()) {
      track.events.push_back({event["time"].AsDouble(), event["name"].AsString(), event["text"].AsString()});
    }
    // Events of equal time keep the order in which the visual described them, and Step raises them
    // in that order.
    std::ranges::stable_sort(track.events, {}, &TrackEvent::time);
  }
  return tracks;
}

double PlayableDirector::Duration() const { return std::max(Object()->Get("duration").AsDouble(), 0.0); }

void PlayableDirector::Play() {
  if (_time >= Duration()) _time = 0;
  _playing = true;
  ShowPose();
}

void PlayableDirector::Stop() {
  _playing = false;
  _time = 0;
  ShowPose();
}

std::vector<std::string> PlayableDirector::TrackNames() const {
  std::vector<std::string> names;
  for (const Track& track : Tracks()) names.push_back(track.name);
  return names;
}

bool PlayableDirector::HasTrack(std::string_view track) const {
  return std::ranges::any_of(Tracks(), [&](const Track& each) { return each.name == track; });
}

void PlayableDirector::SetMuted(std::string_view track, bool muted) {
  // An unknown name is reported and not kept, so `_muted` holds only names that the tracks have.
  if (!HasTrack(track)) return Log::Fault(Object()->Path() + " has no track " + std::string(track));
  if (muted)
    _muted.emplace(track);
  else
    _muted.erase(std::string(track));
  ShowPose();
}

void PlayableDirector::OnEnable() {
  Roster<PlayableDirector>::Join(this);
  ShowPose();
}

void PlayableDirector::OnDisable() { Roster<PlayableDirector>::Leave(this); }

void PlayableDirector::StepAll() {
  // A copy, because a listener may enable or disable directors during the loop, which changes the
  // roster itself. Each one is checked again at its turn, so one that an earlier listener disabled
  // is skipped.
  const std::vector<Ref<PlayableDirector>> directors = Roster<PlayableDirector>::Members();
  for (const Ref<PlayableDirector>& director : directors) {
    if (director && director->IsActiveAndEnabled() && director->_playing) {
      Guarded([&] { director->Step(Time::Delta()); });
    }
  }
}

// An event at the very start is raised by the first step, and one at the very end by the last.
void PlayableDirector::Step(double seconds) {
  const double before = _time;
  const double duration = Duration();
  _time = std::min(_time + seconds, duration);
  // Cleared before the events go out, so that a Play called by a listener is not undone here.
  if (_time >= duration) _playing = false;
  ShowPose();
  for (const Track& track : Tracks()) {
    if (IsMuted(track.name)) continue;
    for (const TrackEvent& event : track.events) {
      // The start of a step is left out and its end counts, so no event is raised by two
      // neighbouring steps: going from 0.9 to 1.1 raises an event at 1.1, but not one at 0.9.
      const bool passed = event.time > before || (before == 0 && event.time == 0);
      if (passed && event.time <= _time) Raise(track, event);
    }
  }
}

// "show" and "hide" switch an object below the director's parent on and off: the text names it.
void PlayableDirector::Raise(const Track& track, const TrackEvent& event) {
  if (event.name == "show" || event.name == "hide") {
    const Ref<SceneObject> scope = Object()->Parent() ? Object()->Parent() : Object();
    const Ref<SceneObject> target = scope->Find(event.text);
    // Returning here also keeps the event from the listeners of OnTrackEvent.
    if (!target) return Log::Fault(Object()->Path() + " has nothing named " + event.text + " to " + event.name);
    target->SetActive(event.name == "show");
  }
  OnTrackEvent(track.name, event.name, event.text);
}

void PlayableDirector::ShowPose() {
  Json muted = Json::Array();
  // The whole muted set goes along each time, so a frame does not depend on the calls before it.
  for (const std::string& track : _muted) muted.Push(track);
  Object()->GetVisual()->Call("showFrame", {_time, muted});
}

}  // namespace engine
