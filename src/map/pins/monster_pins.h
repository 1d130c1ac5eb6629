#pragma once

#include "map/pins/map_pin_base.h"
#include "map/pins/pin_picture.h"
#include "records/map.h"

namespace Trovi {

class UIPopupBase;

namespace API {
struct GetRandomMonsterResponse;
struct StartMonsterHuntResponse;
}  // namespace API

// A monster that can be hunted: a tap checks batteries and range, and opens the pre-hunt popup.
class MapHuntPin : public MapPinBase {
 public:
  using ErrorMonsterCallBack = Callback<void(int64_t monsterIdx)>;

  static constexpr std::string_view TOO_FAR_WARNING_MESSAGE =
      "자신의 <color=#e20000>레이더 밖</color>에 있는 <color=#e20000>몬스터</color>는\n선택할 수 없습니다!\n\n "
      "<color=#888888><size=35>선택한 몬스터가 레이더 안에 있는지\n확인하신 후 다시 시도해주세요!</size></color>";

  int64_t Idx() const { return _idx; }
  void MapPinClick() final;
  void OnReleased() final;

  // The server will not start this monster's hunt.
  ErrorMonsterCallBack ErrorMonsterMsg;

 protected:
  static constexpr int kStandardCost = -1;

  // The monster as it was at the tap. By the time of the answer the pin may stand for another.
  struct Quarry {
    int64_t idx = 0;
    int batteries = kStandardCost;
  };

  virtual std::string_view TooFarMessage() const;
  virtual void RequestRandomMonster(Quarry quarry) = 0;
  // Fills in the player's position and sends a command that starts a hunt; its CompleteMsg is the caller's.
  template <class Command>
  void Send(Command& command, Quarry quarry);
  void ErrorGetRandomMonster(Quarry quarry);

  int64_t _idx = 0;
  uint64_t _serialNo = 0;  // the balancing row, or a boss row
  int _batteryValue = kStandardCost;

 private:
  Ref<UIPopupBase> _huntPopup;
};

// A store's monster, which always waits at the same place.
class MapStoreMonsterPin : public MapHuntPin {
 public:
  using StoreEvent = std::optional<API::GetRangeMapDataResponse::EventData>;

  struct StoreMonsterParam : MapPinBaseParam {
    uint64_t SerialNo = 0;  // key of MonsterDataTable
    uint64_t BalanceSerialNo = 0;
    int64_t Idx = 0;
    StoreEvent EventData;
  };

  void Init(const MapPinBaseParam& param) override;
  PIN_TYPE Type() const final { return PIN_TYPE::MONSTER_TYPE; }
  std::optional<uint64_t> EventIdx() const final;
  const StoreEvent& EventData() const { return _eventData; }

 private:
  void RequestRandomMonster(Quarry quarry) final;
  void CompleteGetRandomMonster(const API::GetRandomMonsterResponse& response, Quarry quarry);

  StoreEvent _eventData;
};

// A store's monster under the store's logo.
class MapEventMonsterPin final : public MapStoreMonsterPin {
 public:
  struct MapEventMonsterPinParam : StoreMonsterParam {
    std::string LogoURL;
  };
  static MapEventMonsterPinParam& Param() { return PerRun<MapEventMonsterPinParam>(); }

  static constexpr std::string_view TOO_FAR_WARNING_MESSAGE =
      "자신의 <color=#e20000>레이더 밖</color>에 있는 <color=#e20000>몬스터</color>는\n선택할 수 없습니다!\n\n"
      "<color=#888888><size=35>선택한 사물이 레이더 안에 있는지\n확인하신 후 다시 시도해주세요!</size></color>";

  void Init(const MapPinBaseParam& param) override;

 private:
  void Awake() override;
  std::string_view TooFarMessage() const override;

  PinPicture _logoImg;  // gives its logo back as it goes, as the other pins do: held, it would stay cached for the run
};

// A store's monster under its own picture.
class MapMonsterPin final : public MapStoreMonsterPin {
 public:
  struct MonsterPinParam : StoreMonsterParam {};
  static MonsterPinParam& Param() { return PerRun<MonsterPinParam>(); }

  void Init(const MapPinBaseParam& param) override;

 private:
  void Awake() override;

  Ref<SpriteRenderer> _pinSprite;
  Sprite _defaultSprite;
};

// One of the player's summoned monsters, with the points that it is worth.
class MapBeltMonsterPin final : public MapHuntPin {
 public:
  struct MapBeltMonsterPinParam : MapPinBaseParam {
    int64_t Idx = 0;  // the position in summon_random_monster, which is what the server takes; not its monster_idx
    uint64_t Serialno = 0;
    uint8_t Status = 0;
  };
  static MapBeltMonsterPinParam& Param() { return PerRun<MapBeltMonsterPinParam>(); }

  static constexpr std::string_view COIN_BACK_IMAGE = "CoinBackImage";

  void Init(const MapPinBaseParam& param) override;
  PIN_TYPE Type() const override { return PIN_TYPE::BELT_MONSTER_TYPE; }

 private:
  void Awake() override;
  void RequestRandomMonster(Quarry quarry) override;
  void CompleteGetRandomMonster(const API::StartMonsterHuntResponse& response, Quarry quarry);
  std::optional<uint32_t> ReadTable();

  Ref<SpriteRenderer> _pinRenderer;
  Ref<TextMesh> _textRenderer;
  Ref<SceneObject> _coinBack;
  Sprite _defaultSprite;
};

}  // namespace Trovi
