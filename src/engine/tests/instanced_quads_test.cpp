#include <gmock/gmock.h>

#include "engine/qt/sprite_atlas.h"
#include "engine/qt/stage.h"
#include "support/driver.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

class InstancedQuadsTest : public testing::Test {
 protected:
  Ref<SceneObject> Show(const std::string& qml) { return driver.Show("import kit3d\nimport engine\n" + qml); }

  static std::vector<DrawnQuad> Layer(int sortingOrder, bool billboard) {
    return Stage::Current().DrawnQuads(sortingOrder, billboard);
  }

  // Where a flat quad's place takes the texture coordinates.
  static std::array<float, 3> Map(const DrawnQuad& quad, float u, float v) {
    std::array<float, 3> point{};
    for (int row = 0; row < 3; ++row) {
      const float* place = quad.place.data() + row * 4;
      point[row] = place[0] * u + place[1] * v + place[3];
    }
    return point;
  }

  Driver driver{{.screenSize = {400, 800}}};
};

TEST_F(InstancedQuadsTest, ALayerDrawsItsShownQuadsFarToNearAndCornersLieWhereASpriteWouldPutThem) {
  const auto scene = Show(R"(Group3D {
    Camera3D { z: 10 }
    InstancedSprite { objectName: "Near"; source: "art/pins/token"; width: 2; billboard: true; z: 5 }
    InstancedSprite { objectName: "Far"; source: "art/pins/token"; width: 2; height: 3; billboard: true; x: 1; z: -5
                      anchor: Qt.point(0.5, 0) }
    Group3D { objectName: "Ground"; y: -1
      InstancedSprite { source: "art/pins/shadow"; width: 4; height: 2; eulerRotation.x: -90; sortingOrder: 1 } }
    InstancedText { objectName: "Name"; text: "서울"; sortingOrder: 5 }
    InstancedText { text: "서울"; sortingOrder: 5; x: 3 }
  })");
  driver.Step(2);

  const std::vector<DrawnQuad> pins = Layer(0, true);
  ASSERT_EQ(pins.size(), 2U);
  // The far one first: the anchor's place in the world is the last column, and a billboard's corner from (u, v) is
  // 2 across and 3 up, from its lower middle.
  EXPECT_THAT(pins[0].place, ElementsAre(2, 0, -1, 1, 0, 3, 0, 0, 0, 0, 1, -5));
  EXPECT_EQ(pins[1].place[11], 5);
  EXPECT_EQ(pins[0].coordinates, pins[1].coordinates);  // one picture in the atlas for both

  // Laid on the ground: its middle at the node, its right edge 2 along x and its top 1 along -z (the template's).
  const std::vector<DrawnQuad> shadows = Layer(1, false);
  ASSERT_EQ(shadows.size(), 1U);
  EXPECT_THAT(Map(shadows[0], 0.5F, 0.5F), Pointwise(FloatNear(1e-5F), std::array<float, 3>{0, -1, 0}));
  EXPECT_THAT(Map(shadows[0], 1, 1), Pointwise(FloatNear(1e-5F), std::array<float, 3>{2, -1, -1}));

  const std::vector<DrawnQuad> names = Layer(5, true);
  ASSERT_EQ(names.size(), 2U);
  EXPECT_EQ(names[0].coordinates, names[1].coordinates);
  EXPECT_GT(scene->Child("Name")->Get("width").AsFloat(), 0.3F);

  // What code hides, fades or renames is drawn so at the next frame.
  scene->Child("Near")->SetActive(false);
  scene->Child("Ground")->Set("opacity", 0.5);
  scene->Child("Name")->Set("text", "부산");
  driver.Step();
  EXPECT_EQ(Layer(0, true).size(), 1U);
  EXPECT_FLOAT_EQ(Layer(1, false)[0].tint[3], 0.5F);
  EXPECT_NE(Layer(5, true)[0].coordinates, Layer(5, true)[1].coordinates);

  scene->Destroy();
  driver.Step(2);
  EXPECT_TRUE(Layer(0, true).empty());
}

// A frame in which nothing changed writes no row and hands Qt no table; a moved pin writes the rows of its own quads
// and no other's, and only the camera's moving sorts a layer again.
TEST_F(InstancedQuadsTest, OnlyTheQuadsThatChangedAreWorkedOutAgain) {
  const auto scene = Show(R"(Group3D {
    Camera3D {}
    Group3D { objectName: "Pin"; x: -2; z: -6
      InstancedSprite { source: "art/pins/token"; width: 2; billboard: true }
      InstancedText { text: "서울" } }
    Group3D { objectName: "Other"; x: 2; z: -3
      InstancedSprite { source: "art/pins/token"; width: 2; billboard: true } }
  })");
  driver.Step(2);
  const auto work = [] { return Stage::Current().QuadWork(); };
  const auto [rows, tables] = work();
  const std::vector<DrawnQuad> before = Layer(0, true);
  ASSERT_EQ(before.size(), 3U);

  driver.Step(3);
  EXPECT_EQ(work(), std::pair(rows, tables));

  // Brought nearer than the other (the template's z is the engine's -z), the pin's sprite and name are drawn after it.
  scene->Child("Pin")->SetLocalPosition({-2, 0, 1});
  driver.Step();
  EXPECT_EQ(work(), std::pair(rows + 2, tables + 1));
  const std::vector<DrawnQuad> after = Layer(0, true);
  ASSERT_EQ(after.size(), 3U);
  EXPECT_EQ(before[0].place[11], -6);
  EXPECT_EQ(after[0].place, before[2].place);  // the other's row, unchanged, now the farthest
  EXPECT_EQ(after[1].place[11], -1);
  EXPECT_EQ(after[2].place[11], -1);
}

// Pictures that do not fit are packed again, tallest first, and the atlas grows; none overlaps another, and each
// keeps its pixels at its place.
TEST(SpriteAtlasTest, PacksWhatIsHeldAndGrowsWhenItIsFull) {
  SpriteAtlas atlas;
  std::vector<SpriteAtlas::Held> held;
  for (int each = 0; each < 8; ++each) {
    QImage image(500, 300 + each * 10, QImage::Format_RGBA8888_Premultiplied);
    image.fill(QColor::fromHsv(each * 45, 255, 255));
    held.push_back(atlas.Hold(QString::number(each), [&] { return image; }));
  }
  EXPECT_EQ(atlas.Hold("2", [] { return QImage(); }), held[2]);
  EXPECT_EQ(atlas.Pixels().width(), 2048);
  for (size_t one = 0; one < held.size(); ++one) {
    const QRect place = held[one]->place;
    EXPECT_TRUE(atlas.Pixels().rect().contains(place));
    EXPECT_EQ(atlas.Pixels().pixelColor(place.center()), held[one]->image.pixelColor(0, 0));
    for (size_t other = one + 1; other < held.size(); ++other) EXPECT_FALSE(place.intersects(held[other]->place));
    const QRectF coordinates = atlas.Coordinates(*held[one]);
    EXPECT_FLOAT_EQ(coordinates.bottom(), 1 - place.y() / 2048.0);
  }
  held.clear();
  atlas.Trim();
  EXPECT_TRUE(atlas.Pixels().isNull());
}

}  // namespace
}  // namespace engine
