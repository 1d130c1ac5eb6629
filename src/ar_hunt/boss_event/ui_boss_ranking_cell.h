#pragma once

#include <array>
#include <string>

#include "core/ui_base.h"
#include "engine/scene/resources.h"
#include "records/boss.h"

namespace Trovi {

// A ranking row: rank (or a medal), nickname, id and score; the player's own row is marked.
class UIBossRankingCell final : public UIBase {
 public:
  static constexpr char CELL_PATH[] = "UIBossRankingCell/UIBossRankingCell";

  void SetData(const API::GetBossEventRankListResponse::RankData& rankData, bool myRanking);
  // "{0:#,###}": nothing for zero.
  static std::string ScoreText(uint64_t score);
  // Another member's login id keeps its first three characters before the "@"; the player's own stays whole.
  static std::string IdText(const std::string& mbId, const std::string& myId);

 private:
  void Awake() override;
  void SetRankingImg();

  std::array<Sprite, 3> _rankImgArray;
  API::GetBossEventRankListResponse::RankData _rankData;
  bool _myRanking = false;
};

}  // namespace Trovi
