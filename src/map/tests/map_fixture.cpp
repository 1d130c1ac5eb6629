/*
 * Builds the scene the map tests share, starts location before the map is shown, and returns only
 * once a first position has come, so a test begins with the player already placed.
 */
#include "map/tests/map_fixture.h"

#include "platform/location.h"

namespace Trovi {

void MapFixture::SetUp() {
  SignIn();
  Use<Location>().Start();
  scene = app->Show(R"(import kit3d
    Group {
      Canvas { sortingOrder: -1; WorldView {} }
      Camera3D { objectName: "MapCamera"; nearClip: 10; farClip: 5000 }
      SlippyMap { objectName: "Map"; script: "BoxCollider" }
      Group { objectName: "MapPins"; script: "MapPinPullManager MapObjectClickManager" }
    })");
  // Looked up by the objectName given above, so the two must stay equal.
  map = scene->Child<MapView>("Map");
  app->WaitUntil([] { return Use<Location>().HasPosition(); });
}

void MapFixture::MoveTo(GeoPoint place) {
  phone.location->MoveTo(place);
  app->Step(2);
}

Ref<MapRequestDataController> MapFixture::AddController() {
  return SceneObject::Create("Controller", scene)->AddComponent<MapRequestDataController>();
}

}  // namespace Trovi
