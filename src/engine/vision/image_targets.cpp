/*
 * Recognises known pictures in a frame by their ORB features and works out where a found picture
 * stands in space. Add extracts a picture's features once; Match extracts the frame's, pairs them
 * with each target's and keeps the plausible outline that most pairs support. TargetPose turns
 * that outline's corners into a pose. Save and Load carry the features as bytes, so both must
 * change together.
 */
#include "engine/vision/image_targets.h"

#include <cmath>
#include <cstring>
#include <string_view>

#include <opencv2/calib3d.hpp>
#include <opencv2/features2d.hpp>
#include <opencv2/imgproc.hpp>

namespace engine {
namespace {

constexpr int kPictureFeatures = 800;
constexpr int kFrameFeatures = 1500;
constexpr int kLeastMatches = 12;
constexpr float kRatio = 0.75f;
constexpr double kReprojection = 5.0;
constexpr double kLeastArea = 400;  // px², below which a found picture is too small to trust
constexpr std::string_view kMagic = "TROVI-TARGETS 1\n";
// The size of an ORB descriptor, 256 bits. Load takes it as the width of a descriptor row.
constexpr size_t kDescriptorBytes = 32;

cv::Mat Grey(const Texture& picture) {
  // This header borrows the texture's pixels without copying, hence the const_cast; cvtColor only
  // reads them. It expects four bytes a pixel and no gaps between rows.
  const cv::Mat rgba(picture.Height(), picture.Width(), CV_8UC4, const_cast<uint8_t*>(picture.Pixels().data()));
  cv::Mat grey;
  cv::cvtColor(rgba, grey, cv::COLOR_RGBA2GRAY);
  return grey;
}

// 32-bit FNV-1a, with the product wrapping at 32 bits. Saved files hold its result, so changing it
// makes them unreadable.
uint32_t Fnv(ByteView bytes) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

class Writer {
 public:
  // Copies the value's bytes as they lie in memory, so T must be a plain number and the file
  // follows the machine's byte order.
  template <class T>
  void Put(const T& value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&value);
    _bytes.insert(_bytes.end(), bytes, bytes + sizeof value);
  }
  void Put(std::string_view text) {
    Put(static_cast<uint32_t>(text.size()));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
  }
  void PutRaw(const uint8_t* data, size_t size) { _bytes.insert(_bytes.end(), data, data + size); }
  Bytes Take() { return std::move(_bytes); }
  const Bytes& Written() const { return _bytes; }

 private:
  Bytes _bytes;
};

// Reads what Writer wrote; every read past the end fails the whole file.
class Reader {
 public:
  explicit Reader(ByteView bytes) : _bytes(bytes) {}
  template <class T>
  bool Get(T& value) {
    // _at never passes the size, so this subtraction cannot wrap, while adding a large size to _at
    // could.
    if (_bytes.size() - _at < sizeof value) return false;
    std::memcpy(&value, _bytes.data() + _at, sizeof value);
    _at += sizeof value;
    return true;
  }
  bool Get(std::string& text) {
    uint32_t size = 0;
    if (!Get(size) || _bytes.size() - _at < size) return false;
    text.assign(reinterpret_cast<const char*>(_bytes.data() + _at), size);
    _at += size;
    return true;
  }
  bool GetRaw(uint8_t* data, size_t size) {
    if (_bytes.size() - _at < size) return false;
    std::memcpy(data, _bytes.data() + _at, size);
    _at += size;
    return true;
  }
  bool AtEnd() const { return _at == _bytes.size(); }

 private:
  ByteView _bytes;
  size_t _at = 0;
};

// Four corners that make a picture: turning the same way all round, and not too small.
bool IsSanePicture(const std::array<Vector2, 4>& corners) {
  double area = 0;
  int sign = 0;
  for (int corner = 0; corner < 4; ++corner) {
    const Vector2 a = corners[corner], b = corners[(corner + 1) % 4], c = corners[(corner + 2) % 4];
    // The cross product of two successive edges: its sign is the direction of the turn, and zero
    // means three corners in line. A crossed outline turns both ways and fails.
    const float turn = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    const int side = turn > 0 ? 1 : turn < 0 ? -1 : 0;
    if (side == 0 || (sign != 0 && side != sign)) return false;
    sign = side;
    // The shoelace sum is twice the area, its sign depending on the direction round. A square of
    // side 30 sums to 1800 and passes with 900; one of side 15 has 225 and fails.
    area += a.x * b.y - b.x * a.y;
  }
  return std::abs(area) / 2 >= kLeastArea;
}

}  // namespace

// Row i of the descriptors belongs to keypoint i, and Match relies on that order. Keypoints are in
// pixels of the picture, as are width and height.
struct ImageTargetSet::Target {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<cv::KeyPoint> keypoints;
  cv::Mat descriptors;
};

// Defaulted here, where Target is complete, since a unique_ptr needs the whole type to destroy it.
ImageTargetSet::ImageTargetSet() = default;
ImageTargetSet::ImageTargetSet(ImageTargetSet&&) noexcept = default;
ImageTargetSet& ImageTargetSet::operator=(ImageTargetSet&&) noexcept = default;
ImageTargetSet::~ImageTargetSet() = default;

bool ImageTargetSet::Add(std::string name, const Texture& picture) {
  if (picture.Pixels().empty()) return false;
  auto target = std::make_unique<Target>();
  target->name = std::move(name);
  target->width = picture.Width();
  target->height = picture.Height();
  cv::ORB::create(kPictureFeatures)
      ->detectAndCompute(Grey(picture), cv::noArray(), target->keypoints, target->descriptors);
  // Asks for 24 features, twice the matches Match needs, as many will find no clear partner in a
  // frame.
  if (static_cast<int>(target->keypoints.size()) < kLeastMatches * 2) return false;
  _targets.push_back(std::move(target));
  return true;
}

size_t ImageTargetSet::Count() const { return _targets.size(); }

std::vector<std::string> ImageTargetSet::Names() const {
  std::vector<std::string> names;
  for (const auto& target : _targets) names.push_back(target->name);
  return names;
}

std::optional<ImageTargetSet::Found> ImageTargetSet::Match(const Texture& frame) const {
  if (_targets.empty() || frame.Pixels().empty()) return std::nullopt;
  std::vector<cv::KeyPoint> keypoints;
  cv::Mat descriptors;
  cv::ORB::create(kFrameFeatures)->detectAndCompute(Grey(frame), cv::noArray(), keypoints, descriptors);
  if (static_cast<int>(keypoints.size()) < kLeastMatches) return std::nullopt;

  const cv::BFMatcher matcher(cv::NORM_HAMMING);
  std::optional<Found> best;
  for (const auto& target : _targets) {
    std::vector<std::vector<cv::DMatch>> pairs;
    // The target's features are the queries, so queryIdx points into the target and trainIdx into
    // the frame.
    matcher.knnMatch(target->descriptors, descriptors, pairs, 2);
    std::vector<cv::Point2f> from, to;
    for (const auto& pair : pairs) {
      // Keeps a match only if it is clearly better than the runner-up: distances 30 and 50 pass,
      // as 30 is below 37.5, but 40 and 50 do not. Repeated patterns drop out this way.
      if (pair.size() < 2 || pair[0].distance >= kRatio * pair[1].distance) continue;
      from.push_back(target->keypoints[pair[0].queryIdx].pt);
      to.push_back(keypoints[pair[0].trainIdx].pt);
    }
    if (static_cast<int>(from.size()) < kLeastMatches) continue;
    std::vector<uint8_t> agree;
    // Maps picture pixels to frame pixels. RANSAC marks with 1 the pairs that land within
    // kReprojection pixels of their place in the frame.
    const cv::Mat homography = cv::findHomography(from, to, cv::RANSAC, kReprojection, agree);
    const int inliers = static_cast<int>(std::count(agree.begin(), agree.end(), 1));
    // An empty homography must not reach perspectiveTransform. On equal inliers the target added
    // first stays.
    if (homography.empty() || inliers < kLeastMatches || (best && inliers <= best->inliers)) continue;
    const std::vector<cv::Point2f> outline{{0, 0},
                                           {static_cast<float>(target->width), 0},
                                           {static_cast<float>(target->width), static_cast<float>(target->height)},
                                           {0, static_cast<float>(target->height)}};
    std::vector<cv::Point2f> placed;
    cv::perspectiveTransform(outline, placed, homography);
    Found found{target->name, {}, inliers};
    for (int corner = 0; corner < 4; ++corner) found.corners[corner] = {placed[corner].x, placed[corner].y};
    // Checked before it replaces the best, so an implausible outline with many inliers does not
    // displace a good one.
    if (IsSanePicture(found.corners)) best = std::move(found);
  }
  return best;
}

Bytes ImageTargetSet::Save() const {
  Writer out;
  out.PutRaw(reinterpret_cast<const uint8_t*>(kMagic.data()), kMagic.size());
  out.Put(static_cast<uint32_t>(_targets.size()));
  for (const auto& target : _targets) {
    // The string_view is needed: a std::string would pick the template Put and write the object's
    // own bytes instead of its text.
    out.Put(std::string_view(target->name));
    out.Put(static_cast<int32_t>(target->width));
    out.Put(static_cast<int32_t>(target->height));
    out.Put(static_cast<uint32_t>(target->keypoints.size()));
    for (const cv::KeyPoint& point : target->keypoints) {
      for (const float value : {point.pt.x, point.pt.y, point.size, point.angle, point.response}) out.Put(value);
      out.Put(static_cast<int32_t>(point.octave));
    }
    out.PutRaw(target->descriptors.data, target->descriptors.total() * target->descriptors.elemSize());
  }
  // Covers all bytes before it, the magic included, so it has to come last.
  out.Put(Fnv(out.Written()));
  return out.Take();
}

std::optional<ImageTargetSet> ImageTargetSet::Load(ByteView file) {
  // Magic, count and checksum take 16 + 4 + 4 = 24 bytes. The subtraction and the comparison of
  // the magic below depend on this.
  if (file.size() < kMagic.size() + sizeof(uint32_t) * 2) return std::nullopt;
  const ByteView body = file.first(file.size() - sizeof(uint32_t));
  uint32_t check = 0;
  std::memcpy(&check, file.data() + body.size(), sizeof check);
  if (check != Fnv(body) || std::memcmp(body.data(), kMagic.data(), kMagic.size()) != 0) return std::nullopt;

  Reader in(body.subspan(kMagic.size()));
  uint32_t count = 0;
  if (!in.Get(count)) return std::nullopt;
  ImageTargetSet set;
  // Nothing is reserved from count, so one that is too large merely fails at the first read past
  // the end.
  for (uint32_t index = 0; index < count; ++index) {
    auto target = std::make_unique<Target>();
    int32_t width = 0, height = 0;
    uint32_t points = 0;
    if (!in.Get(target->name) || !in.Get(width) || !in.Get(height) || !in.Get(points)) return std::nullopt;
    // Save never writes a target with fewer features than Add asks of a picture, and one without any has no
    // descriptors to read them into.
    if (width <= 0 || height <= 0 || points < kLeastMatches * 2 || points > 100000) return std::nullopt;
    target->width = width;
    target->height = height;
    for (uint32_t point = 0; point < points; ++point) {
      float x, y, size, angle, response;
      int32_t octave;
      if (!in.Get(x) || !in.Get(y) || !in.Get(size) || !in.Get(angle) || !in.Get(response) || !in.Get(octave)) {
        return std::nullopt;
      }
      target->keypoints.emplace_back(cv::Point2f(x, y), size, angle, response, octave);
    }
    // A new matrix has no gaps between its rows, so one read fills them all.
    target->descriptors = cv::Mat(static_cast<int>(points), static_cast<int>(kDescriptorBytes), CV_8U);
    if (!in.GetRaw(target->descriptors.data, points * kDescriptorBytes)) return std::nullopt;
    set._targets.push_back(std::move(target));
  }
  // Bytes left over mean that the count and the contents disagree.
  if (!in.AtEnd()) return std::nullopt;
  return set;
}

Pose TargetPose(const ImageTargetSet::Found& found, float pictureAspect, float width, Vector2 frameSize,
                float verticalFieldOfView) {
  // The pose comes out in the unit of width: 0.3 wide at an aspect of 1.5 is 0.2 high.
  const float height = width / pictureAspect;
  // Top left, top right, bottom right, bottom left: the order of the outline in Match, since
  // solvePnP pairs points by index.
  const std::vector<cv::Point3f> corners{{-width / 2, height / 2, 0},
                                         {width / 2, height / 2, 0},
                                         {width / 2, -height / 2, 0},
                                         {-width / 2, -height / 2, 0}};
  std::vector<cv::Point2f> seen;
  for (const Vector2& corner : found.corners) seen.emplace_back(corner.x, corner.y);
  // Dividing by 360 turns degrees into radians and halves the angle. A frame 1080 high at 60
  // degrees gives 540 / tan 30°, about 935 pixels.
  const double focal = frameSize.y / 2 / std::tan(verticalFieldOfView * M_PI / 360);
  const cv::Matx33d camera(focal, 0, frameSize.x / 2, 0, focal, frameSize.y / 2, 0, 0, 1);
  cv::Vec3d turn, place;
  // The picture's corners lie in its own plane with y up; the camera's image has y down.
  std::vector<cv::Point3f> flipped;
  for (const cv::Point3f& corner : corners) flipped.emplace_back(corner.x, -corner.y, 0);
  // IPPE is meant for flat targets and needs coplanar points, which the zero z provides.
  cv::solvePnP(flipped, seen, camera, cv::noArray(), turn, place, false, cv::SOLVEPNP_IPPE);
  cv::Matx33d rotation;
  cv::Rodrigues(turn, rotation);
  // From the camera's frame (y down) to the engine's (y up).
  const auto axis = [&](int column) { return Vector3(rotation(0, column), -rotation(1, column), rotation(2, column)); };
  // The corners were flipped, so column 1 is the picture's downward direction and its negative is
  // up. The place has its y negated as the axes do.
  return {Vector3(place[0], -place[1], place[2]), Quaternion::LookRotation(axis(2), Vector3() - axis(1))};
}

}  // namespace engine
