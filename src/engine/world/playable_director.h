#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

// The kit's Director: one timeline of named tracks that play together on the scaled clock, drawn or not. A muted
// track shows nothing; a track's events (a moment, a name, a text) are raised as the time passes them. The events
// "show" and "hide" also switch on and off the object below the director's parent that their text names.
//
// Like the animator it steps after Update and the routines. At its end it stops and holds its last pose.
class PlayableDirector : public Component {
 public:
  double Duration() const;
  double CurrentTime() const { return _time; }
  bool IsPlaying() const { return _playing; }

  // From the current time; from the start once it has ended.
  void Play();
  // Holds the pose of the current time.
  void Pause() { _playing = false; }
  // Back to the start, paused.
  void Stop();

  std::vector<std::string> TrackNames() const;
  bool HasTrack(std::string_view track) const;
  void SetMuted(std::string_view track, bool muted);
  bool IsMuted(std::string_view track) const { return _muted.contains(track); }

  // A track passed one of its events: the track's name, the event's name and its text.
  Event<void(const std::string&, const std::string&, const std::string&)> OnTrackEvent;

  // For the frame loop.
  static void StepAll();

 private:
  struct TrackEvent {
    double time;
    std::string name;
    std::string text;
  };
  struct Track {
    std::string name;
    std::vector<TrackEvent> events;
  };

  void OnEnable() override;
  void OnDisable() override;

  const std::vector<Track>& Tracks() const;
  void Step(double seconds);
  void Raise(const Track& track, const TrackEvent& event);
  void ShowPose();

  mutable std::optional<std::vector<Track>> _tracks;  // read on first use
  std::set<std::string, std::less<>> _muted;
  double _time = 0;
  bool _playing = false;
};

}  // namespace engine
