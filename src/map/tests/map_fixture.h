#pragma once

#include "map/data/map_request_data_controller.h"
#include "platform/map/map_view.h"
#include "platform/permissions.h"
#include "support/app/app_test.h"

namespace Trovi {

// A phone whose permission dialog the test answers.
class ScriptedPermissions final : public Permissions {
 public:
  bool IsGranted(std::string_view) const override { return granted; }
  void Request(std::string_view, Answered answer) override {
    answered = answer;
    ++asked;
  }
  bool OpenSettings() override { return true; }

  bool granted = true;
  int asked = 0;
  Answered answered;
};

// A signed-in member on a map at Seoul City Hall, with the scene's pin pool and tap detector.
class MapFixture : public AppTest {
 protected:
  void SetUp() override;

  // The player's position is reported in the next frame.
  void MoveTo(GeoPoint place);
  // A controller of its own object, which the test may destroy or hide.
  Ref<MapRequestDataController> AddController();

  Ref<SceneObject> scene;
  Ref<MapView> map;
};

}  // namespace Trovi
