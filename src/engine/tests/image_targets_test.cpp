#include "engine/vision/image_targets.h"

#include <cmath>
#include <random>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/vision/placed_picture.h"

namespace engine {
namespace {

// A picture with many corners: boxes of many shades on a light ground, from the seed.
TexturePtr Product(uint32_t seed, int width = 240, int height = 180) {
  std::mt19937 dice(seed);
  const TexturePtr picture = Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) picture->SetPixel(x, y, {0.9f, 0.9f, 0.85f, 1});
  }
  for (int box = 0; box < 70; ++box) {
    const int w = 6 + dice() % 30, h = 6 + dice() % 30, left = dice() % (width - w), bottom = dice() % (height - h);
    const Color shade{(dice() % 256) / 255.f, (dice() % 256) / 255.f, (dice() % 256) / 255.f, 1};
    for (int y = bottom; y < bottom + h; ++y) {
      for (int x = left; x < left + w; ++x) picture->SetPixel(x, y, shade);
    }
  }
  return picture;
}

// A 640 × 480 frame of grey noise with the picture in it: turned, scaled about `centre`, and with its right third (in
// the picture's own axes) covered.
TexturePtr Frame(const Texture* picture, float degrees, float scale, Vector2 centre, bool coverAThird) {
  std::mt19937 dice(7);
  const TexturePtr frame = Texture::Create(640, 480);
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const float grey = 0.35f + (dice() % 40) / 255.f;
      frame->SetPixel(x, 479 - y, {grey, grey, grey, 1});
    }
  }
  if (picture) {
    PlacePicture(*frame, *picture,
                 {.centre = centre, .scale = scale, .degrees = degrees, .covered = coverAThird ? 1 / 3.f : 0});
  }
  return frame;
}

class ImageTargets : public testing::Test {
 protected:
  ImageTargets() {
    EXPECT_TRUE(set.Add("coffee", *coffee));
    EXPECT_TRUE(set.Add("burger", *burger));
  }
  TexturePtr coffee = Product(11);
  TexturePtr burger = Product(12);
  ImageTargetSet set;
};

TEST_F(ImageTargets, FindTheProductTurnedScaledAndPartlyCoveredAndNothingElse) {
  struct Case {
    float degrees, scale;
    bool covered;
  };
  for (const Case c : {Case{0, 1, false}, Case{30, 0.8f, true}, Case{-30, 1.3f, false}}) {
    const auto found = set.Match(*Frame(coffee.get(), c.degrees, c.scale, {320, 240}, c.covered));
    ASSERT_TRUE(found) << c.degrees;
    EXPECT_EQ(found->name, "coffee");
    // The picture's middle falls where it was put.
    Vector2 middle;
    for (const Vector2& corner : found->corners) middle = middle + corner * 0.25f;
    EXPECT_NEAR(middle.x, 320, 6) << c.degrees;
    EXPECT_NEAR(middle.y, 240, 6) << c.degrees;
  }
  EXPECT_FALSE(set.Match(*Frame(nullptr, 0, 1, {}, false)));
  EXPECT_FALSE(set.Match(*Frame(Product(99).get(), 0, 1, {320, 240}, false))) << "another product is not one of them";
}

// With two products in view, the one that more matches agree on, the larger, is the one found, whichever was added
// first.
TEST_F(ImageTargets, OfTwoProductsInViewTheLargerIsFound) {
  for (const bool coffeeLarger : {true, false}) {
    const TexturePtr frame = Frame(nullptr, 0, 1, {}, false);
    PlacePicture(*frame, *coffee, {.centre = {150, 240}, .scale = coffeeLarger ? 1.2f : 0.7f});
    PlacePicture(*frame, *burger, {.centre = {470, 240}, .scale = coffeeLarger ? 0.7f : 1.2f});
    const auto found = set.Match(*frame);
    ASSERT_TRUE(found) << coffeeLarger;
    EXPECT_EQ(found->name, coffeeLarger ? "coffee" : "burger");
  }
}

TEST_F(ImageTargets, ADataSetReadsBackAsItWasAndADamagedOneIsRefused) {
  const Bytes file = set.Save();
  const auto loaded = ImageTargetSet::Load(file);
  ASSERT_TRUE(loaded);
  EXPECT_THAT(loaded->Names(), testing::ElementsAre("coffee", "burger"));
  EXPECT_EQ(loaded->Match(*Frame(burger.get(), 20, 1, {300, 250}, false))->name, "burger");

  Bytes damaged = file;
  damaged[damaged.size() / 2] ^= 0x40;
  EXPECT_FALSE(ImageTargetSet::Load(damaged));
  EXPECT_FALSE(ImageTargetSet::Load(ByteView(file).first(file.size() - 9)));
  EXPECT_FALSE(ImageTargetSet::Load({}));
}

// A file that this system would not write, with its check made good: FNV-1a over the rest.
Bytes WithCheck(Bytes file) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : file) hash = (hash ^ byte) * 16777619u;
  const auto* bytes = reinterpret_cast<const uint8_t*>(&hash);
  file.insert(file.end(), bytes, bytes + sizeof hash);
  return file;
}

TEST_F(ImageTargets, ATargetWithTooFewFeaturesIsRefused) {
  const Bytes file = set.Save();
  // The header, then "coffee" (4 + 6 bytes), its width and height; the feature count follows.
  const size_t countAt = std::string_view("TROVI-TARGETS 1\n").size() + 4 + 4 + 6 + 8;
  for (const uint32_t count : {0u, 23u}) {
    Bytes featureless(file.begin(), file.begin() + countAt);
    featureless[16] = 1;  // one target
    const auto* bytes = reinterpret_cast<const uint8_t*>(&count);
    featureless.insert(featureless.end(), bytes, bytes + sizeof count);
    featureless.insert(featureless.end(), file.begin() + countAt + 4, file.begin() + countAt + 4 + count * (24 + 32));
    EXPECT_FALSE(ImageTargetSet::Load(WithCheck(featureless))) << count;
  }
  EXPECT_TRUE(ImageTargetSet::Load(WithCheck(Bytes(file.begin(), file.end() - 4))));
}

// A picture seen square on, straight ahead, is as far away as its size says.
// The frame's points are counted from its top left; the pose has y up, as the engine's world.
TEST_F(ImageTargets, ThePoseOfAFoundPictureStandsBeforeTheCameraWhereItWasSeen) {
  // 240 px wide in a frame whose half-height of 240 px spans tan(30°) at distance 1: 24 units at about 41.6.
  const double focal = 240 / std::tan(M_PI / 6);
  const double distance = focal / 240 * 24;
  for (const Vector2 centre : {Vector2{320, 240}, Vector2{400, 160}, Vector2{230, 330}}) {
    const auto found = set.Match(*Frame(coffee.get(), 0, 1, centre, false));
    ASSERT_TRUE(found) << centre.x;
    const Pose pose = TargetPose(*found, 240.f / 180, 24, {640, 480}, 60);
    EXPECT_NEAR(pose.position.x, (centre.x - 320) / focal * distance, 0.6) << centre.x;
    EXPECT_NEAR(pose.position.y, (240 - centre.y) / focal * distance, 0.6) << centre.x;
    EXPECT_NEAR(pose.position.z, distance, 2) << centre.x;
  }
}

}  // namespace
}  // namespace engine
