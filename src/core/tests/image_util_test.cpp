#include "core/util/image_util.h"

#include <cstdlib>

#include <gmock/gmock.h>

#include "core/module.h"
#include "core/util/barcode.h"
#include "engine/ui/text.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi::ImageUtil {
namespace {

using enum IMAGE_SIZE_OPTION;

TEST(ImageUtil, FitsAPictureIntoABox) {
  const struct {
    Vector2 picture;
    IMAGE_SIZE_OPTION option;
    Vector2 expected;
  } cases[] = {
      {{200, 100}, INSIDE, {100, 50}},      {{200, 100}, OUTSIDE, {200, 100}},
      {{200, 100}, BASE_WIDTH, {100, 50}},  {{200, 100}, BASE_HEIGHT, {200, 100}},
      {{200, 100}, FIT, {100, 100}},        {{50, 25}, INSIDE, {50, 25}},
      {{50, 25}, SIZEUP_INSIDE, {100, 50}}, {{50, 25}, SIZEUP_OUTSIDE, {200, 100}},
      {{200, 300}, INSIDE, {66, 100}},      {{0, 25}, OUTSIDE, {0, 0}},
  };
  for (const auto& [picture, option, expected] : cases) EXPECT_EQ(AdjustImgSize(100, 100, picture, option), expected);
}

TEST(ImageUtil, ResamplesByEachRule) {
  const TexturePtr ramp = Texture::Create(4, 1);
  for (int x = 0; x < 4; ++x) ramp->SetPixel(x, 0, {x * 0.2f, 0, 0});
  // Sampled where a normalised coordinate falls, half a pixel in from the edges: 3/8 of the way along is the centre of
  // the second pixel, and the first is held at the edge rather than blended with what lies outside.
  const TexturePtr doubled = ResizeTexture(ramp, 8, 1);
  EXPECT_NEAR(doubled->GetPixel(3, 0).r, 0.2, 0.005);
  EXPECT_NEAR(doubled->GetPixel(4, 0).r, 0.3, 0.005);
  EXPECT_EQ(doubled->GetPixel(0, 0).r, 0);
  EXPECT_NEAR(ResizeTexture(ramp, 2.f, 1.f)->GetPixel(1, 0).r, 0.3, 0.005);
  // Two pixels made whole, each spanning 1.6 of the source: the second averages the first three.
  const TexturePtr uneven = ResizeTexture(ramp, 2.5f, 1.f);
  EXPECT_EQ(uneven->Width(), 2);
  EXPECT_NEAR(uneven->GetPixel(1, 0).r, 0.2, 0.005);
  EXPECT_NEAR(ResizeTexture(ramp, ImageFilterMode::Nearest, 2)->GetPixel(7, 1).r, 0.6, 0.005);
  EXPECT_EQ(ResizeTexture(ramp, 0, 1), nullptr);
  // At a scale an average spans the scale's footprint, not the whole size's: five columns at 0.3 make two, the
  // second reaching from the first column to the last.
  const TexturePtr edge = Texture::Create(5, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 5; ++x) edge->SetPixel(x, y, x == 0 ? Color::White() : Color::Black());
  }
  EXPECT_NEAR(ResizeTexture(edge, ImageFilterMode::Average, 0.3f)->GetPixel(1, 0).r, 0.2, 0.005);

  // A copy in a format of its own holds the same pixels and goes its own way.
  const TexturePtr copy = ChangeFormat(ramp, TextureFormat::RGBA32);
  EXPECT_EQ(ToText(copy->Pixels()), ToText(ramp->Pixels()));
  copy->SetPixel(0, 0, Color::White());
  EXPECT_EQ(ramp->GetPixel(0, 0).r, 0);
}

// A wide black photo, white in the corner that is stored first (top left).
Bytes PhotoWithOrientation(uint8_t orientation) {
  const TexturePtr stored = Texture::Create(48, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 48; ++x) stored->SetPixel(x, y, x < 16 && y >= 16 ? Color::White() : Color::Black());
  }
  const Bytes exif{0xFF, 0xE1, 0,    34,   'E', 'x', 'i', 'f', 0, 0, 'M', 'M',         0, 42, 0, 0, 0, 8,
                   0,    1,    0x01, 0x12, 0,   3,   0,   0,   0, 1, 0,   orientation, 0, 0,  0, 0, 0, 0};
  Bytes file = stored->EncodeJpeg();
  file.insert(file.begin() + 2, exif.begin(), exif.end());
  return file;
}

TEST(ImageUtil, TurnsPhotosByEachExifOrientation) {
  // Where the standard shows the first stored pixel for 1, 3, 6 and 8. The mirrored ones are left as stored.
  const Vector2 firstPixel[] = {{0, 31}, {0, 31}, {47, 0}, {0, 31}, {0, 31}, {31, 47}, {0, 31}, {0, 0}};
  for (uint8_t orientation = 1; orientation <= 8; ++orientation) {
    const Bytes file = PhotoWithOrientation(orientation);
    ASSERT_EQ(Texture::ExifOrientation(file), orientation);
    TexturePtr photo = Texture::Decode(file);
    for (int left = exifOrientationToDegrees(orientation); left > 0; left -= 90) photo = rotateTexture(photo, true);
    const Vector2 corner = firstPixel[orientation - 1];
    EXPECT_GT(photo->GetPixel(corner.x, corner.y).r, 0.9) << +orientation;
    EXPECT_EQ(photo->Width(), orientation == 6 || orientation == 8 ? 32 : 48);
    EXPECT_EQ(ToText(rotateTexture(rotateTexture(photo, true), false)->Pixels()), ToText(photo->Pixels()));
  }
}

TEST(ImageUtil, LoadsOnlyABitmapFromAFile) {
  const TempFolder folder;
  EXPECT_EQ(LoadBMPTexture(folder / "none.bmp"), nullptr);
  // Two pixels in one row of 24 bits, red and blue, each stored blue, green, red, the row padded to four bytes.
  Bytes bitmap{'B', 'M', 62, 0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0};     // the file's size and where its pixels start
  const Bytes info{40, 0, 0, 0, 2, 0, 0, 0, 1, 0, 0, 0, 1, 0, 24};  // width 2, height 1, one plane, 24 bits
  bitmap.insert(bitmap.end(), info.begin(), info.end());
  bitmap.resize(54);  // the rest of the header: no compression, sizes left to the reader
  for (const uint8_t byte : {0, 0, 255, 255, 0, 0, 0, 0}) bitmap.push_back(byte);
  Files::Write(folder / "two.bmp", bitmap);
  const TexturePtr two = LoadBMPTexture(folder / "two.bmp");
  ASSERT_TRUE(two);
  EXPECT_EQ(two->GetPixel(0, 0), Color::Rgb(0xFF0000));
  EXPECT_EQ(two->GetPixel(1, 0), Color::Rgb(0x0000FF));
  Files::Write(folder / "photo.bmp", Texture::Create(2, 1)->EncodePng());
  EXPECT_THROW(LoadBMPTexture(folder / "photo.bmp"), FileError);
}

TEST(Barcode, IsReadBackByAnotherScanner) {
  const TempFolder folder;
  const TexturePtr bars = Util::DrawBarcode("8801234567890123", 256, 256, BarcodeFormat::CODE_128);
  EXPECT_EQ(bars->Width(), 256);
  Files::Write(folder / "bars.png", bars->EncodePng());
  ASSERT_EQ(std::system(("cd " + folder.Path() + " && zbarimg --quiet --nodbus bars.png > read.txt").c_str()), 0);
  EXPECT_EQ(Files::ReadText(folder / "read.txt"), "CODE-128:8801234567890123\n");
  EXPECT_THROW(Util::DrawBarcode("가", 256, 256, BarcodeFormat::CODE_128), std::invalid_argument);
}

class ImageScreens : public testing::Test, public Tracked {
 protected:
  Driver driver;
  ScriptedPhone phone;
};

TEST_F(ImageScreens, ADelayedFadeReplacesARunningOneAndEndsAtTheRecordedAlpha) {
  const auto card = driver.Show(R"(Canvas { Card { objectName: "Card"; opacity: 0.5 } })")->Child("Card");
  const auto graphics = GetUGUIGraphicAlphainfo(card);
  std::string calls;
  TweenUGUIGraphicAlpha(card, false, graphics, 0.4f, 0, nullptr, {this, [&] { calls += "hidden "; }});
  driver.Wait(0.1);
  TweenUGUIGraphicAlpha(card, true, graphics, 0.4f, 0.2f, {this, [&] { calls += "start "; }},
                        {this, [&] { calls += "shown"; }});
  driver.Wait(0.15);
  EXPECT_EQ(card->Opacity(), 0);
  EXPECT_EQ(calls, "");
  driver.Wait(0.5);
  EXPECT_EQ(card->Opacity(), 0.5f);
  EXPECT_EQ(calls, "start shown");
}

TEST_F(ImageScreens, AnAlphaTweenOvershootsWithItsEaseAndSettlesAtItsEnd) {
  const auto tip = driver.Show(R"(Canvas { Label { objectName: "Tip"; text: "팁" } })")->Child<Text>("Tip");
  TweenUGUI(tip->Object(), tip, 0.f, 0.5f, 1.f, Ease::OutBack);
  EXPECT_EQ(tip->GetColor().a, 0);
  driver.Wait(0.6);
  EXPECT_GT(tip->GetColor().a, 0.53f);
  driver.Wait(0.6);
  EXPECT_NEAR(tip->GetColor().a, 0.5f, 0.005f);
}

TEST_F(ImageScreens, PickingGivesThePathOrOffersTheSettings) {
  RegisterCoreModule();
  std::vector<std::string> paths;
  const auto pick = [&] {
    SelectSingleImgFile("사진", {this, [&](const std::string& path) { paths.push_back(path); }});
  };
  phone.gallery->choice = "/album/a.jpg";
  pick();
  phone.gallery->permission = MediaPicker::Permission::Denied;
  phone.gallery->hasSettings = false;
  pick();
  driver.Tap("설정");
  driver.WaitForText("앱 설정 팝업을 띄울 수 없습니다 !");
  EXPECT_THAT(paths, testing::ElementsAre("/album/a.jpg"));
}

}  // namespace
}  // namespace Trovi::ImageUtil
