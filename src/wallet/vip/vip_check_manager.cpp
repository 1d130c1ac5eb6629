#include "wallet/vip/vip_check_manager.h"

#include <algorithm>
#include <functional>

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/grade_tables.h"

namespace Trovi {
namespace {

constexpr double kLevelUpSeconds = 4;
constexpr double kLevelUpFadeSeconds = 0.4;

API::VipInfoData& MemberVipInfo() { return PlayerInfo::GetInstnace()->MyInfo().vip_info; }

// The member's record and a grade's row name their five counters alike.
template <class Record>
constexpr std::array kVipCounters{&Record::monster_hunting, &Record::coin_mining, &Record::battery_buy,
                                  &Record::basketball_play, &Record::givea_heart};

template <class Record>
VipCheckManager::Totals TotalsOf(const Record& record) {
  VipCheckManager::Totals totals{};
  std::ranges::transform(kVipCounters<Record>, totals.begin(), [&](auto counter) { return record.*counter; });
  return totals;
}

const VipDataTable* NextGrade() {
  const uint64_t grade = VipCheckManager::Grade();
  return VipCheckManager::IsTopGrade(grade) ? nullptr : Row<VipDataTable>(grade + 1);
}

}  // namespace

uint64_t VipCheckManager::Grade() { return MemberVipInfo().vip_serialno; }

// At or above the row count: a grade the server holds beyond the rows downloaded would otherwise promise a level-up
// to a grade that no row describes.
bool VipCheckManager::IsTopGrade(uint64_t grade) { return grade >= Rows<VipDataTable>().size(); }

VipCheckManager::Totals VipCheckManager::MemberTotals() { return TotalsOf(MemberVipInfo()); }

VipCheckManager::Totals VipCheckManager::NextThresholds() {
  const auto* next = NextGrade();
  return next ? TotalsOf(*next) : Totals{};
}

void VipCheckManager::Init() {
  _effectDummy = SceneObject::FindAnywhere(EFFECT_DUMMY_OBJECT_NAME);
  if (std::exchange(_delayEffectPlay, false)) EffectPlay();
}

void VipCheckManager::SetGradeUpValue(GRADE_UP_TYPE gradeUpType, uint32_t value, bool effectPlay) {
  const auto counter = static_cast<size_t>(gradeUpType);
  if (counter < MAX_TYPE) MemberVipInfo().*kVipCounters<API::VipInfoData>[counter] = value;
  if (!NextGrade() || !std::ranges::equal(MemberTotals(), NextThresholds(), std::greater_equal())) return;

  ++MemberVipInfo().vip_serialno;
  PlayerInfo::GetInstnace()->ChangeValueCallBack();
  _delayEffectPlay = !effectPlay;
  if (effectPlay) EffectPlay();
}

void VipCheckManager::EffectPlay() {
  if (!_effectDummy) return;
  // The main scene keeps no effect pool, which lives with the AR scenes: through it the effect would never show.
  // It is made here instead, under its anchor, and fades out by itself.
  // A second grade-up in one stay replaces the first effect, whose number would otherwise show through the new one.
  _effectDummy->DestroyChildren();
  const auto effect = SceneObject::Instantiate(PathManager::WithLowerCaseFolder(LEVEL_UP_EFFECT_NAME), _effectDummy);
  if (!effect) return;

  const auto* grade = Row<VipDataTable>(Grade());
  effect->Child<Text>(TEXT_DUMMY)->SetText(std::to_string(Grade()));
  effect->Child<Text>(QUAD)->SetText(grade ? grade->benefit_description : "");
  effect->Set("grade", Grade());
  Tween::Fade(effect, 0, kLevelUpFadeSeconds).SetDelay(kLevelUpSeconds).OnComplete({effect, &SceneObject::Destroy});
}

}  // namespace Trovi
