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
// A phone's camera takes at most some 50 megapixels; a larger picture is refused before it is decoded.
constexpr int64_t kLargestSide = 8192;
constexpr int64_t kMostPixels = 8192 * 6144;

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

// The width and height that a PNG's or a baseline or progressive JPEG's header gives; none for anything else.
std::optional<std::pair<int64_t, int64_t>> PictureSize(std::string_view file) {
  const auto byte = [&](size_t at) { return at < file.size() ? static_cast<unsigned char>(file[at]) : 0u; };
  const auto pair = [&](size_t at) { return int64_t{byte(at)} << 8 | byte(at + 1); };
  if (file.starts_with("\x89PNG\r\n\x1a\n") && file.size() >= 24) {
    return std::pair{pair(16) << 16 | pair(18), pair(20) << 16 | pair(22)};
  }
  if (!file.starts_with("\xff\xd8")) return std::nullopt;
  for (size_t at = 2; at + 9 < file.size() && byte(at) == 0xff; at += 2 + static_cast<size_t>(pair(at + 2))) {
    const unsigned marker = byte(at + 1);
    const bool frame_header = marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
    if (frame_header) return std::pair{pair(at + 7), pair(at + 5)};
  }
  return std::nullopt;
}

bool FitsACamera(std::string_view file) {
  const auto size = PictureSize(file);
  return size && size->first <= kLargestSide && size->second <= kLargestSide &&
         size->first * size->second <= kMostPixels;
}

// The stores' products as the content folder has them: the catalogue is made once, outside the world's lock.
std::vector<ProductTarget> MakeProductTargets(const World& world) {
  std::vector<ProductTarget> targets;
  const Json map = Json::parse(ReadFile(world.Setup().content_folder + "/map.json").value_or("{}"), nullptr, false);
  for (const Json& store : map.value("events", Json::array())) {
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

const std::vector<ProductTarget>& ProductTargets(const World& world) {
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

thread_local const PicturesSeen* t_seen = nullptr;

Sighting Recognize(const World& world, const std::string& file) {
  if (!FitsACamera(file)) return {};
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

}  // namespace

PicturesSeen::PicturesSeen(const World& world, const Request& request) : _outer(t_seen) {
  for (const Field& field : request.fields) {
    if ((field.key == "frame" || field.key == "picture") && !field.file_name.empty()) {
      _seen[&field.value] = Recognize(world, field.value);
    }
  }
  t_seen = this;
}

PicturesSeen::~PicturesSeen() { t_seen = _outer; }

Sighting LookForProducts(World& world, const std::string& file) {
  for (const PicturesSeen* seen = t_seen; seen; seen = seen->_outer) {
    if (const auto known = seen->_seen.find(&file); known != seen->_seen.end()) return known->second;
  }
  return Recognize(world, file);
}

}  // namespace sandbox
