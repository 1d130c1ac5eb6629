#pragma once

#include <string>

#include "engine/base/callback.h"
#include "main/badges/red_dot_manager.h"

namespace Trovi {

// One shortcut of the home page: what it says, its icon of the home sheet, its red dot and what a tap does.
struct ShortCutData {
  using ClickCallBack = Action;

  RedDotManager::ReddotType ReddotType = RedDotManager::ReddotType::None;
  std::string Name;
  std::string Icon;
  ClickCallBack ClickMsg;
};

// The sheet that both shortcut cells take their icons from.
std::string ShortCutIconSheet();

}  // namespace Trovi
