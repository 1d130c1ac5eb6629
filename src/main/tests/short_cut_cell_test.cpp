#include <gtest/gtest.h>

#include "core/path_manager.h"
#include "engine/ui/button.h"
#include "main/shortcuts/ui_short_cut_cell.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using ShortCutCell = AppTest;

TEST_F(ShortCutCell, AnEmptySlotShowsNothingAndDoesNothing) {
  const auto cell = SceneObject::Instantiate(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIShortCutCell")
                        ->Require<UIShortCutCell>();
  int taps = 0;
  const ShortCutData shortcut{.Name = "설정", .Icon = "ico_setting", .ClickMsg = {this, [&] { ++taps; }}};
  const ShortCutData* const slots[] = {&shortcut, nullptr};
  cell->SetData(slots);

  const auto first = cell->Child("Slot_1");
  const auto second = cell->Child("Slot_2");
  EXPECT_TRUE(first->Child("Icon_Img")->ActiveSelf());
  EXPECT_FALSE(second->Child("Icon_Img")->ActiveSelf());
  EXPECT_FALSE(second->Child("Name_Text")->ActiveSelf());
  EXPECT_FALSE(second->Child(UIShortCutCell::REDDOT_IMG)->ActiveSelf());

  second->Require<Button>()->Click();
  EXPECT_EQ(taps, 0);
  first->Require<Button>()->Click();
  EXPECT_EQ(taps, 1);

  // A recycled row that is given two shortcuts shows the second slot again.
  const ShortCutData* const both[] = {&shortcut, &shortcut};
  cell->SetData(both);
  EXPECT_TRUE(second->Child("Icon_Img")->ActiveSelf());
  second->Require<Button>()->Click();
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace Trovi
