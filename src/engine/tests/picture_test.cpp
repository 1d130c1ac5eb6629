/*
 * Shows pictures on a canvas and reads pixels back from captures of the screen, then checks
 * decoding, sharing and resource lookup by their results alone. Flag supplies a texture whose two
 * colours tell which part of it landed where. ShowPicture puts it in a known box of the screen and
 * returns the Image that takes the texture, and Screen::Capture then yields what was drawn. Tests
 * that use the scene, the screen or Resources create a Driver first; the plain Texture tests run
 * without one.
 */
#include <gmock/gmock.h>

#include "engine/qt/json_variant.h"
#include "engine/qt/screen_reader.h"
#include "engine/qt/texture_image.h"
#include "engine/qt/world_pictures.h"
#include "engine/scene/screen.h"
#include "engine/scene/template_lookup.h"
#include "engine/ui/image.h"
#include "support/driver.h"

namespace engine {
namespace {

// Where nothing is drawn a capture reads black, so kNothing means the picture leaves that pixel
// uncovered.
constexpr Color kRed = Color::Rgb(0xFF0000), kBlue = Color::Rgb(0x0000FF), kNothing = Color::Black();

// 100 by 50: red on the left, blue on the right.
TexturePtr Flag() {
  const TexturePtr texture = Texture::Create(100, 50);
  for (int i = 0; i < 100 * 50; ++i) texture->SetPixel(i % 100, i / 100, i % 100 < 50 ? kRed : kBlue);
  return texture;
}

// In the lower left 200 by 200 pixels of the screen.
Ref<Image> ShowPicture(Driver& driver, const std::string& properties) {
  // The y here counts down from the top, so 1240 + 200 reaches the bottom of a screen 1440 high; a
  // driver of another height would move the box. GetPixel on a capture counts up, which makes the
  // box rows 0 to 199.
  return driver.Show("Canvas { Picture { objectName: 'P'; y: 1240; width: 200; height: 200; " + properties + " } }")
      ->Child<Image>("P");
}

TEST(Picture, DrawsEachLook) {
  // By default the 100 by 50 flag keeps its shape in the 200 by 200 box: it is drawn 200 by 100 in
  // rows 50 to 149, so row 100 is red and row 20 is empty. Filled to 0.6 it ends at x = 120,
  // between the probes at 110 and 130. With 'cover' it fills row 5 too, but a radius of 100 makes
  // the box a circle, and (180, 5) lies about 124 from its centre. With sliceLeft, x = 70 is blue,
  // where plain stretching would keep red up to x = 100.
  const struct {
    const char* properties;
    int x, y;
    Color expected;
  } cases[] = {
      {"", 20, 100, kRed},
      {"", 20, 20, kNothing},
      {"fit: 'cover'", 180, 5, kBlue},
      {"fit: 'cover'; radius: 100", 180, 5, kNothing},
      {"tint: '#800000'", 20, 100, Color::Rgb(0x800000)},
      {"grey: true", 20, 100, Color::Rgb(0x575757)},
      {"fillAmount: 0.6", 110, 100, kBlue},
      {"fillAmount: 0.6", 130, 100, kNothing},
      {"fill: 'vertical'; fillAmount: 0.5", 20, 80, kRed},
      {"fill: 'vertical'; fillAmount: 0.5", 20, 120, kNothing},
      {"fill: 'radial'; fillAmount: 0.25", 150, 130, kBlue},
      {"fill: 'radial'; fillAmount: 0.25", 150, 70, kNothing},
      {"uvOrigin: Qt.point(0.5, 0); uvSize: Qt.point(0.5, 1)", 20, 20, kBlue},
      {"uvOrigin: Qt.point(1, 0); uvSize: Qt.point(-1, 1)", 20, 100, kBlue},
      {"sliceLeft: 60", 70, 20, kBlue},
  };
  Driver driver({.screenSize = {720, 1440}});
  for (const auto& each : cases) {
    ShowPicture(driver, each.properties)->SetTexture(Flag());
    EXPECT_EQ(Screen::Capture()->GetPixel(each.x, each.y).ToArgb(), each.expected.ToArgb()) << each.properties;
    // One driver serves all cases, so the canvas must go before the next one is shown, or an old
    // picture could fill pixels expected to be empty.
    SceneObject::Root().DestroyChildren();
  }
}

TEST(Picture, FollowsItsTextureAndIsItsLastHolder) {
  Driver driver({.screenSize = {720, 1440}});
  const Ref<Image> image = ShowPicture(driver, "");
  image->SetTexture(Flag());
  // Only a weak pointer is kept: a shared one here would hold the texture alive and defeat the
  // expiry check below.
  const std::weak_ptr<Texture> texture = image->GetTexture();
  EXPECT_EQ(Screen::Capture()->GetPixel(20, 100), kRed);

  // Setting all bytes to 255 gives opaque white. The pixels are written in place, and Apply
  // announces the change to whoever shows the texture.
  std::ranges::fill(texture.lock()->Pixels(), 255);
  texture.lock()->Apply();
  EXPECT_EQ(Screen::Capture()->GetPixel(20, 100), Color::White());
  image->SetEnabled(false);
  EXPECT_EQ(Screen::Capture()->GetPixel(20, 100), kNothing);

  image->SetSprite(Resources::LoadSprite("art/items/gift"));
  EXPECT_TRUE(texture.expired());
  EXPECT_EQ(image->GetSprite().Name(), "gift");

  // The expected fault is named before the picture is shown, since showing it is what raises the
  // fault.
  driver.ExpectFault("There is no picture art/absent");
  ShowPicture(driver, "source: 'art/absent'");
}

// Rows of every alpha beside opaque rows, straight from a texture and premultiplied from a drawing: a material gets
// what Qt's own conversion would give, the bottom row first.
TEST(Picture, AMaterialGetsThePixelsPremultipliedBottomUpAndMadeOnceForAllWhoShowThem) {
  const TexturePtr texture = Texture::Create(256, 4);
  // Row 0 runs through the 256 alphas, row 1 is opaque, and row 3 alternates clear and opaque
  // white. The rows differ, so a wrong row order shows as well as a wrong colour.
  for (int x = 0; x < 256; ++x) {
    texture->SetPixel(x, 0, {x / 255.f, 0.5f, 1 - x / 255.f, x / 255.f});
    texture->SetPixel(x, 1, Color::Rgb(0x336699));
    texture->SetPixel(x, 3, Color::White().WithAlpha(x % 2 ? 1.f : 0.f));
  }
  QImage drawing(7, 5, QImage::Format_ARGB32_Premultiplied);
  drawing.fill(QColor(10, 200, 30, 90));
  for (const QImage& image : {ViewOf(*texture), drawing}) {
    // mirrored() flips top to bottom by default, which puts the bottom row first. Four bytes per
    // pixel leave no padding at the row ends, so the whole buffer can be compared at once.
    const QImage expected = image.convertToFormat(QImage::Format_RGBA8888_Premultiplied).mirrored();
    EXPECT_EQ(MaterialRows(image),
              QByteArray(reinterpret_cast<const char*>(expected.constBits()), expected.sizeInBytes()));
  }

  // Two that show one texture share its rows, made again once changed pixels are applied.
  PicturePixels first, second;
  for (PicturePixels* pixels : {&first, &second}) pixels->setProperty("source", ToQt(texture->Id()));
  // isSharedWith asks for the same buffer, not just equal bytes, so a second conversion of the
  // same texture would fail here.
  EXPECT_TRUE(first.textureData().isSharedWith(second.textureData()));
  EXPECT_EQ(first.textureData(), MaterialRows(ViewOf(*texture)));
  texture->SetPixel(0, 3, kRed);
  texture->Apply();
  EXPECT_EQ(first.textureData(), MaterialRows(ViewOf(*texture)));
  EXPECT_TRUE(second.textureData().isSharedWith(first.textureData()));
}

TEST(Texture, SurvivesEncodingAndRefusesOtherBytes) {
  const Bytes png = Flag()->EncodePng();
  // PNG is lossless, so the colour must come back exactly; after the lossy JPEG only the width is
  // compared.
  EXPECT_EQ(Texture::Decode(png)->GetPixel(99, 0), kBlue);
  EXPECT_EQ(Texture::Decode(Flag()->Resized(10, 4)->EncodeJpeg())->Width(), 10);
  // Cut, foreign or empty bytes give null, whereas asking Create for a side of zero throws.
  EXPECT_EQ(Texture::Decode(ByteView(png).first(40)), nullptr);
  EXPECT_EQ(Texture::Decode(ToBytes("<svg xmlns='http://www.w3.org/2000/svg' width='9' height='9'/>")), nullptr);
  EXPECT_EQ(Texture::Decode({}), nullptr);
  EXPECT_THROW(Texture::Create(0, 1), std::invalid_argument);
}

TEST(Texture, OneFileDecodedSharedIsOnePictureWhileItIsHeld) {
  const Bytes png = Flag()->EncodePng(), other = Flag()->Resized(10, 4)->EncodePng();
  TexturePtr first = Texture::DecodeShared(png);
  ASSERT_TRUE(first);
  EXPECT_EQ(Texture::DecodeShared(png), first);
  EXPECT_NE(Texture::DecodeShared(other), first);
  EXPECT_NE(Texture::Decode(png), first);
  EXPECT_EQ(Texture::DecodeShared(ByteView(png).first(40)), nullptr);

  // The exchange empties the only lasting holder, and the temporary it returns dies with the
  // statement. Had DecodeShared kept a strong reference of its own, the picture would not expire.
  const std::weak_ptr<Texture> gone = std::exchange(first, nullptr);
  EXPECT_TRUE(gone.expired());
  const TexturePtr again = Texture::DecodeShared(png);
  ASSERT_TRUE(again);
  EXPECT_EQ(again->GetPixel(99, 0), kBlue);
}

// The flag is 100 by 50, red on its left half and blue on its right.
TEST(Texture, ADecodedPictureShrinksWithItsShapeToTheLeastThatCoversTheBox) {
  const Bytes png = Flag()->EncodePng(), jpeg = Flag()->Resized(400, 200)->EncodeJpeg(90);
  struct Case {
    const Bytes& file;
    Texture::Cover cover;
    int width, height;
  };
  // The scale is the larger of the two side ratios, and never above 1. For 100 by 50 and a box of
  // 10 by 30 that is max(0.1, 0.6), giving 60 by 30; a box of 300 by 300 leaves the size alone, as
  // does a box with a zero side.
  for (const auto& [file, cover, width, height] :
       {Case{png, {}, 100, 50}, Case{png, {30, 10}, 30, 15}, Case{png, {10, 30}, 60, 30},
        Case{png, {300, 300}, 100, 50}, Case{png, {0, 30}, 100, 50}, Case{jpeg, {100, 20}, 100, 50},
        Case{jpeg, {33, 33}, 66, 33}}) {
    const TexturePtr decoded = Texture::Decode(file, cover);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(std::pair(decoded->Width(), decoded->Height()), std::pair(width, height))
        << cover.width << " by " << cover.height;
    // Samples are taken in the middle of each half, away from the seam where shrinking blends red
    // and blue; the tolerances allow for JPEG's losses.
    const Color left = decoded->GetPixel(width / 4, height / 2), right = decoded->GetPixel(width * 3 / 4, height / 2);
    EXPECT_TRUE(left.r > 0.9 && left.b < 0.1 && right.b > 0.9 && right.r < 0.1)
        << cover.width << " by " << cover.height;
  }

  // One file shared at two sizes is two pictures.
  const TexturePtr whole = Texture::DecodeShared(png), small = Texture::DecodeShared(png, {30, 10});
  EXPECT_NE(whole, small);
  EXPECT_EQ(small->Width(), 30);
  // The size asked for is part of what identifies a shared picture, so the same bytes with the
  // same box find the small one again.
  EXPECT_EQ(Texture::DecodeShared(png, {30, 10}), small);
  EXPECT_EQ(Texture::DecodeShared(png), whole);
}

TEST(Texture, ReadsTheExifOrientation) {
  const Bytes jpeg = {0xFF, 0xD8, 0xFF, 0xE1, 0, 30, 'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8,
                      0,    0,    0,    1,    0, 18, 1,   3,   0,   1,   0, 0, 0,   6,   0,  0, 0};
  EXPECT_EQ(Texture::ExifOrientation(jpeg), 6);
  // Each shorter prefix, the empty one included, falls back to 1, the upright orientation, so a
  // header cut at any point is not half believed.
  for (size_t size = 0; size < jpeg.size(); ++size) EXPECT_EQ(Texture::ExifOrientation(ByteView(jpeg).first(size)), 1);
}

TEST(Resources, OrderSheetsByNumberAndStayInTheirFolder) {
  Driver driver;
  const std::vector<Sprite> sheet = Resources::LoadSpriteSheet("ui/atlas_new/uilevelnstakingicon/UILevelNStakingIcon");
  // Sorted as text, level_10 would come right after level_1 and take index 1.
  EXPECT_EQ(sheet.at(1).Name(), "level_2");
  EXPECT_EQ(sheet.at(9).Name(), "level_10");
  EXPECT_TRUE(Resources::LoadText("kit/qmldir"));
  // A path that climbs out, even by way of a real folder, gives nothing, and neither does an
  // absolute path, a folder or an empty name.
  for (const char* path : {"../packages.txt", "kit/../../packages.txt", "/etc/hostname", "kit", ""}) {
    EXPECT_FALSE(Resources::LoadText(path)) << path;
  }
}

TEST(Resources, FindTemplatesWhateverTheCaseOfTheirPathAndStayInTheirFolder) {
  Driver driver;
  // A match returns the path in the spelling it is stored under, not the one asked for.
  const std::pair<const char*, std::optional<std::string>> cases[] = {
      {"effect/TeleportVideoParticles", "effect/TeleportVideoParticles"},
      {"EFFECT/teleportvideoparticles", "effect/TeleportVideoParticles"},
      {"effect/none", std::nullopt},
      {"effect", std::nullopt},
      {"../assets/effect/ar_effect_01", std::nullopt},
      {"/effect/ar_effect_01", std::nullopt},
      {"", std::nullopt}};
  for (const auto& [path, found] : cases) EXPECT_EQ(Resources::FindTemplate(path), found) << path;
}

// Two red boxes side by side at the top of the screen, the right one marked secret; the picture's rows count up.
TEST(Picture, PicturesOfTheScreenCoverWhatIsMarkedSecret) {
  Driver driver({.screenSize = {720, 1440}});
  driver.Show(R"(Canvas {
    Rectangle { color: "red"; width: 200; height: 100 }
    Rectangle { property bool secret: true; color: "red"; x: 300; width: 200; height: 100 }
    Label { secret: true; text: "482479"; y: 300 } })");
  const TexturePtr picture = Screen::Capture();
  // The boxes are 100 high at the top of a 1440 high screen, so they fill rows 1340 to 1439 and
  // row 1390 is their middle.
  EXPECT_EQ(picture->GetPixel(100, 1390), kRed);
  EXPECT_EQ(picture->GetPixel(320, 1390), Color::Rgb(0xE4E7EE));
  int red = 0;  // the cover's rounded corners aside
  // The scan spans the full width of the secret box but leaves out 12 rows at its top and bottom.
  for (int x = 300; x < 500; ++x) {
    for (int y = 1352; y < 1428; ++y) red += picture->GetPixel(x, y) == kRed ? 1 : 0;
  }
  EXPECT_EQ(red, 0);
  const auto texts = ScreenReader::Texts();
  EXPECT_TRUE(std::ranges::any_of(texts, [](const auto& shown) { return shown.text == "482479"; }))
      << "what the screen shows is still read; only pictures of it are covered";
}

}  // namespace
}  // namespace engine
