/*
 * Runs a polling conversation with the recognition service. Start posts the credentials, a good
 * answer switches scanning on, and Update then posts a camera frame whenever no request is out and
 * the wait is over. Static functions turn each answer into a code or a list of results, from which
 * the component calls its handlers and sets the time of the next try. The flag _waiting covers the
 * first call and the searches alike, so one request is out at a time. TargetFinder ties a result
 * to a scene object that the image tracker moves.
 */
#include "ar_games/recognition/cloud_reco_behaviour.h"

#include <algorithm>

#include "ar_games/recognition/image_tracker.h"
#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/scene/time.h"
#include "platform/configuration.h"

namespace Trovi {
namespace {

constexpr int kJpegQuality = 80;

platform::HttpPart TextPart(std::string name, std::string_view value) {
  return {.name = std::move(name), .data = ToBytes(value)};
}

// Who the app is to the service: its key, which is a setting, and its version.
std::vector<platform::HttpPart> Credentials() {
  return {TextPart("access_key", Use<platform::Configuration>().Text("cloud_recognition_key")),
          TextPart("sdk_version", std::to_string(CloudRecoBehaviour::SDK_VERSION))};
}

std::string ServiceAddress(std::string_view call) {
  // The slash is added here, so the setting has to come without one at its end: "<setting>/init",
  // "<setting>/recognize".
  return Use<platform::Configuration>().Text("cloud_recognition_url") + "/" + std::string(call);
}

// The service's word for its refusals.
int UpdateErrorOf(const std::string& result) {
  static constexpr std::pair<std::string_view, int> kWords[] = {
      {"authorization_failed", CloudRecoBehaviour::UPDATE_ERROR_AUTHORIZATION_FAILED},
      {"project_suspended", CloudRecoBehaviour::UPDATE_ERROR_PROJECT_SUSPENDED},
      {"service_not_available", CloudRecoBehaviour::UPDATE_ERROR_SERVICE_NOT_AVAILABLE},
      {"bad_frame_quality", CloudRecoBehaviour::UPDATE_ERROR_BAD_FRAME_QUALITY},
      {"update_sdk", CloudRecoBehaviour::UPDATE_ERROR_UPDATE_SDK},
      {"timestamp_out_of_range", CloudRecoBehaviour::UPDATE_ERROR_TIMESTAMP_OUT_OF_RANGE},
  };
  for (const auto& [word, code] : kWords) {
    if (word == result) return code;
  }
  // A word outside the table, an empty one included, counts as a passing trouble of the service,
  // so the search goes on after RETRY_AFTER instead of switching off.
  return CloudRecoBehaviour::UPDATE_ERROR_SERVICE_NOT_AVAILABLE;
}

// These pass by themselves; the others need the player or the app to change something first.
bool MayPass(int code) {
  return code == CloudRecoBehaviour::UPDATE_ERROR_NO_NETWORK_CONNECTION ||
         code == CloudRecoBehaviour::UPDATE_ERROR_SERVICE_NOT_AVAILABLE ||
         code == CloudRecoBehaviour::UPDATE_ERROR_REQUEST_TIMEOUT ||
         code == CloudRecoBehaviour::UPDATE_ERROR_BAD_FRAME_QUALITY;
}

}  // namespace

// The finder.

void TargetFinder::ClearTrackables() {
  // The status falls first, so that the handlers of each object hear the loss; after Unfollow the
  // tracker tells these objects nothing more.
  for (const Ref<ImageTrackable>& trackable : _tracked) {
    if (trackable) trackable->SetStatus(TrackableStatus::NO_POSE);
  }
  if (const Ref<ObjectRecognitionSceneManager> scene = ObjectRecognitionSceneManager::Instance()) {
    for (const Ref<ImageTrackable>& trackable : _tracked) scene->Tracker().Unfollow(trackable);
  }
  _tracked.clear();
}

Ref<ImageTrackable> TargetFinder::EnableTracking(const TargetSearchResult& result, const Ref<SceneObject>& target) {
  if (!target) return nullptr;
  Ref<ImageTrackable> trackable = target->GetComponent<ImageTrackable>();
  if (!trackable) trackable = target->AddComponent<ImageTrackable>();
  // The name must be set before Follow, which looks the target up by it. The object must be active
  // too, because the tracker passes over inactive ones.
  trackable->TrackableName = result.TargetName;
  target->SetActive(true);
  if (const Ref<ObjectRecognitionSceneManager> scene = ObjectRecognitionSceneManager::Instance()) {
    if (!scene->Tracker().Follow(trackable)) Log::Warning("Cloud Reco: no image target named " + result.TargetName);
  }
  // Kept even when the tracker knows no such name: the object is then active but is never placed,
  // and ClearTrackables still resets it.
  _tracked.push_back(trackable);
  return trackable;
}

// Reading the service's answers.

int CloudRecoBehaviour::ReadInitAnswer(const platform::HttpResponse& response) {
  // A slow answer counts as no network here, since InitError has no code of its own for a
  // time-out; ReadSearchAnswer does tell the two apart.
  if (!response.connected || response.timedOut) return INIT_ERROR_NO_NETWORK_CONNECTION;
  const std::optional<Json> reply = Json::TryParse(response.Text());
  if (!response.Ok() || !reply || (*reply)["result"].AsString() != "ok") return INIT_ERROR_SERVICE_NOT_AVAILABLE;
  return 0;
}

CloudRecoBehaviour::Outcome CloudRecoBehaviour::ReadSearchAnswer(const platform::HttpResponse& response) {
  if (response.timedOut) return {.error = UPDATE_ERROR_REQUEST_TIMEOUT};
  if (!response.connected) return {.error = UPDATE_ERROR_NO_NETWORK_CONNECTION};
  const std::optional<Json> reply = Json::TryParse(response.Text());
  if (!reply || !reply->IsObject()) return {.error = UPDATE_ERROR_SERVICE_NOT_AVAILABLE};
  const std::string result = (*reply)["result"].AsString();
  // One bad frame is not yet an error: it goes back as a flag, and Searched counts how many come
  // in a row.
  if (result == "bad_frame_quality") return {.badFrame = true};
  // An "ok" under a failing HTTP status also lands here; as "ok" is not among the refusal words,
  // it becomes UPDATE_ERROR_SERVICE_NOT_AVAILABLE.
  if (result != "ok" || !response.Ok()) return {.error = UpdateErrorOf(result)};
  Outcome outcome;
  for (const Json& found : (*reply)["results"].Items()) {
    TargetSearchResult item{.TargetName = found["target_name"].AsString(),
                            .MetaData = found["metadata"].AsString(),
                            .UniqueTargetId = found["unique_target_id"].AsString(),
                            .TrackingRating = std::clamp(found["tracking_rating"].AsInt(), 0, 5)};
    // A result without a name is dropped, because the name is the only link to a target of the
    // tracker.
    if (!item.TargetName.empty()) outcome.results.push_back(std::move(item));
  }
  return outcome;
}

// The component.

void CloudRecoBehaviour::RegisterEventHandler(const Ref<Component>& handler) {
  // Components that do not implement CloudRecoEventHandler are ignored without a word, and a
  // second registration adds nothing. A handler that registers late is not told of an
  // initialization already past.
  if (!dynamic_cast<CloudRecoEventHandler*>(handler.Get())) return;
  if (std::find(_handlers.begin(), _handlers.end(), handler) == _handlers.end()) _handlers.push_back(handler);
}

template <class Call>
void CloudRecoBehaviour::Tell(const Call& call) {
  // Goes through a copy, so a handler may register another during its call; the newcomer is first
  // told in the next round. A reference that gives null fails the cast and is skipped.
  for (const Ref<Component>& handler : std::vector<Ref<Component>>(_handlers)) {
    if (auto* listener = dynamic_cast<CloudRecoEventHandler*>(handler.Get())) call(*listener);
  }
}

void CloudRecoBehaviour::Start() {
  platform::HttpRequest request{.url = ServiceAddress("init"),
                                .method = platform::HttpRequest::Method::PostMultipart,
                                .parts = Credentials(),
                                .timeOut = TIME_OUT};
  _waiting = true;
  _call = platform::Http::Client().Send(std::move(request), {this, &CloudRecoBehaviour::Initialized});
}

void CloudRecoBehaviour::Initialized(const platform::HttpResponse& response) {
  _waiting = false;
  // The codes are negative and 0 means success. After a failure nothing tries again: _initialized
  // stays false, and with it every attempt to switch scanning on is ignored.
  if (const int code = ReadInitAnswer(response); code != 0) {
    Tell([code](CloudRecoEventHandler& handler) { handler.OnInitError(code); });
    return;
  }
  _initialized = true;
  // Handlers get the finder before scanning starts, so OnInitialized comes ahead of the first
  // OnStateChanged and of any result.
  Tell([this](CloudRecoEventHandler& handler) { handler.OnInitialized(_finder); });
  SetCloudRecoEnabled(true);
}

void CloudRecoBehaviour::SetCloudRecoEnabled(bool enabled) {
  // Switching on before the service has answered is ignored, not remembered; Initialized does it
  // later. Switching off at that time returns here as well, as _scanning is still false, so the
  // first call is not cancelled.
  if (enabled == _scanning || (enabled && !_initialized)) return;
  _scanning = enabled;
  // A search switched on again starts afresh: its errors are news again.
  if (enabled) _lastError = _badFrames = 0;
  if (!enabled && _waiting) {
    _call.Cancel();
    // The cancelled search will not clear the flag through Searched; left set, it would block
    // Update for good after scanning is switched on again.
    _waiting = false;
  }
  Tell([enabled](CloudRecoEventHandler& handler) { handler.OnStateChanged(enabled); });
}

// The frame is the one that the scene's tracker looked at last, so the two see the same.
void CloudRecoBehaviour::Update() {
  // Both waits must be over. A search sent at 10.0 s and answered at 10.4 s is followed by one at
  // 11.0 s; answered at 13.0 s, by one in the next update that has a frame.
  if (!_scanning || _waiting || Time::UnscaledNow() < _nextSearch) return;
  const Ref<ObjectRecognitionSceneManager> scene = ObjectRecognitionSceneManager::Instance();
  const TexturePtr frame = scene ? scene->LastFrame() : nullptr;
  if (frame) Search(*frame);
}

void CloudRecoBehaviour::Search(const Texture& frame) {
  std::vector<platform::HttpPart> parts = Credentials();
  parts.push_back(TextPart("timestamp", std::to_string(DateTime::UtcNow().ToUnixSeconds())));
  parts.push_back(
      {.name = "frame", .data = frame.EncodeJpeg(kJpegQuality), .fileName = "frame.jpg", .contentType = "image/jpeg"});
  platform::HttpRequest request{.url = ServiceAddress("recognize"),
                                .method = platform::HttpRequest::Method::PostMultipart,
                                .parts = std::move(parts),
                                .timeOut = TIME_OUT};
  _waiting = true;
  _nextSearch = Time::UnscaledNow() + SEARCH_INTERVAL;
  _call = platform::Http::Client().Send(std::move(request), {this, &CloudRecoBehaviour::Searched});
}

void CloudRecoBehaviour::Searched(const platform::HttpResponse& response) {
  _waiting = false;
  if (!_scanning) return;
  const Outcome outcome = ReadSearchAnswer(response);
  // Any other answer, even an error, breaks the row. With a limit of 3, bad, bad, good, bad leaves
  // the count at 1 and reports nothing.
  _badFrames = outcome.badFrame ? _badFrames + 1 : 0;
  if (_badFrames >= BAD_FRAMES_IN_A_ROW) {
    _badFrames = 0;
    return ReportUpdateError(UPDATE_ERROR_BAD_FRAME_QUALITY);
  }
  if (outcome.error != 0) return ReportUpdateError(outcome.error);
  // A readable answer, even with no results, ends the last error, so the same code is told again
  // if it returns. A single bad frame proves nothing and leaves it standing.
  if (!outcome.badFrame) _lastError = 0;
  if (outcome.results.empty()) return;
  // Handlers hear of the first result only, in the service's order.
  const TargetSearchResult first = outcome.results.front();
  Tell([&first](CloudRecoEventHandler& handler) { handler.OnNewSearchResult(first); });
}

// Each error is told once while it lasts. One that will not pass by itself ends the search.
void CloudRecoBehaviour::ReportUpdateError(int code) {
  // Compared before _lastError is overwritten, otherwise no error would ever be news.
  const bool news = code != _lastError;
  _lastError = code;
  if (MayPass(code)) {
    // Replaces the shorter wait set when the frame was sent: an error at 10.4 s puts the next try
    // at 15.4 s.
    _nextSearch = Time::UnscaledNow() + RETRY_AFTER;
  } else {
    // Handlers therefore hear OnStateChanged(false) before the OnUpdateError that explains it.
    SetCloudRecoEnabled(false);
  }
  if (news) Tell([code](CloudRecoEventHandler& handler) { handler.OnUpdateError(code); });
}

void CloudRecoBehaviour::OnDestroy() {
  // The pending answer is bound to this component, so it must not arrive once the component is
  // gone.
  if (_waiting) _call.Cancel();
  _handlers.clear();
}

}  // namespace Trovi
