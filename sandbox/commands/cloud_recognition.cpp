// The cloud recognition service: the app posts a camera frame and hears which store product's picture it shows.

#include <algorithm>
#include <cstdlib>

#include "commands/families.h"
#include "commands/product_matching.h"

namespace sandbox {
namespace {

// How far the phone's clock may stray from the server's.
constexpr int64_t kClockSlack = 15 * 60;

Response CloudAnswer(int status, const std::string& result, Json fields = Json::object()) {
  fields["result"] = result;
  return {status, "application/json; charset=utf-8", Dump(fields)};
}

const Json& CloudSettings(World& world) {
  static const Json none = Json::object();
  const Json& state = world.State();
  const auto kept = state.find("cloud_recognition");
  return kept != state.end() && kept->is_object() ? *kept : none;
}

// What every request must pass before its frame is looked at; nothing when it passes.
std::optional<Response> CloudRefusal(Call& call) {
  const Json& settings = CloudSettings(call.world);
  if (settings.value("down", false)) return CloudAnswer(503, "service_not_available");
  // The service's key is the shared configuration's until it is rotated.
  const std::string key = settings.value("access_key", call.world.Config().value("cloud_recognition_key", ""));
  if (call.request.Value("access_key") != key) {
    return CloudAnswer(401, "authorization_failed");
  }
  if (settings.value("suspended", false)) return CloudAnswer(403, "project_suspended");
  const int64_t newest = call.world.Content("rules").value("cloud_sdk_version", 1);
  if (std::atoll(call.request.Value("sdk_version").c_str()) < newest) return CloudAnswer(426, "update_sdk");
  if (std::llabs(std::atoll(call.request.Value("timestamp").c_str()) - call.world.Now()) > kClockSlack) {
    return CloudAnswer(400, "timestamp_out_of_range");
  }
  return std::nullopt;
}

Response InitCloud(Call& call, const std::string&) {
  const Json& settings = CloudSettings(call.world);
  if (settings.value("down", false)) return CloudAnswer(503, "service_not_available");
  return CloudAnswer(200, "ok");
}

Response RecognizeFrame(Call& call, const std::string&) {
  if (std::optional<Response> refusal = CloudRefusal(call)) return std::move(*refusal);
  const Field* frame = call.request.Find("frame");
  const Sighting sighting = LookForProducts(call.world, frame ? frame->value : "");
  if (!sighting.matchable) return CloudAnswer(422, "bad_frame_quality");
  Json results = Json::array();
  if (const auto& found = sighting.product) {
    results.push_back({{"target_name", found->name},
                       {"unique_target_id", "trovi-" + found->name},
                       {"tracking_rating", std::min<int>(5, static_cast<int>(found->inliers / 20))},
                       {"metadata", Dump(found->metadata)}});
  }
  return CloudAnswer(200, "ok", {{"results", results}});
}

}  // namespace

void AddCloudRecognitionCommands(Routes& routes) {
  routes.AddAddress("/cloud/init", InitCloud);
  routes.AddAddress("/cloud/recognize", RecognizeFrame);
}

}  // namespace sandbox
