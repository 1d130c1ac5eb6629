/*
 * Fills a two-slot shortcut row by SetData and checks what each slot shows, what its button does
 * and how its badge follows the red dots. Rows are recycled, so the tests call SetData again on
 * the same cell: whatever the earlier filling set up, such as hidden children or a badge that
 * follows a type, must not carry over to the new one.
 */
#include <gtest/gtest.h>

#include "core/path_manager.h"
#include "engine/ui/button.h"
#include "main/badges/red_dot_manager.h"
#include "main/events/event_banner_manager.h"
#include "main/shortcuts/ui_short_cut_cell.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using ShortCutCell = AppTest;

Ref<UIShortCutCell> MakeCell() {
  return SceneObject::Instantiate(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIShortCutCell")
      ->Require<UIShortCutCell>();
}

TEST_F(ShortCutCell, AnEmptySlotShowsNothingAndDoesNothing) {
  const auto cell = MakeCell();
  int taps = 0;
  const ShortCutData shortcut{.Name = "설정", .Icon = "ico_setting", .ClickMsg = {this, [&] { ++taps; }}};
  // Slots are given as pointers, and a null stands for an empty one.
  const ShortCutData* const slots[] = {&shortcut, nullptr};
  cell->SetData(slots);

  const auto first = cell->Child("Slot_1");
  const auto second = cell->Child("Slot_2");
  EXPECT_TRUE(first->Child("Icon_Img")->ActiveSelf());
  EXPECT_FALSE(second->Child("Icon_Img")->ActiveSelf());
  EXPECT_FALSE(second->Child("Name_Text")->ActiveSelf());
  EXPECT_FALSE(second->Child(UIShortCutCell::REDDOT_IMG)->ActiveSelf());

  // The empty slot still has a button that can be clicked; the click just must not reach the
  // shortcut next to it.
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

// A badge lit as the row is filled shows at once and follows later changes; a slot emptied since stays without one.
TEST_F(ShortCutCell, ABadgeFollowsItsShortcutButNotASlotEmptiedSince) {
  SignIn();
  SceneObject::Create("EventBannerManager")->AddComponent<EventBannerManager>();
  const auto dots = SceneObject::Create("RedDotManager")->AddComponent<RedDotManager>();
  app->WaitForIdle();
  const auto cell = MakeCell();
  const auto badge = [&](const char* slot) {
    return cell->Child(slot)->Child(UIShortCutCell::REDDOT_IMG)->ActiveSelf();
  };
  const ShortCutData shop{.ReddotType = ReddotType::Shop, .Name = "상점", .Icon = "ico_event"};
  // Lit before SetData, so the badges can only be right if filling the row reads the present
  // state.
  dots->UpdateReddotState(ReddotType::Shop, ReddotState::Active);
  const ShortCutData* const both[] = {&shop, &shop};
  cell->SetData(both);
  EXPECT_TRUE(badge("Slot_1"));
  EXPECT_TRUE(badge("Slot_2"));
  // No SetData follows this change, so the badge has to hear of it from the manager.
  dots->UpdateReddotState(ReddotType::Shop, ReddotState::Inactive);
  EXPECT_FALSE(badge("Slot_1"));

  const ShortCutData* const one[] = {&shop, nullptr};
  cell->SetData(one);
  // Slot_2 followed Shop a moment ago; lighting Shop again shows that the emptied slot no longer
  // does.
  dots->UpdateReddotState(ReddotType::Shop, ReddotState::Active);
  EXPECT_TRUE(badge("Slot_1"));
  EXPECT_FALSE(badge("Slot_2"));
}

}  // namespace
}  // namespace Trovi
