#include "map/screen_pins/older_screen_pins.h"

#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/battle_tables.h"

namespace Trovi {
namespace {

const std::string kPinSheet = PathManager::UI_ATLAS_PATH + "UIMonsterPin/UIMonsterPin";

}  // namespace

UIMonsterPin::CHIP_TYPE UIMonsterPin::ChipFor(uint64_t leafletPoint) {
  for (size_t i = 0; i < CHIP_COUNT.size(); ++i) {
    if (CHIP_COUNT[i] <= leafletPoint) return static_cast<CHIP_TYPE>(i);
  }
  return CHIP_TYPE::CHIP_10;
}

void UIMonsterPin::Awake() {
  UIMapPinBase::Awake();
  _chipImg = Child<Image>(CHIP_IMG);
}

void UIMonsterPin::Init(const UIMapPinBaseParam& param) {
  UIMapPinBase::Init(param);
  const auto& monster = dynamic_cast<const UIMonsterPinParam&>(param);
  _idx = monster.Idx;
  if (const auto* row = Row<MonsterDataTable>(monster.SerialNo)) {
    _pinImg->SetSprite(SpriteLoaderManager::GetSprite(kPinSheet, ".png", row->pin_name));
  }
  const uint64_t chip = CHIP_COUNT[static_cast<size_t>(ChipFor(monster.LeafletPoint))];
  _chipImg->SetSprite(SpriteLoaderManager::GetSprite(kPinSheet, ".png", CHIP + std::to_string(chip)));
}

// Its own button skips the press guard that the other screen pins share.
void UIRandomMonsterPin::Awake() {
  UIMapPinBase::Awake();
  if (const auto button = Object()->GetComponentInChildren<Button>()) {
    button->OnClick.Clear();
    button->OnClick.Add(this, [this] { monsterClickMsg()(Pos(), _idx); });
  }
  StartRoutine(Animate());
}

void UIRandomMonsterPin::Init(const UIMapPinBaseParam& param) {
  UIMapPinBase::Init(param);
  _idx = dynamic_cast<const UIRandomMonsterPinParam&>(param).Idx;
  _curState = ANIM_STATE::IDLE_STATE;
}

// Idle, now and then a turn of the picture, and idle again once it has come round.
Routine UIRandomMonsterPin::Animate() {
  for (;;) {
    switch (_curState) {
      case ANIM_STATE::IDLE_STATE:
        co_await Seconds(IDLE_TIME);
        if (Random::Value() < ROTATE_CHANCE) _curState = ANIM_STATE::ROTATE_STATE;
        co_await NextFrame();
        break;
      case ANIM_STATE::ROTATE_STATE:
        for (double turned = 0; turned < ROTATE_TIME; turned += Time::Delta()) {
          _pinImg->Object()->SetLocalRotation(
              Quaternion::Euler({0, static_cast<float>(360 * turned / ROTATE_TIME), 0}));
          co_await NextFrame();
        }
        _pinImg->Object()->SetLocalRotation(Quaternion::Euler({0, 0, 0}));
        _curState = ANIM_STATE::IDLE_CHECK_STATE;
        break;
      case ANIM_STATE::IDLE_CHECK_STATE:
        _curState = ANIM_STATE::IDLE_STATE;
        break;
      case ANIM_STATE::MAX_STATE:
        co_await NextFrame();
        break;
    }
  }
}

}  // namespace Trovi
