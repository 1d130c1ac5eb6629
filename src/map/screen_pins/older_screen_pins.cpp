#include "map/screen_pins/older_screen_pins.h"

#include "core/effects/input_relays.h"
#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/random.h"
#include "engine/scene/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "map/collect/collect_page.h"
#include "net/tables/data_table_manager.h"
#include "platform/map/map_view.h"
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
  // The monster's own picture at its own size, its foot on the spot. A serial number with no row is an unchecked
  // table index: the template's picture stays.
  if (const auto* row = Row<MonsterDataTable>(monster.SerialNo)) {
    _pinImg->SetSprite(SpriteLoaderManager::GetSprite(kPinSheet, ".png", row->pin_name));
    _pinImg->SetNativeSize();
    const auto image = _pinImg->Object()->Require<RectTransform>();
    image->SetAnchoredPosition({0, image->Size().y * 0.5f});
  }
  const uint64_t chip = CHIP_COUNT[static_cast<size_t>(ChipFor(monster.LeafletPoint))];
  _chipImg->SetSprite(SpriteLoaderManager::GetSprite(kPinSheet, ".png", CHIP + std::to_string(chip)));
}

// Its own button skips the press guard that the other screen pins share.
void UIRandomMonsterPin::Awake() {
  UIMapPinBase::Awake();
  _anim = Object()->GetComponentInChildren<Animator>();
  if (const auto relay = Object()->GetComponentInChildren<UIEventReciever>()) {
    relay->Slot(UIEventReciever::EVENT_TYPE::CLICK) = {
        this, [this](UIEventReciever::EVENT_TYPE, const PointerEvent&, const std::string&) {
          monsterClickMsg()(Pos(), _idx);
        }};
  }
  StartRoutine(Animate());
}

void UIRandomMonsterPin::Init(const UIMapPinBaseParam& param) {
  UIMapPinBase::Init(param);
  _idx = dynamic_cast<const UIRandomMonsterPinParam&>(param).Idx;
  _anim->Play("RandomPin_Idle");
  _curState = ANIM_STATE::IDLE_STATE;
}

bool UIRandomMonsterPin::AnimatorIn(std::string_view fullPath) const {
  return "Base Layer." + _anim->CurrentState() == fullPath;
}

// Idle, now and then a turn on the animator, and idle again once it has come round.
Routine UIRandomMonsterPin::Animate() {
  for (;;) {
    switch (_curState) {
      case ANIM_STATE::IDLE_STATE:
        co_await Seconds(IDLE_TIME);
        if (Random::Value() < ROTATE_CHANCE) {
          _curState = ANIM_STATE::ROTATE_STATE;
          _anim->SetTrigger(RATATE_TRIGGER);
        }
        co_await NextFrame();
        break;
      case ANIM_STATE::ROTATE_STATE:
        if (AnimatorIn(ROTATE)) _curState = ANIM_STATE::IDLE_CHECK_STATE;
        co_await NextFrame();
        break;
      case ANIM_STATE::IDLE_CHECK_STATE:
        if (AnimatorIn(IDLE)) _curState = ANIM_STATE::IDLE_STATE;
        co_await NextFrame();
        break;
      case ANIM_STATE::MAX_STATE:
        co_await NextFrame();
        break;
    }
  }
}

// The template's picture stands in until the token's own has come, and again when its download fails.
void UITokenPin::Awake() {
  UIMapPinBase::Awake();
  _tokenImg = Child<RawImage>(TOKEN_IMG);
  _defaultTexture = Resources::LoadTexture(_tokenImg->Object()->Get("source").AsString());
  if (const auto relay = Object()->GetComponentInChildren<UIEventReciever>()) {
    _boxCollider = relay->Object()->GetComponent<RectTransform>();
  }
  _circleImg = Child<RectTransform>(CIRCLE_IMG);
}

void UITokenPin::Init(const UIMapPinBaseParam& param) {
  const auto& token = dynamic_cast<const UITokenPinParam&>(param);
  // A pin set up again lets go of its former picture, or that one's late arrival would replace the new one.
  if (const auto cache = SnapShotDownloadManager::Instance(); cache && !_url.empty()) {
    cache->Release(_url, {this, &UITokenPin::OnDownloadComplete});
  }
  _url = token.URL;
  const TexturePtr cached = SnapShotDownloadManager::OfScene()->Get(_url, {this, &UITokenPin::OnDownloadComplete});
  SetTexture(cached ? cached : _defaultTexture);
  _tokenData = token.TokenData;
  // -1 says the spot has no range; any other negative distance is no range either, and has no size to show.
  _circleImg->Object()->SetActive(_tokenData.distance >= 0);
  _radius = static_cast<float>(_tokenData.distance) * 0.001f;
  _collectPage = token.CollectPage;
  UIMapPinBase::Init(param);
}

// The circle spans the collection radius at the map's present scale.
void UITokenPin::UpdatePos() {
  UIMapPinBase::UpdatePos();
  if (_radius < 0) return;
  if (const Ref<platform::MapView> map = _collectPage ? _collectPage->MapView() : nullptr) {
    SizeRangeCircle(*_circleImg, *map, _radius);
  }
}

// The picture at its own size, its foot on the spot.
void UITokenPin::SetTexture(const TexturePtr& texture) {
  if (!texture) return;
  _tokenImg->SetTexture(texture);
  _tokenImg->SetNativeSize();
  const auto image = _tokenImg->Object()->Require<RectTransform>();
  const Vector2 size = image->Size();
  image->SetAnchoredPosition({0, size.y * 0.5f});
  if (!_boxCollider) return;
  _boxCollider->SetSize(size);
  // The touch area is the relay beside the picture, not a collider on it, so it is moved over the picture too.
  _boxCollider->SetAnchoredPosition({0, size.y * 0.5f});
}

void UITokenPin::OnDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  SetTexture(download.Texture ? download.Texture : _defaultTexture);
}

void UITokenPin::OnDestroy() {
  if (const auto cache = SnapShotDownloadManager::Instance())
    cache->Release(_url, {this, &UITokenPin::OnDownloadComplete});
}

}  // namespace Trovi
