#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/http.h"
#include "platform/prelude.h"

namespace Trovi {

class ImageTrackable;

// One answer of the cloud recognition: the target that a frame shows.
struct TargetSearchResult {
  std::string TargetName;
  std::string MetaData;  // a text the service keeps with the target; empty when it has none
  std::string UniqueTargetId;
  int TrackingRating = 0;  // 0 to 5
};

// The image targets that cloud results are tracked on: each result's name goes to an image-target object, which the
// scene's tracker then places as it places its own targets.
class TargetFinder : public Tracked {
 public:
  void ClearTrackables();
  Ref<ImageTrackable> EnableTracking(const TargetSearchResult& result, const Ref<SceneObject>& target);
  const std::vector<Ref<ImageTrackable>>& Tracked() const { return _tracked; }

 private:
  std::vector<Ref<ImageTrackable>> _tracked;
};

// What hears the cloud recognition. A component that implements it registers itself with the scene's
// CloudRecoBehaviour.
class CloudRecoEventHandler {
 public:
  virtual ~CloudRecoEventHandler() = default;
  virtual void OnInitialized() {}
  virtual void OnInitialized(TargetFinder& /*finder*/) { OnInitialized(); }
  virtual void OnInitError(int code) = 0;
  virtual void OnUpdateError(int code) = 0;
  virtual void OnStateChanged(bool scanning) = 0;
  virtual void OnNewSearchResult(const TargetSearchResult& result) = 0;
};

// The cloud recognition: once the service has answered its first call, it posts the camera's frame every
// SEARCH_INTERVAL real seconds while it scans, and tells its handlers what the service found or why it could not.
class CloudRecoBehaviour final : public Component {
 public:
  // The service's states while starting.
  enum InitError { INIT_ERROR_NO_NETWORK_CONNECTION = -1, INIT_ERROR_SERVICE_NOT_AVAILABLE = -2 };
  // Its states after starting.
  enum UpdateError {
    UPDATE_ERROR_AUTHORIZATION_FAILED = -1,
    UPDATE_ERROR_PROJECT_SUSPENDED = -2,
    UPDATE_ERROR_NO_NETWORK_CONNECTION = -3,
    UPDATE_ERROR_SERVICE_NOT_AVAILABLE = -4,
    UPDATE_ERROR_BAD_FRAME_QUALITY = -5,
    UPDATE_ERROR_UPDATE_SDK = -6,
    UPDATE_ERROR_TIMESTAMP_OUT_OF_RANGE = -7,
    UPDATE_ERROR_REQUEST_TIMEOUT = -8,
  };

  static constexpr double SEARCH_INTERVAL = 1;
  // After an error that may pass (the network, the service, a slow answer), the next try waits this long.
  static constexpr double RETRY_AFTER = 5;
  static constexpr double TIME_OUT = 6;
  // Bad frames are an error once they keep coming: one blurred frame is no news.
  static constexpr int BAD_FRAMES_IN_A_ROW = 3;
  // The version of this client that the service checks.
  static constexpr int SDK_VERSION = 1;

  void RegisterEventHandler(const Ref<Component>& handler);

  bool CloudRecoInitialized() const { return _initialized; }
  bool CloudRecoEnabled() const { return _scanning; }
  // Switching off also drops the frame under way.
  void SetCloudRecoEnabled(bool enabled);
  TargetFinder& Finder() { return _finder; }

  // The decision for one answer of a search, kept apart so that each code's rule is plain.
  struct Outcome {
    int error = 0;  // 0, or one of UpdateError
    bool badFrame = false;
    std::vector<TargetSearchResult> results;
  };
  static Outcome ReadSearchAnswer(const platform::HttpResponse& response);
  static int ReadInitAnswer(const platform::HttpResponse& response);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Initialized(const platform::HttpResponse& response);
  void Searched(const platform::HttpResponse& response);
  void Search(const Texture& frame);
  void ReportUpdateError(int code);
  template <class Call>
  void Tell(const Call& call);

  std::vector<Ref<Component>> _handlers;
  TargetFinder _finder;
  platform::HttpCall _call;
  bool _initialized = false;
  bool _scanning = false;
  bool _waiting = false;
  double _nextSearch = 0;
  int _badFrames = 0;
  int _lastError = 0;
};

}  // namespace Trovi
