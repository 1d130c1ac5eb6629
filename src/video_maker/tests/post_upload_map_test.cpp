#include <gtest/gtest.h>

#include "video_maker/upload/upload_panel_map.h"

namespace Trovi {
namespace {

TEST(PostUploadMap, ADragCoastsByItsLastFramesMovement) {
  struct Case {
    float moved;
    float seconds;
  };
  // A still release coasts a little under the minimum; 100 pixels and beyond coast for the most.
  for (const Case& test : {Case{0, 0.5f - 1.0f / 9}, Case{10, 0.5f}, Case{55, 1}, Case{100, 1.5f}, Case{200, 1.5f}}) {
    EXPECT_NEAR(UploadPanelMap::CoastDuration(test.moved, 0.5f, 1.5f), test.seconds, 1e-5) << test.moved;
  }
  const GeoPoint now{127.001, 37.502};
  const GeoPoint before{127.000, 37.500};
  EXPECT_EQ(UploadPanelMap::CoastTarget(now, before, 0), now);  // nowhere without movement
  const GeoPoint flung = UploadPanelMap::CoastTarget(now, before, 50);
  EXPECT_NEAR(flung.lng, 127.001 + 0.001 * 20, 1e-9);
  EXPECT_NEAR(flung.lat, 37.502 + 0.002 * 20, 1e-9);
}

}  // namespace
}  // namespace Trovi
