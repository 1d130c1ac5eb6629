#include <fstream>

#include "engine/base/per_run.h"
#include "engine/scene/resources.h"
#include "engine/scene/screen.h"
#include "engine/ui/raw_image.h"
#include "journeys/hunt_steps.h"
#include "platform/desktop/media_file_camera.h"
#include "support/app/app_test.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using STATE = ARViewGameManager::STATE;

constexpr int kClipWidth = 540;
constexpr int kClipHeight = 720;
constexpr int kClipFrames = 50;

// The drawn street at dusk, walked past from left to right: a motion JPEG stream, one picture after another, which
// plays at 25 pictures a second.
std::string WriteEveningStreet(const platform::TempFolder& folder) {
  const TexturePtr street = Resources::LoadTexture("art/scenes/street_panorama", 0.5f);
  const std::string path = folder / "evening-street.mjpeg";
  std::ofstream clip(path, std::ios::binary);
  for (int frame = 0; frame < kClipFrames; ++frame) {
    const TexturePtr picture = Texture::Create(kClipWidth, kClipHeight);
    const int left = 200 + frame * 4;
    for (int y = 0; y < kClipHeight; ++y) {
      for (int x = 0; x < kClipWidth; ++x) {
        const Color day = street->GetPixel(left + x, y);
        const float dusk = 0.55f + 0.35f * static_cast<float>(y) / kClipHeight;
        picture->SetPixel(x, y, Color(day.r * 1.05f, day.g * dusk, day.b * (dusk - 0.1f)));
      }
    }
    const Bytes jpeg = picture->EncodeJpeg(85);
    clip.write(reinterpret_cast<const char*>(jpeg.data()), static_cast<std::streamsize>(jpeg.size()));
  }
  return path;
}

// A hunt over a video file in place of the camera, as `--camera FILE` plays it.
class CameraHunt : public AppTest {
 protected:
  static Ref<RawImage> LiveFrame() { return Under<RawImage>("BackgroundPlane", "LiveFrame_RawImg"); }
  static Ref<RawImage> BattlePicture() { return Under<RawImage>("BackgroundCanvas", "GameBG_RawImg"); }
  template <class T>
  static Ref<T> Under(const char* parent, const char* name) {
    return Util::GetChildObject<T>(SceneObject::FindAnywhere(parent), name);
  }

  platform::TempFolder folder;
};

TEST_F(CameraHunt, TheVideoShowsBehindTheMonsterWhileTheDragTurnsTheWorld) {
  const auto camera = std::make_shared<platform::MediaFileCamera>(WriteEveningStreet(folder));
  StartAtHome();
  Provide<platform::ArCamera>(camera);
  HuntSteps::OnTheMap onMap(*app, phone);
  onMap.OpenFromHome();
  const Ref<ARViewGameManager> game = onMap.StartHunt(onMap.WalkToNearest(MapPinBase::PIN_TYPE::BELT_MONSTER_TYPE));

  // The file's pictures fill the screen behind the monster, in place of the drawn street.
  app->WaitUntil([&] { return LiveFrame()->Object()->ActiveInHierarchy() && LiveFrame()->GetTexture(); });
  const TexturePtr shown = LiveFrame()->GetTexture();
  EXPECT_EQ(shown, camera->Frame());
  EXPECT_EQ(shown->Width(), kClipWidth);
  EXPECT_EQ(shown->Height(), kClipHeight);
  app->Wait(0.5);
  app->Shot("camera-file-search");

  // The file rests while the app is away, and plays again when it is back.
  int starts = 0;
  camera->OnStarted.Add(this, [&] { ++starts; });
  app->Pause(1);
  EXPECT_EQ(starts, 1);
  EXPECT_TRUE(camera->IsStarted());
  app->WaitUntil([&] { return LiveFrame()->Object()->ActiveInHierarchy() && camera->Frame(); });

  // The right button's drag turns the camera by the gyroscope, and the monster keeps its place in the world.
  const Ref<SceneObject> arCamera = game->ArCamera->Object();
  const Vector3 monster = game->MonsterObject->Object()->Position();
  const float yaw = arCamera->Rotation().EulerAngles().y;
  const Vector2 middle = Screen::Size() * 0.5f;
  app->Drag(middle, middle + Vector2(-Screen::Size().y / 6, 0), 10, Input::Button::Secondary);
  app->Wait(0.2);
  EXPECT_NEAR(Repeat(arCamera->Rotation().EulerAngles().y - yaw, 360), 30, 1);
  EXPECT_EQ(game->MonsterObject->Object()->Position(), monster);
  EXPECT_TRUE(LiveFrame()->Object()->ActiveInHierarchy());
  app->Shot("camera-file-turned");

  // The battle freezes the file's picture as it was at the tap, without the search's panel or the monster.
  HuntSteps::TurnAndTap(*app, game);
  EXPECT_TRUE(BattlePicture()->Object()->ActiveInHierarchy());
  const TexturePtr frozen = BattlePicture()->GetTexture();
  ASSERT_TRUE(frozen);
  EXPECT_NE(frozen, camera->Frame());
  EXPECT_EQ(frozen->Width(), kClipWidth);
  HuntSteps::WaitOutTheCountdown(*app);
  app->Shot("camera-file-battle");
}

}  // namespace
}  // namespace Trovi
