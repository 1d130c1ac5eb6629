#include <stdexcept>

#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "engine/base/per_run.h"
#include "engine/media/recorder.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "platform/process.h"
#include "support/temp_folder.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/camera/challenge_effect.h"
#include "video_maker/camera/maker_cameras.h"
#include "video_maker/camera/picture_filters.h"
#include "video_maker/camera/ui_make_video_device_camera.h"
#include "video_maker/module.h"

namespace Trovi {
namespace {

// A sensor picture as stored: red down its left edge, blue down its right, yellow along its top, green elsewhere.
TexturePtr SensorPicture(int width = 320, int height = 180) {
  TexturePtr picture = Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      Color color = y >= height * 7 / 8 ? Color(1, 1, 0, 1) : Color(0, 1, 0, 1);
      if (x < width / 8) color = Color(1, 0, 0, 1);
      if (x >= width * 7 / 8) color = Color(0, 0, 1, 1);
      picture->SetPixel(x, y, color);
    }
  }
  return picture;
}

class ScriptedCameraTexture final : public MakerCameraTexture {
 public:
  ScriptedCameraTexture(std::string name, int rotation, bool mirrored, Vector2 size)
      : _name(std::move(name)), _rotation(rotation), _mirrored(mirrored), _size(size) {}
  const std::string& DeviceName() const override { return _name; }
  void Play() override { _playing = true; }
  void Stop() override { _playing = false; }
  bool IsPlaying() const override { return _playing; }
  TexturePtr Frame() override {
    if (_playing && !_picture) _picture = SensorPicture(static_cast<int>(_size.x), static_cast<int>(_size.y));
    return _picture;
  }
  int VideoRotationAngle() const override { return _rotation; }
  bool VideoVerticallyMirrored() const override { return _mirrored; }
  // The back camera has a flash.
  bool HasFlash() const override { return _name == "back"; }
  void SetFlash(FlashMode mode) override { flash = mode; }
  void SetFocusPoint(Vector2 point) override {
    if (refusesFocus) throw std::runtime_error("the lens is locked");
    focus = point;
  }

  FlashMode flash = FlashMode::Off;
  Vector2 focus;
  bool refusesFocus = false;

 private:
  std::string _name;
  int _rotation;
  bool _mirrored;
  Vector2 _size;
  bool _playing = false;
  TexturePtr _picture;
};

struct ScriptedCameras final : MakerCameras {
  std::vector<MakerCameraDevice> Devices() override { return devices; }
  std::unique_ptr<MakerCameraTexture> Open(const MakerCameraDevice& device, int, int) override {
    ++opened;
    return std::make_unique<ScriptedCameraTexture>(device.name, rotation, mirrored, size);
  }
  std::vector<MakerCameraDevice> devices{{"back", false}, {"front", true}};
  int opened = 0;
  int rotation = 0;
  bool mirrored = false;
  Vector2 size{320, 180};
};

class CameraPictureTest : public FrameTest {
 protected:
  CameraPictureTest() {
    RegisterVideoMakerModule();
    Provide<MakerCameras>(cameras);
  }

  Ref<CameraAsBackgroundExpand> Open() {
    const Ref<SceneObject> canvas = driver.Show("Canvas { objectName: \"CameraHost\" }");
    const auto camera = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoCamera", canvas)
                            ->GetComponent<CameraAsBackgroundExpand>();
    camera->SetInitWebcamTexture();
    driver.Step(3);
    return camera;
  }
  // The composed picture's colour at (x, y) from its lower left, as fractions of its size.
  static Color At(const Ref<CameraAsBackgroundExpand>& camera, float x, float y) {
    const TexturePtr& picture = camera->Picture()->Texture();
    return picture->GetPixel(static_cast<int>(x * (picture->Width() - 1)),
                             static_cast<int>(y * (picture->Height() - 1)));
  }

  const std::shared_ptr<ScriptedCameras> cameras = std::make_shared<ScriptedCameras>();
};

MATCHER_P(Near, colour, "") {
  return std::abs(arg.r - colour.r) + std::abs(arg.g - colour.g) + std::abs(arg.b - colour.b) < 0.1;
}

TEST_F(CameraPictureTest, TheBackCameraShowsFirstAndAPhoneWithOneCameraCannotSwitch) {
  struct Case {
    std::vector<MakerCameraDevice> devices;
    std::string shown;
    bool facing;
  };
  const std::vector<Case> cases = {
      {{{"back", false}, {"front", true}}, "back", false},
      {{{"front", true}, {"back", false}}, "back", false},
      {{{"selfie", true}}, "selfie", true},
      // A second front-facing camera takes the back slot, and shows first.
      {{{"front", true}, {"front 2", true}}, "front 2", false},
  };
  for (const Case& c : cases) {
    cameras->devices = c.devices;
    const auto camera = Open();
    ASSERT_TRUE(camera->GetWebCamTexture()) << c.shown;
    EXPECT_EQ(camera->GetWebCamTexture()->DeviceName(), c.shown);
    EXPECT_EQ(camera->IsFacingCamera(), c.facing) << c.shown;
    camera->Object()->Parent()->Destroy();
    driver.Step();
  }

  cameras->devices = {{"selfie", true}};
  const auto single = Open();
  single->SwitchCamera();
  driver.WaitForText("front or back camera is null");
  EXPECT_EQ(single->GetWebCamTexture()->DeviceName(), "selfie");
}

TEST_F(CameraPictureTest, SwitchingGoesBetweenFrontAndBack) {
  const auto camera = Open();
  camera->SwitchCamera();
  driver.Step(3);
  EXPECT_EQ(camera->GetWebCamTexture()->DeviceName(), "front");
  EXPECT_TRUE(camera->IsFacingCamera());
  camera->SwitchCamera();
  driver.Step(3);
  EXPECT_EQ(camera->GetWebCamTexture()->DeviceName(), "back");
}

TEST_F(CameraPictureTest, NoCameraWithinFiveSecondsIsToldOnce) {
  cameras->devices.clear();
  const auto camera = Open();
  driver.Wait(4.5);
  EXPECT_FALSE(driver.SeesText("촬영 가능한 카메라가 없습니다 !"));
  driver.WaitForText("촬영 가능한 카메라가 없습니다 !");
  EXPECT_FALSE(camera->IsSetUp());
  EXPECT_FALSE(camera->GetWebCamTexture());
}

// The permission panel starts the picture before the record panel does; a camera that the system lists late must not
// be opened twice, which would free the texture already on screen.
TEST_F(CameraPictureTest, ASetUpStillWaitingForACameraIsNotStartedAgain) {
  const std::vector<MakerCameraDevice> phone = cameras->devices;
  cameras->devices.clear();
  const auto camera = Open();
  camera->SetInitWebcamTexture();
  cameras->devices = phone;
  driver.WaitUntil([&] { return camera->IsSetUp() && camera->GetWebCamTexture(); });
  driver.Step(3);
  EXPECT_EQ(cameras->opened, 2);
  EXPECT_EQ(camera->GetWebCamTexture()->DeviceName(), "back");
  EXPECT_TRUE(camera->GetWebCamTexture()->IsPlaying());
}

TEST_F(CameraPictureTest, WithoutTheCameraPermissionNothingStarts) {
  phone.permissions->answers[std::string(Permissions::kCamera)] = Permissions::Answer::Denied;
  const auto camera = Open();
  EXPECT_FALSE(camera->IsSetUp());
  EXPECT_TRUE(driver.Logged("SetInitWebcamTexture permission denied"));
}

// The turn and the shown part of the texture, by the sensor's report and the camera in use.
TEST_F(CameraPictureTest, TheSensorsTurnAndMirroringSetThePicturesPlacement) {
  struct Case {
    int rotation;
    bool mirrored;
    bool front;
    float z;
    Rect uv;
  };
  const std::vector<Case> cases = {
      {90, false, false, -90, {0, 0, 1, 1}},   {90, false, true, -270, {1, 0, -1, 1}},
      {0, true, false, 180, {1, 0, -1, 1}},    {0, true, true, 540, {0, 1, 1, 1}},
      {270, false, false, -270, {0, 0, 1, 1}}, {0, false, false, 0, {0, 0, 1, 1}},
  };
  for (const Case& c : cases) {
    cameras->rotation = c.rotation;
    cameras->mirrored = c.mirrored;
    cameras->devices = {{"only", c.front}};
    const auto camera = Open();
    EXPECT_EQ(camera->Placement().zDegrees, c.z) << c.rotation << " " << c.mirrored << " " << c.front;
    EXPECT_EQ(camera->Placement().uv, c.uv) << c.rotation << " " << c.mirrored << " " << c.front;
    camera->Object()->Parent()->Destroy();
    driver.Step();
  }
}

// A screen template can give its own texture rectangles; the others keep their defaults.
TEST_F(CameraPictureTest, TheTemplatesTextureRectanglesReplaceTheDefaults) {
  const Ref<SceneObject> canvas = driver.Show(R"(Canvas {
    Item {
      objectName: "Camera"
      property string script: "CameraAsBackgroundExpand"
      property var uvRectForVideoNotVerticallyMirrored: [0, 1, 1, -1]
      anchors.fill: parent
      Picture { objectName: "CameraPicture_RawImg"; anchors.fill: parent }
    }
  })");
  const auto camera = canvas->Child<CameraAsBackgroundExpand>("Camera");
  EXPECT_EQ(camera->uvRectForVideoNotVerticallyMirrored, Rect(0, 1, 1, -1));
  EXPECT_EQ(camera->uvRectForVideoNotVerticallyMirrored_facing, Rect(1, 0, -1, 1));
  camera->SetInitWebcamTexture();
  driver.WaitUntil([&] { return camera->Placement().size.x > 0; });
  EXPECT_EQ(camera->Placement().uv, Rect(0, 1, 1, -1));
}

// The 320 × 180 sensor picture turned by 90 degrees stands 180 × 320, and covers the 720 × 1440 canvas: 810 × 1440.
TEST_F(CameraPictureTest, ATurnedPictureCoversTheScreenUpright) {
  cameras->rotation = 90;
  const auto camera = Open();
  std::vector<Vector2> sizes;
  camera->OnWebcamSize.Add(this, [&](Ref<RawImage>, Vector2 size) { sizes.push_back(size); });
  camera->SwitchCamera();
  camera->SwitchCamera();
  driver.Step(4);
  ASSERT_FALSE(sizes.empty());
  EXPECT_EQ(sizes.back(), Vector2(810, 1440));
  EXPECT_EQ(camera->Placement().size, Vector2(1440, 810));  // as stored, before the turn
  EXPECT_EQ(camera->Placement().centre, Vector2(0, 0));
  // The sensor's left edge, red, is the scene's top once turned clockwise; its right edge, blue, the bottom.
  EXPECT_THAT(At(camera, 0.5f, 0.99f), Near(Color(1, 0, 0, 1)));
  EXPECT_THAT(At(camera, 0.5f, 0.01f), Near(Color(0, 0, 1, 1)));
  EXPECT_THAT(At(camera, 0.5f, 0.5f), Near(Color(0, 1, 0, 1)));
  EXPECT_THAT(At(camera, 0.99f, 0.5f), Near(Color(1, 1, 0, 1)));
}

// A picture of the screen's own shape, so that its edges show.
TEST_F(CameraPictureTest, ABackCameraMirroredUpsideDownIsShownTheRightWayUp) {
  cameras->mirrored = true;
  cameras->size = {180, 360};
  const auto camera = Open();
  // Turned by 180 degrees and mirrored across: the stored left edge stays left, and the stored top goes down.
  EXPECT_THAT(At(camera, 0.01f, 0.5f), Near(Color(1, 0, 0, 1)));
  EXPECT_THAT(At(camera, 0.99f, 0.5f), Near(Color(0, 0, 1, 1)));
  EXPECT_THAT(At(camera, 0.5f, 0.01f), Near(Color(1, 1, 0, 1)));
  EXPECT_THAT(At(camera, 0.5f, 0.99f), Near(Color(0, 1, 0, 1)));
}

// Expected values worked by hand from each look's colour matrix, for the colour (200, 100, 50).
TEST_F(CameraPictureTest, FilterLooksChangeThePixelsOfTheirBoxOnly) {
  struct Case {
    FilterLook look;
    int r, g, b;
  };
  const std::vector<Case> cases = {
      {FilterLook::None, 200, 100, 50},
      {FilterLook::Mono, 124, 124, 124},  // 0.299·200 + 0.587·100 + 0.114·50 = 124.2
      // 0.393·200 + 0.769·100 + 0.189·50 = 165.05, 0.349·200 + 0.686·100 + 0.168·50 = 146.8, and so on
      {FilterLook::Sepia, 165, 147, 114},
      {FilterLook::Warm, 234, 104, 42},
      {FilterLook::Cool, 172, 104, 69},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> pixels;
    for (int i = 0; i < 4 * 4; ++i) pixels.insert(pixels.end(), {200, 100, 50, 255});
    ApplyFilterLook(c.look, pixels, 4, 4, {0, 0, 2, 4});
    EXPECT_NEAR(pixels[0], c.r, 1) << EnumName(c.look);
    EXPECT_NEAR(pixels[1], c.g, 1) << EnumName(c.look);
    EXPECT_NEAR(pixels[2], c.b, 1) << EnumName(c.look);
    EXPECT_EQ(pixels[3], 255);
    // The right half lies outside the box.
    EXPECT_EQ(std::vector<uint8_t>(pixels.begin() + 8, pixels.begin() + 12), std::vector<uint8_t>({200, 100, 50, 255}));
  }
}

TEST_F(CameraPictureTest, TheFilterIsAppliedToTheComposedPicture) {
  const auto camera = Open();
  EXPECT_THAT(At(camera, 0.5f, 0.5f), Near(Color(0, 1, 0, 1)));
  camera->Picture()->SetFilter(FilterLook::Mono);
  driver.Step();
  EXPECT_THAT(At(camera, 0.5f, 0.5f), Near(Color(0.587f, 0.587f, 0.587f, 1)));
  // What the recorder takes is the very texture that the screen shows.
  EXPECT_EQ(camera->Picture()->CurrentFrame(), camera->rawImage->GetTexture());
}

// The recorder records the composed picture, filter and turn included: ffmpeg reads back the grey of the mono look,
// with the sensor's red edge, darker, along the top.
TEST_F(CameraPictureTest, TheRecordingHoldsTheComposedPicture) {
  cameras->rotation = 90;
  const auto camera = Open();
  camera->Picture()->SetFilter(FilterLook::Mono);
  TempFolder folder;
  const TexturePtr& picture = camera->Picture()->Texture();
  std::optional<std::string> path;
  VideoRecorder recorder({.width = picture->Width(), .height = picture->Height(), .folder = folder.Path()},
                         {this, [&](std::string file) { path = std::move(file); }});
  const RecordingClock clock;
  CameraInput input(recorder, {camera->Picture()}, clock);
  while (clock.Seconds() < 0.5) {
    driver.Step();
    input.Tick();
  }
  recorder.Dispose();
  driver.WaitUntil([&] { return path.has_value(); }, 10);
  ASSERT_FALSE(path->empty());
  const auto pixels = RunProgram({"ffmpeg", "-v", "error", "-i", *path, "-frames:v", "1", "-vf",
                                  "scale=1:16:flags=area", "-f", "rawvideo", "-pix_fmt", "rgb24", "-"});
  ASSERT_TRUE(pixels);
  ASSERT_EQ(pixels->size(), 48u);
  const auto at = [&](int row, int channel) {
    return static_cast<int>(static_cast<uint8_t>((*pixels)[row * 3 + channel]));
  };
  for (int channel = 0; channel < 3; ++channel) {
    EXPECT_NEAR(at(0, channel), 76, 14) << channel;   // red, 0.299 of white
    EXPECT_NEAR(at(8, channel), 150, 14) << channel;  // green, 0.587
  }
}

// A badge whose picture is missing keeps its place in the list, so the first entry stays the fallback, and says so.
TEST_F(CameraPictureTest, ABadgeThatDoesNotLoadKeepsItsPlace) {
  const Ref<SceneObject> canvas = driver.Show(R"(Canvas {
    Item {
      objectName: "Mark"
      property string script: "UIMakeVideo_challengeEffect"
      property var badges: [["", "art/video_maker/challenge/gone"], ["피보챌린지", "art/video_maker/challenge/pibbo"]]
    }
  })");
  const auto mark = canvas->Child<UIMakeVideo_challengeEffect>("Mark");
  ASSERT_EQ(mark->a_challengeTexture.size(), 2u);
  EXPECT_FALSE(mark->a_challengeTexture[0].texture);
  EXPECT_EQ(mark->a_challengeTexture[1].s_key, "피보챌린지");
  EXPECT_TRUE(mark->a_challengeTexture[1].texture);
  EXPECT_TRUE(driver.Logged("art/video_maker/challenge/gone\" could not be loaded"));
}

// The second preview: the back camera with its flash's three modes, a tap that focuses where it lands (or is only
// logged when the camera refuses it), and the front camera, which has no flash.
TEST_F(CameraPictureTest, TheSecondPreviewSwitchesFlashFocusesAndTurnsToTheFront) {
  const auto preview = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDeviceCamera")
                           ->Child<UIMakeVideo_deviceCamera>("DeviceCamera");
  driver.Step(2);
  auto* back = dynamic_cast<ScriptedCameraTexture*>(preview->Preview());
  ASSERT_TRUE(back);
  EXPECT_EQ(back->DeviceName(), "back");
  using Flash = MakerCameraTexture::FlashMode;
  std::vector<Flash> modes;
  for (int press = 0; press < 3; ++press) {
    driver.Tap("btn_flash");
    modes.push_back(back->flash);
  }
  EXPECT_EQ(modes, std::vector<Flash>({Flash::Auto, Flash::On, Flash::Off}));

  const Rect picture = preview->img_cameraTexture->Object()->Require<RectTransform>()->ScreenRect();
  driver.TapAt({picture.x + picture.width * 0.25f, picture.y + picture.height * 0.75f});
  EXPECT_NEAR(back->focus.x, 0.25f, 0.02f);
  EXPECT_NEAR(back->focus.y, 0.75f, 0.02f);
  EXPECT_TRUE(driver.Sees("img_focusIcon"));
  driver.Wait(0.6);
  EXPECT_FALSE(driver.Sees("img_focusIcon"));
  // A camera that refuses the point leaves a log line, not an exception out of the tap.
  back->refusesFocus = true;
  driver.TapAt(picture.Center());
  EXPECT_TRUE(driver.Logged("FocusCamera exception :the lens is locked"));

  std::vector<TexturePtr> photos;
  preview->CapturePhoto({this, [&](TexturePtr photo) { photos.push_back(std::move(photo)); }});
  ASSERT_EQ(photos.size(), 1u);
  EXPECT_EQ(photos[0]->Width(), 320);

  driver.Tap("btn_switchCamera");
  EXPECT_EQ(preview->Preview()->DeviceName(), "front");
  driver.Tap("btn_flash");
  EXPECT_TRUE(driver.Logged("not flash suppport"));

  cameras->devices = {{"front", true}};
  preview->Object()->SetActive(false);
  preview->Object()->SetActive(true);
  driver.WaitForText("카메라를 사용할 수 없습니다 !");
}

// The picture is black and the focus mark stands where the template puts it until the first frame comes; then the
// picture turns white and the mark goes.
TEST_F(CameraPictureTest, TheSecondPreviewTurnsWhiteAndDropsItsFocusMarkWithTheFirstFrame) {
  const auto preview = SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDeviceCamera")
                           ->Child<UIMakeVideo_deviceCamera>("DeviceCamera");
  EXPECT_TRUE(preview->img_focusIcon->ActiveSelf());
  EXPECT_THAT(preview->img_cameraTexture->GetColor(), Near(Color::Black()));
  driver.WaitUntil([&] { return !preview->img_focusIcon->ActiveSelf(); });
  EXPECT_THAT(preview->img_cameraTexture->GetColor(), Near(Color::White()));
}

// Its shutter keeps the picture beside it, and its close button takes the whole preview away.
TEST_F(CameraPictureTest, TheSecondPreviewsShutterKeepsAPictureAndItsCloseButtonEndsIt) {
  SceneObject::Instantiate("Prefabs/UIMakeVideo/MakeVideoDeviceCamera");
  driver.Step(2);
  EXPECT_FALSE(driver.Sees("img_photo"));
  driver.Tap("btn_capture");
  ASSERT_TRUE(driver.Sees("img_photo"));
  const TexturePtr photo = driver.Find("img_photo")->GetComponent<RawImage>()->GetTexture();
  ASSERT_TRUE(photo);
  EXPECT_EQ(photo->Width(), 320);

  driver.Tap("btn_close");
  driver.WaitUntilGone("DeviceCamera");
  EXPECT_FALSE(driver.Sees("btn_capture"));
}

}  // namespace
}  // namespace Trovi
