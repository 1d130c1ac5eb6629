#pragma once

#include <array>
#include <cstdint>

#include "api/needs.h"
#include "core/singleton.h"

namespace Trovi {

// Keeps the five totals behind the member's VIP grade, raises the grade when all reach the next one, and celebrates.
class VipCheckManager final : public MonoDontDestroySingleton<VipCheckManager> {
 public:
  using GRADE_UP_TYPE = API::VipCounters::GRADE_UP_TYPE;
  static constexpr size_t MAX_TYPE = static_cast<size_t>(GRADE_UP_TYPE::MAX_TYPE);
  // In the order of GRADE_UP_TYPE.
  using Totals = std::array<uint32_t, MAX_TYPE>;

  static constexpr char EFFECT_DUMMY_OBJECT_NAME[] = "LevelUpEffect_Dummy";
  static constexpr char LEVEL_UP_EFFECT_NAME[] = "Effect/LevelUp01_1";
  static constexpr char TEXT_DUMMY[] = "Text_Dummy";
  static constexpr char QUAD[] = "Quad";

  static uint64_t Grade();
  static bool IsTopGrade(uint64_t grade);
  static Totals MemberTotals();
  // What the member's next grade asks for; all 0 when there is none.
  static Totals NextThresholds();

  // At every start of the main scene.
  void Init();
  // `value` is the server's total. The grade rises by one at most; without `effectPlay` the effect waits for Init.
  void SetGradeUpValue(GRADE_UP_TYPE gradeUpType, uint32_t value, bool effectPlay);
  void EffectPlay();

 private:
  bool _delayEffectPlay = false;
  Ref<SceneObject> _effectDummy;
};

}  // namespace Trovi
