#pragma once

#include "ar_hunt/game/hunt_results.h"

namespace Trovi {

// Opens the result popups for the hunt's game.
class ResultPopups final : public HuntResultPopups {
 public:
  void ShowHuntResult(const HuntResultParam& param) override;
  void ShowBossResult(const BossResultParam& param) override;
};

}  // namespace Trovi
