#include <gtest/gtest.h>

#include "map/screen_pins/older_screen_pins.h"

namespace Trovi {
namespace {

using CHIP = UIMonsterPin::CHIP_TYPE;

// The largest chip that the reward reaches, and the smallest below every one.
TEST(ScreenPins, AMonstersChipIsTheLargestItsRewardReaches) {
  const std::pair<uint64_t, CHIP> cases[] = {
      {25000, CHIP::CHIP_10000}, {10000, CHIP::CHIP_10000}, {9999, CHIP::CHIP_5000}, {5000, CHIP::CHIP_5000},
      {1000, CHIP::CHIP_1000},   {999, CHIP::CHIP_100},     {100, CHIP::CHIP_100},   {10, CHIP::CHIP_10},
      {9, CHIP::CHIP_10},        {0, CHIP::CHIP_10},
  };
  for (const auto& [points, chip] : cases) EXPECT_EQ(UIMonsterPin::ChipFor(points), chip) << points;
}

}  // namespace
}  // namespace Trovi
