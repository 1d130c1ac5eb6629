// The cloud recognition service: the app posts a camera frame and hears which store product's picture it shows.
// The pictures are the app's own product icons of the store events, matched by their corner features.

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/files.h"
#include "commands/families.h"

namespace sandbox {
namespace {

constexpr const char* kPictureFolder = "/Icon/TroviStoreProducts/";
// A frame with fewer corners than this shows nothing that could be matched: a blur, a wall, the dark.
constexpr size_t kFewestFrameCorners = 60;
constexpr size_t kFewestInliers = 15;
constexpr float kRatio = 0.8f;
// How far the phone's clock may stray from the server's.
constexpr int64_t kClockSlack = 15 * 60;

struct CloudTarget {
  std::string name;
  Json metadata;
  cv::Mat descriptors;
  std::vector<cv::KeyPoint> corners;
  cv::Size size;
};

struct CloudCatalogue {
  std::once_flag made;
  std::vector<CloudTarget> targets;
};

// A frame holds the street around the product too, so it is given more corners than a picture.
cv::Ptr<cv::ORB> CloudFeatures(int count) { return cv::ORB::create(count); }

cv::Mat DecodeGrey(const std::string& file) {
  if (file.empty()) return {};
  const std::vector<unsigned char> bytes(file.begin(), file.end());
  return cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
}

std::vector<CloudTarget> MakeCloudTargets(World& world) {
  std::vector<CloudTarget> targets;
  for (const Json& store : world.Content("map").at("events")) {
    for (const Json& product : store.value("products", Json::array())) {
      const std::string name = product.at("st_prd_img_name");
      const std::optional<std::string> file = ReadFile(world.Setup().assets_folder + kPictureFolder + name + ".jpg");
      if (!file) continue;
      const cv::Mat picture = DecodeGrey(*file);
      if (picture.empty()) continue;
      CloudTarget target{name,
                         {{"st_no", store.at("st_no")},
                          {"st_prd_idx", product.at("st_prd_idx")},
                          {"st_prd_name", product.at("st_prd_name")}},
                         {},
                         {},
                         picture.size()};
      CloudFeatures(1000)->detectAndCompute(picture, cv::noArray(), target.corners, target.descriptors);
      if (!target.descriptors.empty()) targets.push_back(std::move(target));
    }
  }
  return targets;
}

const std::vector<CloudTarget>& CloudTargets(World& world) {
  static CloudCatalogue catalogue;
  std::call_once(catalogue.made, [&] { catalogue.targets = MakeCloudTargets(world); });
  return catalogue.targets;
}

// Matches that agree by chance on a cluttered street place the picture twisted, folded or tiny.
bool SaneOutline(const cv::Mat& homography, cv::Size size) {
  const std::vector<cv::Point2f> corners{{0, 0},
                                         {static_cast<float>(size.width), 0},
                                         {static_cast<float>(size.width), static_cast<float>(size.height)},
                                         {0, static_cast<float>(size.height)}};
  std::vector<cv::Point2f> placed;
  cv::perspectiveTransform(corners, placed, homography);
  return cv::isContourConvex(placed) && cv::contourArea(placed) > 40 * 40;
}

// How many matches one homography explains, 0 when too few matches to try.
size_t CloudInliers(const CloudTarget& target, const std::vector<cv::KeyPoint>& corners, const cv::Mat& descriptors) {
  std::vector<std::vector<cv::DMatch>> pairs;
  cv::BFMatcher(cv::NORM_HAMMING).knnMatch(target.descriptors, descriptors, pairs, 2);
  std::vector<cv::Point2f> from, to;
  for (const auto& pair : pairs) {
    if (pair.size() < 2 || pair[0].distance >= kRatio * pair[1].distance) continue;
    from.push_back(target.corners[pair[0].queryIdx].pt);
    to.push_back(corners[pair[0].trainIdx].pt);
  }
  if (from.size() < kFewestInliers) return 0;
  std::vector<unsigned char> inliers;
  const cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, 5.0, inliers);
  if (homography.empty() || !SaneOutline(homography, target.size)) return 0;
  return static_cast<size_t>(std::count(inliers.begin(), inliers.end(), 1));
}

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
  const cv::Mat picture = frame ? DecodeGrey(frame->value) : cv::Mat();
  std::vector<cv::KeyPoint> corners;
  cv::Mat descriptors;
  if (!picture.empty()) CloudFeatures(3000)->detectAndCompute(picture, cv::noArray(), corners, descriptors);
  if (corners.size() < kFewestFrameCorners) return CloudAnswer(422, "bad_frame_quality");

  const CloudTarget* best = nullptr;
  size_t bestInliers = kFewestInliers - 1;
  for (const CloudTarget& target : CloudTargets(call.world)) {
    const size_t inliers = CloudInliers(target, corners, descriptors);
    if (inliers > bestInliers) best = &target, bestInliers = inliers;
  }
  Json results = Json::array();
  if (best) {
    results.push_back({{"target_name", best->name},
                       {"unique_target_id", "trovi-" + best->name},
                       {"tracking_rating", std::min<int>(5, static_cast<int>(bestInliers / 20))},
                       {"metadata", Dump(best->metadata)}});
  }
  return CloudAnswer(200, "ok", {{"results", results}});
}

}  // namespace

void AddCloudRecognitionCommands(Routes& routes) {
  routes.AddAddress("/cloud/init", InitCloud);
  routes.AddAddress("/cloud/recognize", RecognizeFrame);
}

}  // namespace sandbox
