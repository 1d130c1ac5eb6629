/*
 * Matches camera frames against a loaded set of pictures and passes the outcome to scene objects.
 * LoadDataSet must succeed first; CreateTrackables then gives each target its own object, and
 * Follow adds further ones by name. Track turns each frame into one sighting per target, and Tell
 * applies it to the object's pose and status, which ImageTrackable reports to its handlers.
 */
#include "ar_games/recognition/image_tracker.h"

#include <algorithm>

#include <pugixml.hpp>

#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "platform/files.h"

namespace Trovi {
namespace {

// A target's own space has its picture in x and z with y out of the picture towards whoever looks at it, as what
// stands on it expects; the picture's pose before the camera has it in x and y, facing the camera along -z.
const Quaternion kLyingFlat = Quaternion::Euler({-90, 0, 0});

}  // namespace

void ImageTrackable::RegisterHandler(Handler handler) {
  if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) _handlers.push_back(handler);
}

void ImageTrackable::UnregisterHandler(Handler handler) { std::erase(_handlers, handler); }

void ImageTrackable::SetStatus(TrackableStatus status) {
  if (status == _status) return;
  const TrackableStatus previous = _status;
  // Stored before the calls, so a handler that asks Status() gets the new value. The copied list
  // lets handlers register or unregister meanwhile; one removed during the round may still be
  // called in it.
  _status = status;
  for (const Handler& handler : std::vector<Handler>(_handlers)) handler(previous, status);
}

bool ImageTracker::LoadDataSet(const std::string& xmlPath) {
  // The old set goes first, with its objects' links and followers, so after a failed load nothing
  // is matched.
  _set.reset();
  _targets.clear();
  const std::optional<Bytes> list = platform::Files::TryRead(xmlPath);
  // Cuts at the last dot, as the version folder may hold dots too: "1.2/shop.xml" gives
  // "1.2/shop.dat". The path must therefore have an extension.
  const std::string datPath = xmlPath.substr(0, xmlPath.rfind('.')) + ".dat";
  const std::optional<Bytes> features = platform::Files::TryRead(datPath);
  if (!list || !features) {
    Log::Error("Image targets: no data set at " + xmlPath);
    return false;
  }
  pugi::xml_document document;
  std::optional<engine::ImageTargetSet> set = engine::ImageTargetSet::Load(*features);
  if (!document.load_buffer(list->data(), list->size()) || !set) {
    Log::Error("Image targets: a damaged data set at " + xmlPath);
    return false;
  }
  const std::vector<std::string> names = set->Names();
  for (const pugi::xml_node target : document.child("DataSet").children("ImageTarget")) {
    const std::string name = target.attribute("name").as_string();
    // Listed targets without features can never be matched and are left out.
    if (std::find(names.begin(), names.end(), name) == names.end()) continue;
    float width = 1, height = 1;
    std::sscanf(target.attribute("size").as_string("1 1"), "%f %f", &width, &height);
    // A size of "0.2 0.1" gives an aspect of 2; a missing, zero or negative size gives 1.
    _targets[name].aspect = height > 0 && width > 0 ? width / height : 1;
  }
  // Only names with features got in, so a smaller count means a feature without a list entry:
  // features A and B with a list of A and C give 1 against 2.
  if (_targets.size() != names.size()) {
    Log::Error("Image targets: the list and the features of " + xmlPath + " disagree");
    _targets.clear();
    return false;
  }
  _set = std::move(set);
  return true;
}

std::vector<Ref<ImageTrackable>> ImageTracker::CreateTrackables(const Ref<SceneObject>& parent) {
  std::vector<Ref<ImageTrackable>> made;
  for (auto& [name, target] : _targets) {
    const Ref<SceneObject> object = SceneObject::Create(NEW_OBJECT_NAME, parent);
    // Inactive objects are passed over by Tell, so a target stays silent until something activates
    // its object.
    object->SetActive(false);
    target.trackable = object->AddComponent<ImageTrackable>();
    target.trackable->TrackableName = name;
    made.push_back(target.trackable);
  }
  return made;
}

bool ImageTracker::Follow(const Ref<ImageTrackable>& trackable) {
  const auto target = _targets.find(trackable->TrackableName);
  if (target == _targets.end()) return false;
  // Taken off any earlier target first, so that one object never follows two pictures or the same
  // one twice.
  Unfollow(trackable);
  target->second.followers.push_back({trackable});
  return true;
}

void ImageTracker::Unfollow(const Ref<ImageTrackable>& trackable) {
  for (auto& [name, target] : _targets) {
    std::erase_if(target.followers, [&](const Follower& f) { return f.trackable.Get() == trackable.Get(); });
  }
}

// What one frame showed of one target: where it stands, or nothing.
struct ImageTracker::Sighting {
  std::optional<Pose> pose;  // in the world; none when the camera is unknown
  bool seen = false;
};

void ImageTracker::Tell(Ref<ImageTrackable>& trackable, int& misses, const Sighting& sighting) {
  // For an inactive object time stands still: neither its misses nor its status change.
  if (!trackable || !trackable->Object()->ActiveInHierarchy()) return;
  if (sighting.seen) {
    misses = 0;
    // The pose is set before the status, so handlers find the object already in place. Without a
    // pose it counts as tracked where it stands.
    if (sighting.pose) {
      trackable->Object()->SetPosition(sighting.pose->position);
      trackable->Object()->SetRotation(sighting.pose->rotation);
    }
    trackable->SetStatus(TrackableStatus::TRACKED);
  } else if (++misses >= LOST_AFTER_MISSES) {
    trackable->SetStatus(TrackableStatus::NO_POSE);
  }
}

void ImageTracker::Track(const Texture& frame, const SceneObject* camera, float verticalFieldOfView) {
  if (!_set) return;
  // At most one target is found in a frame, so all others count a miss, even if their pictures are
  // in view.
  const std::optional<engine::ImageTargetSet::Found> found = _set->Match(frame);
  for (auto& [name, target] : _targets) {
    Sighting sighting{.seen = found && found->name == name};
    if (sighting.seen && camera) {
      const Pose seen = engine::TargetPose(*found, target.aspect, 1,
                                           {static_cast<float>(frame.Width()), static_cast<float>(frame.Height())},
                                           verticalFieldOfView);
      const Pose eye = camera->WorldPose();
      // Rotations apply from right to left: laid flat, turned as the camera sees the picture, then
      // turned with the camera into the world.
      sighting.pose = Pose{eye.ToParent(seen.position), eye.rotation * seen.rotation * kLyingFlat};
    }
    Tell(target.trackable, target.misses, sighting);
    // Followers share the sighting but count their own misses, so one that joins late starts from
    // zero.
    for (Follower& follower : target.followers) Tell(follower.trackable, follower.misses, sighting);
  }
}

}  // namespace Trovi
