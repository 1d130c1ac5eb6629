#include <gmock/gmock.h>

#include "ar_hunt/billboard/ar_disp_user_info_ugui.h"
#include "ar_hunt/monsters/fly_leaflet_billboard.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

class ArBillboard : public AppTest {
 protected:
  void SetUp() override {
    billboard = SceneObject::Instantiate("object/ar/ARDispUserInfo")->Require<Quarno::ARDispUserInfoUGUI>();
    app->Step();
  }
  Vector2 Shown() const {
    const auto& texture = *billboard->Child<SpriteRenderer>("Sprite_Img")->GetSprite().GetTexture();
    return {static_cast<float>(texture.Width()), static_cast<float>(texture.Height())};
  }

  Ref<Quarno::ARDispUserInfoUGUI> billboard;
};

// A side beyond 251 pixels is squeezed to 251, the other kept below it; the tap box is a twelfth of the picture, and
// the picture is drawn at its own pixel sizes, a hundred to the unit, so a small one keeps its proportions.
TEST_F(ArBillboard, APictureIsKeptWithinItsLimitAndSizesItsTapBox) {
  struct Case {
    int width, height;
    Vector2 shown;
    Vector3 box;
    Vector2 drawn;
  };
  const Case cases[] = {
      {400, 300, {251, 251}, {20, 20, 0}, {2.51f, 2.51f}},
      {200, 150, {200, 150}, {16, 12, 0}, {2.f, 1.5f}},
      {251, 40, {251, 40}, {20, 3, 0}, {2.51f, 0.4f}},
  };
  const auto sprite = billboard->Child<SpriteRenderer>("Sprite_Img");
  for (const Case& each : cases) {
    SCOPED_TRACE(testing::Message() << each.width << "x" << each.height);
    const TexturePtr picture = Texture::Create(each.width, each.height);
    billboard->SetImg({.URL = "picture", .Texture = picture});
    EXPECT_EQ(Shown(), each.shown);
    EXPECT_EQ(billboard->GetImgTexture(), picture);
    EXPECT_EQ(billboard->Object()->GetComponent<BoxCollider>()->Size, each.box);
    EXPECT_NEAR(sprite->Size().x, each.drawn.x, 1e-4);
    EXPECT_NEAR(sprite->Size().y, each.drawn.y, 1e-4);
  }
}

// A picture that the cache holds already is up at once, before another frame; the tap box follows it.
TEST_F(ArBillboard, ACachedPictureIsShownAtOnce) {
  const TexturePtr picture = Texture::Create(120, 96);
  SnapShotDownloadManager::OfScene()->PullList()["https://pictures.test/leaflet.png"] = {picture, 0};
  billboard->LoadImg("https://pictures.test/leaflet.png");
  EXPECT_EQ(Shown(), (Vector2{120, 96}));
  EXPECT_EQ(billboard->GetImgTexture(), picture);
  EXPECT_EQ(billboard->Object()->GetComponent<BoxCollider>()->Size, (Vector3{10, 8, 0}));
}

// The play mark, hidden as the billboard starts, is put up by any picture but an event leaflet's, which leaves it as
// it is; only an event leaflet is drawn without the mask.
TEST_F(ArBillboard, OnlyAnEventLeafletGoesWithoutThePlayMarkAndTheMask) {
  const auto mark = billboard->Child("Video_Img");
  const auto picture = billboard->Child("Sprite_Img");
  EXPECT_FALSE(mark->ActiveSelf());
  billboard->IsEventLeaflet = true;
  billboard->SetImg({.URL = "picture", .Texture = Texture::Create(64, 64)});
  EXPECT_FALSE(mark->ActiveSelf());
  EXPECT_FALSE(picture->Get("round").AsBool());
  billboard->IsEventLeaflet = false;
  billboard->SetImg({.URL = "picture", .Texture = Texture::Create(64, 64)});
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_TRUE(picture->Get("round").AsBool());
  billboard->IsEventLeaflet = true;
  billboard->SetImg({.URL = "picture", .Texture = Texture::Create(64, 64)});
  EXPECT_TRUE(mark->ActiveSelf());
  EXPECT_FALSE(picture->Get("round").AsBool());
}

// The face is the figure's -z here; it follows the camera up and down as well as around, world up kept as up.
TEST_F(ArBillboard, AMonsterFacesTheCameraAboveAndBelowIt) {
  const Ref<SceneObject> camera = SceneObject::Create("ARCamera");
  const Ref<SceneObject> monster = SceneObject::Create("Monster");
  monster->SetPosition({0, 0, 10});
  monster->AddComponent<FlyLeafletBillboard>();
  for (const Vector3 at : {Vector3{0, 8, 0}, Vector3{0, -6, 4}, Vector3{3, 0, 0}}) {
    camera->SetPosition(at);
    app->Step();
    const Vector3 face = monster->Rotation() * (Vector3::Forward() * -1.f);
    EXPECT_LT(Angle(face, (at - monster->Position()).Normalized()), 0.5f) << at.y;
    EXPECT_NEAR((monster->Rotation() * Vector3::Right()).y, 0, 1e-4) << at.y;
  }
}

}  // namespace
}  // namespace Trovi
