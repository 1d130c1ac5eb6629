#pragma once

#include <cstdint>

#include "main/tutorial/play_tutorial_manager.h"

namespace Trovi {

// The leaflet mall's part of the main tutorial: the category button, the coupon list's sub-category strip, the partner
// store's toggle, the first coupon's more button, and after the coupon's detail the list's back button.
namespace MallTutorial {

inline constexpr int CATEGORY_STEP = 8;
inline constexpr int STRIP_STEP = 9;
inline constexpr int PARTNER_STEP = 10;
inline constexpr int COUPON_STEP = 11;
inline constexpr int ENTRY_STEP = 14;
inline constexpr int DETAIL_CLOSE_STEP = 15;
inline constexpr int BACK_STEP = 16;

// The category whose button the tutorial lights, and the partner store among its sub-categories.
inline constexpr uint64_t CATEGORY = 7;
inline constexpr const char* PARTNER_STORE = "밥심";

// The canvas of the main tutorial's steps, and how many steps it numbers.
inline constexpr const char* CANVAS = "MainSceneTutorialCanvas";
inline constexpr int STEP_COUNT = 17;

// The scene's tutorial manager while the member has not finished the main tutorial; null otherwise.
Ref<PlayTutorialManager> Running();

}  // namespace MallTutorial
}  // namespace Trovi
