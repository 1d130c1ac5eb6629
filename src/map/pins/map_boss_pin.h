/*
 * Declares the pin for one spot of a boss event. Init copies the event and boss records into the
 * pin, and the circle, the tap and the accessors then work from those copies. A tap asks the
 * server for the rankings, and the reply opens the start popup.
 */
#pragma once

#include "map/pins/map_pin_base.h"
#include "records/boss.h"

namespace Trovi {

// One spot of a boss event. It answers from any distance: the start popup does the checking.
class MapBossPin final : public MapPinBase {
 public:
  struct MapBossPinParam : MapPinBaseParam {
    API::GetBossEventListResponse::EventData EventData;
    API::GetBossEventListResponse::BossData BossData;
  };
  static MapBossPinParam& Param() { return PerRun<MapBossPinParam>(); }

  void Init(const MapPinBaseParam& param) override;
  void UpdatePos() override;
  PIN_TYPE Type() const override { return PIN_TYPE::BOSS_TYPE; }
  void MapPinClick() override;
  void PinEnable(bool enable) override;
  // Holds a value for this kind of pin, where the base answers with none.
  std::optional<uint64_t> EventIdx() const override { return _eventData.boss_evt_no; }

  const API::GetBossEventListResponse::EventData& EventData() const { return _eventData; }
  const API::GetBossEventListResponse::BossData& BossData() const { return _bossData; }
  Ref<SceneObject> CamTarget() const { return Child(CAEMRA_TARGET); }
  Ref<SceneObject> CamInitDummy() const { return Child(CAMERA_INIT_DUMMY); }

 private:
  void Awake() override;
  void CompleteGetBossEventRankList(const MapBossPinParam& tapped, const API::GetBossEventRankListResponse& response);

  API::GetBossEventListResponse::EventData _eventData;
  API::GetBossEventListResponse::BossData _bossData;
  Ref<SpriteRenderer> _circleImg;
  // Init sets it before calling the base Init, whose UpdatePos already scales the circle by it. A
  // boss_event_radius of 500 gives 0.5, drawn as a circle 1 km across.
  float _radius = 0;  // km
};

}  // namespace Trovi
