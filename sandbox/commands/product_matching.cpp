// The store products' pictures are the app's own product icons of the store events, matched by their corner features.

#include "commands/product_matching.h"

#include <mutex>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgcodecs.hpp>
#include <opencv2/imgproc.hpp>

#include "base/files.h"

namespace sandbox {
namespace {

constexpr const char* kPictureFolder = "/Icon/TroviStoreProducts/";
// A frame with fewer corners than this shows nothing that could be matched: a blur, a wall, the dark.
constexpr size_t kFewestFrameCorners = 60;
constexpr size_t kFewestInliers = 15;
constexpr float kRatio = 0.8f;
constexpr uint64_t kSampleSeed = 0x5EED;

struct ProductTarget {
  std::string name;
  Json metadata;
  cv::Mat descriptors;
  std::vector<cv::KeyPoint> corners;
  cv::Size size;
};

struct ProductCatalogue {
  std::once_flag made;
  std::vector<ProductTarget> targets;
};

// A frame holds the street around the product too, so it is given more corners than a picture.
cv::Ptr<cv::ORB> ProductFeatures(int count) { return cv::ORB::create(count); }

cv::Mat DecodeGrey(const std::string& file) {
  if (file.empty()) return {};
  const std::vector<unsigned char> bytes(file.begin(), file.end());
  return cv::imdecode(bytes, cv::IMREAD_GRAYSCALE);
}

std::vector<ProductTarget> MakeProductTargets(World& world) {
  std::vector<ProductTarget> targets;
  for (const Json& store : world.Content("map").at("events")) {
    for (const Json& product : store.value("products", Json::array())) {
      const std::string name = product.at("st_prd_img_name");
      const std::optional<std::string> file = ReadFile(world.Setup().assets_folder + kPictureFolder + name + ".jpg");
      if (!file) continue;
      const cv::Mat picture = DecodeGrey(*file);
      if (picture.empty()) continue;
      ProductTarget target{name,
                           {{"st_no", store.at("st_no")},
                            {"st_prd_idx", product.at("st_prd_idx")},
                            {"st_prd_name", product.at("st_prd_name")}},
                           {},
                           {},
                           picture.size()};
      ProductFeatures(1000)->detectAndCompute(picture, cv::noArray(), target.corners, target.descriptors);
      if (!target.descriptors.empty()) targets.push_back(std::move(target));
    }
  }
  return targets;
}

const std::vector<ProductTarget>& ProductTargets(World& world) {
  static ProductCatalogue catalogue;
  std::call_once(catalogue.made, [&] { catalogue.targets = MakeProductTargets(world); });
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
size_t ProductInliers(const ProductTarget& target, const std::vector<cv::KeyPoint>& corners,
                      const cv::Mat& descriptors) {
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
  // The sample draws come from the thread's generator: seeded afresh, the same picture gets the same verdict whichever
  // thread judges it and whatever it judged before.
  cv::theRNG().state = kSampleSeed;
  const cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, 5.0, inliers);
  if (homography.empty() || !SaneOutline(homography, target.size)) return 0;
  return static_cast<size_t>(std::count(inliers.begin(), inliers.end(), 1));
}

}  // namespace

Sighting LookForProducts(World& world, const std::string& file) {
  const cv::Mat picture = DecodeGrey(file);
  std::vector<cv::KeyPoint> corners;
  cv::Mat descriptors;
  if (!picture.empty()) ProductFeatures(3000)->detectAndCompute(picture, cv::noArray(), corners, descriptors);
  if (corners.size() < kFewestFrameCorners) return {};

  Sighting sighting{.matchable = true};
  size_t bestInliers = kFewestInliers - 1;
  for (const ProductTarget& target : ProductTargets(world)) {
    const size_t inliers = ProductInliers(target, corners, descriptors);
    if (inliers <= bestInliers) continue;
    bestInliers = inliers;
    sighting.product = {target.name, target.metadata, inliers};
  }
  return sighting;
}

}  // namespace sandbox
