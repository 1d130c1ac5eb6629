#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/base/callback.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine.h"
#include "engine/scene/texture.h"
#include "map/screen_pins/ui_map_pin_base.h"
#include "net/images/snapshot_download_manager.h"
#include "records/map.h"

namespace engine {
class Animator;
class RawImage;
}  // namespace engine

namespace Trovi {

class CollectPage;

// A monster on a map drawn among the 2D screens, with a chip that tells its reward. A tap is only announced.
class UIMonsterPin final : public UIMapPinBase {
 public:
  enum class CHIP_TYPE { CHIP_10000, CHIP_5000, CHIP_1000, CHIP_100, CHIP_10, MAX_TYPE };
  static constexpr std::array<uint64_t, 5> CHIP_COUNT{10000, 5000, 1000, 100, 10};
  static constexpr char CHIP[] = "chip_";
  static constexpr char CHIP_IMG[] = "Chip_Img";
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UIMonsterPin/UIMonsterPin";

  struct UIMonsterPinParam : UIMapPinBaseParam {
    uint64_t SerialNo = 0;  // key of MonsterDataTable
    int64_t Idx = 0;
    uint64_t LeafletPoint = 0;
  };
  static UIMonsterPinParam& Param() { return PerRun<UIMonsterPinParam>(); }
  // Raised with the pin's place and its monster's index.
  using MonsterClickCallBack = Event<void(Vector2, int64_t)>;
  static MonsterClickCallBack& monsterClickMsg() { return PerRun<MonsterClicks>(); }

  // The largest chip that the reward reaches; the smallest when it reaches none.
  static CHIP_TYPE ChipFor(uint64_t leafletPoint);

  void Init(const UIMapPinBaseParam& param) override;
  PIN_TYPE Type() const override { return PIN_TYPE::MONSTER_TYPE; }
  void OnDown() override { monsterClickMsg()(Pos(), _idx); }
  int64_t Idx() const { return _idx; }

 private:
  void Awake() override;

  // A run keeps one value of each type: the summoned monster's pin has an event of the same signature.
  struct MonsterClicks : MonsterClickCallBack {};

  int64_t _idx = 0;
  Ref<Image> _chipImg;
};

// A summoned monster's pin that now and then spins on the spot. A tap is only announced, without the press guard.
class UIRandomMonsterPin final : public UIMapPinBase {
 public:
  enum class ANIM_STATE { IDLE_STATE, ROTATE_STATE, IDLE_CHECK_STATE, MAX_STATE };
  static constexpr char IDLE[] = "Base Layer.RandomPin_Idle";
  static constexpr char ROTATE[] = "Base Layer.RandomPin_Rotate";
  static constexpr char RATATE_TRIGGER[] = "Rotate";
  static constexpr double IDLE_TIME = 0.8;
  static constexpr float ROTATE_CHANCE = 0.3f;
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UIRandomMonsterPin/UIRandomMonsterPin";

  struct UIRandomMonsterPinParam : UIMapPinBaseParam {
    int64_t Idx = 0;
  };
  static UIRandomMonsterPinParam& Param() { return PerRun<UIRandomMonsterPinParam>(); }
  using MonsterClickCallBack = Event<void(Vector2, int64_t)>;
  static MonsterClickCallBack& monsterClickMsg() { return PerRun<MonsterClicks>(); }

  void Init(const UIMapPinBaseParam& param) override;
  PIN_TYPE Type() const override { return PIN_TYPE::RANDOM_MONSTER_TYPE; }
  int64_t Idx() const { return _idx; }
  ANIM_STATE CurState() const { return _curState; }

 private:
  void Awake() override;
  Routine Animate();
  // The animator has one layer, the base one.
  bool AnimatorIn(std::string_view fullPath) const;

  struct MonsterClicks : MonsterClickCallBack {};

  int64_t _idx = 0;
  Ref<Animator> _anim;
  ANIM_STATE _curState = ANIM_STATE::MAX_STATE;
};

// A token spot among the 2D screens: the token's downloaded picture, and the circle within which it can be collected.
// A tap is only announced.
class UITokenPin final : public UIMapPinBase {
 public:
  using TokenData = API::GetRangeMapDataResponse::TokenData;
  static constexpr char CIRCLE_IMG[] = "Circle_Img";
  // Every picture of the template is a raw image, the circle and the shadow first, so the token's is named.
  static constexpr char TOKEN_IMG[] = "Token_Img";
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UITokenPin/UITokenPin";

  struct UITokenPinParam : UIMapPinBaseParam {
    std::string URL;  // the token's picture
    API::GetRangeMapDataResponse::TokenData TokenData;
    Ref<Trovi::CollectPage> CollectPage;  // whose map the pin stands on
  };
  static UITokenPinParam& Param() { return PerRun<UITokenPinParam>(); }
  using TokenClickCallBack = Event<void(Vector2, const TokenData&)>;
  static TokenClickCallBack& TokenClickMsg() { return PerRun<TokenClickCallBack>(); }

  void Init(const UIMapPinBaseParam& param) override;
  void UpdatePos() override;
  PIN_TYPE Type() const override { return PIN_TYPE::TOKEN_TYPE; }
  void OnDown() override { TokenClickMsg()(Pos(), _tokenData); }
  // Kilometres; negative when the spot has no range to show.
  float Radius() const { return _radius; }

 private:
  void Awake() override;
  void OnDestroy() override;
  void SetTexture(const TexturePtr& texture);
  void OnDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download);

  Ref<RawImage> _tokenImg;
  TexturePtr _defaultTexture;
  Ref<RectTransform> _boxCollider;  // the pin's tap area, as large as its picture
  Ref<RectTransform> _circleImg;
  std::string _url;
  TokenData _tokenData;
  Ref<CollectPage> _collectPage;
  float _radius = -1;
};

// An airdrop's pin among the 2D screens. A tap is only announced.
class UIRandomTokenPin final : public UIMapPinBase {
 public:
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UIRandomTokenPin/UIRandomTokenPin";
  static UIMapPinBaseParam& Param() { return PerRun<OwnParam>(); }
  using TokenClickCallBack = Event<void(Vector2)>;
  static TokenClickCallBack& TokenClickMsg() { return PerRun<TokenClicks>(); }

  PIN_TYPE Type() const override { return PIN_TYPE::RANDOM_TOKEN_TYPE; }
  void OnDown() override { TokenClickMsg()(Pos()); }

 private:
  // A run keeps one value of each type, and these types are shared.
  struct OwnParam : UIMapPinBaseParam {};
  struct TokenClicks : TokenClickCallBack {};
};

}  // namespace Trovi
