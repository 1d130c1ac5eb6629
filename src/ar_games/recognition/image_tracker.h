#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "engine/vision/image_targets.h"
#include "platform/prelude.h"

namespace Trovi {

// How well the camera sees a target, as the AR camera reports it.
enum class TrackableStatus { NO_POSE = 0, LIMITED = 1, DETECTED = 2, TRACKED = 3, EXTENDED_TRACKED = 4 };

// An image target's object in the scene: whoever registers hears its status change, and the tracker places the
// object where its picture stands.
class ImageTrackable final : public Component {
 public:
  using Handler = Callback<void(TrackableStatus previous, TrackableStatus current)>;

  std::string TrackableName;
  TrackableStatus Status() const { return _status; }
  void RegisterHandler(Handler handler);
  void UnregisterHandler(Handler handler);
  void SetStatus(TrackableStatus status);

 private:
  TrackableStatus _status = TrackableStatus::NO_POSE;
  std::vector<Handler> _handlers;
};

// The image targets of the AR camera: a data set loaded from its files, matched against the camera's frames, one
// object per target whose status and pose follow what the frames show.
class ImageTracker {
 public:
  static constexpr char NEW_OBJECT_NAME[] = "New Game Object";
  // A target missed in this many matches in a row is lost; one missed frame is noise.
  static constexpr int LOST_AFTER_MISSES = 3;

  // The list (.xml) and, beside it, the features (.dat). False, with a log line, for either missing or damaged.
  bool LoadDataSet(const std::string& xmlPath);
  bool IsLoaded() const { return _set.has_value(); }
  // Makes one inactive object, named NEW_OBJECT_NAME, for every target of the loaded set, under `parent`.
  std::vector<Ref<ImageTrackable>> CreateTrackables(const Ref<SceneObject>& parent);

  // Another object that follows the target of its trackable name, as a cloud result's target does. False, following
  // nothing, when the loaded set has no such target.
  bool Follow(const Ref<ImageTrackable>& trackable);
  void Unfollow(const Ref<ImageTrackable>& trackable);

  // Matches one frame and tells the active targets' objects. `camera` places what is found.
  void Track(const Texture& frame, const SceneObject* camera, float verticalFieldOfView);

 private:
  struct Follower {
    Ref<ImageTrackable> trackable;
    int misses = 0;
  };
  struct Target {
    float aspect = 1;
    Ref<ImageTrackable> trackable;
    int misses = 0;
    std::vector<Follower> followers;
  };
  struct Sighting;

  static void Tell(Ref<ImageTrackable>& trackable, int& misses, const Sighting& sighting);

  std::optional<engine::ImageTargetSet> _set;
  std::map<std::string, Target> _targets;
};

}  // namespace Trovi
