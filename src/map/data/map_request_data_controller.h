#pragma once

#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/geo.h"
#include "platform/prelude.h"

namespace platform {
class MapView;
}

namespace Trovi {

namespace API {
struct GetRangeMapDataResponse;
struct RenewalMonsterPositionResponse;
}  // namespace API

// Fetches what stands on a map and keeps it fresh. It owns no pins: its owner makes them from the callbacks.
class MapRequestDataController final : public Component {
 public:
  static constexpr double REFRESH_MAP_RANGE_DATA_TIME = 300;  // scaled seconds after each answer
  static constexpr double REQUEST_LENGTH = 4.0;               // km
  static constexpr int RANDOM_COIN_LENGTH = 500;              // metres, the side of the airdrop grid
  static constexpr int RANDOM_COIN_BOX_CNT = 8;               // its cells on each side

  using RequestRangeMapDataCallBack = Action;
  using RequestRangeMapDataCompleteCallback = Callback<void(const API::GetRangeMapDataResponse&)>;
  using RequestRandomMonsterCallBack = Action;
  using RequestRandomMonsterCompleteCallback = Callback<void(const API::RenewalMonsterPositionResponse&)>;
  using CompleteBuildRandomTokenCallBack = Callback<void(std::vector<Vector2> tokenList)>;

  // The summoned monsters as last answered, kept across scenes; null when there are none. A hunt marks its monster's
  // `is_status` here.
  static API::RenewalMonsterPositionResponse* RenewalMonsterPositionResponse();
  // True while the monsters' regeneration is due.
  static bool IsRespawnMonsterRefresh();
  static std::string RespawnRemainTimeToString();

  // Starts all three kinds of data. Only the first call counts.
  void Init(Ref<MapView> map);
  void RequestMapRangeData();
  // Delivers the kept monsters while they are fresh, or else asks for them. `immediate` buys a respawn: `respawned`
  // runs if the server grants it, even after this controller has gone, and a refusal brings the old monsters back.
  void RequestRandomMonsterData(bool immediate, Action respawned = nullptr);
  // One position for each active airdrop, in the configuration's order, but no more than the grid has cells.
  void BuildRandomTokenData();

  // Each Request...Msg is raised just before a request is sent.
  RequestRangeMapDataCallBack RequestRangeMapDataMsg;
  RequestRangeMapDataCompleteCallback RequestRangeMapDataCompleteMsg;
  RequestRandomMonsterCallBack RequestRandomMonsterMsg;
  RequestRandomMonsterCompleteCallback RequestRandomMonsterCompleteMsg;
  CompleteBuildRandomTokenCallBack CompleteBuildRandomTokenMsg;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void UpdateMapMove();
  void OnLocationChangeGPS(Vector2 position);
  void RefreshIfFarFrom(GeoPoint place);
  void CompleteGetRangeMapData(const API::GetRangeMapDataResponse& response);
  Routine DelayMapRangeDataReqest(double time);

  void CompleteRenewalMonsterPosition(const API::RenewalMonsterPositionResponse& response);
  void RestoreMonsters();
  // What enabling and resuming share; `clearExpired` empties a cache whose time is up before asking again.
  void ResumeMonsterWait(bool clearExpired);
  void StartMonsterWait(double time);
  void StopMonsterWait();
  Routine CheckReqeustRenewalMonsterPosition(double time);
  static std::vector<int> AscendingCells();

  Ref<MapView> _map;
  double _lastLng = 0;  // the centre of the last range request
  double _lastLat = 0;
  RoutineHandle _delayMapRangeDataRequest;
  RoutineHandle _renewalMonsterPositionRequest;
  std::vector<int> _randomCoinIdxList = AscendingCells();  // every cell of the airdrop grid
  Subscription _events;
};

}  // namespace Trovi
