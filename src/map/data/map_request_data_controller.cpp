#include "map/data/map_request_data_controller.h"

#include <cmath>
#include <numeric>
#include <optional>

#include "api/hunt.h"
#include "api/map.h"
#include "core/config/global_config.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/scene/time.h"
#include "net/command/web_net_manager.h"
#include "platform/location.h"
#include "platform/map/map_view.h"
#include "records/app_config.h"

namespace Trovi {
namespace {

constexpr char kRefreshingText[] = "갱신중...";
constexpr int kCellCount =
    MapRequestDataController::RANDOM_COIN_BOX_CNT * MapRequestDataController::RANDOM_COIN_BOX_CNT;
constexpr int kCellMetres =
    MapRequestDataController::RANDOM_COIN_LENGTH / MapRequestDataController::RANDOM_COIN_BOX_CNT;
constexpr int kHalfSide = MapRequestDataController::RANDOM_COIN_BOX_CNT / 2;

// The summoned monsters are the player's, not the screen's: every controller of the run shares one answer.
struct MonsterCache {
  std::optional<API::RenewalMonsterPositionResponse> _renewalMonsterPositionResponse;
  float _renewalMonsterPositionResponseTime = -1;  // unscaled seconds at its arrival
};

MonsterCache& Cache() { return PerRun<MonsterCache>(); }
std::optional<API::RenewalMonsterPositionResponse>& Answer() { return Cache()._renewalMonsterPositionResponse; }
float& AnswerTime() { return Cache()._renewalMonsterPositionResponseTime; }

float Now() { return static_cast<float>(Time::UnscaledNow()); }

void ClearCache() {
  Answer().reset();
  AnswerTime() = -1;
}

bool HasCache() { return Answer() && AnswerTime() >= 0; }

float Elapsed() { return Now() - AnswerTime(); }

bool IsFresh() {
  return Answer() && AnswerTime() > 0 && Elapsed() < static_cast<float>(Answer()->remainder_regen_time);
}

double TimeLeft() { return static_cast<double>(Answer()->remainder_regen_time) - Elapsed(); }

Vector2 GpsPosition() { return Use<Location>().Position(); }

// The middle of a cell, in metres from the player: north for the row, east for the column.
int NorthOffset(int row) { return (kHalfSide - 1 - row) * kCellMetres + kCellMetres / 2; }
int EastOffset(int column) { return (column - kHalfSide) * kCellMetres + kCellMetres / 2; }

}  // namespace

API::RenewalMonsterPositionResponse* MapRequestDataController::RenewalMonsterPositionResponse() {
  return Answer() ? &*Answer() : nullptr;
}

bool MapRequestDataController::IsRespawnMonsterRefresh() {
  return !HasCache() || Elapsed() >= static_cast<float>(Answer()->remainder_regen_time);
}

std::string MapRequestDataController::RespawnRemainTimeToString() {
  if (IsRespawnMonsterRefresh()) return kRefreshingText;
  const int64_t left = static_cast<int64_t>(Answer()->remainder_regen_time) - static_cast<int64_t>(Elapsed());
  // Minutes past the hour alone would show a wait of two hours and five minutes as 05:00; any wait of an hour or more
  // shows as a full hour.
  if (left >= 3600) return "60:00";
  return Format("{0:D2}:{1:D2}", left / 60, left % 60);
}

void MapRequestDataController::Init(Ref<MapView> map) {
  if (_map) return;
  _map = map;
  _events.Add(_map->OnMapUpdated, this, &MapRequestDataController::UpdateMapMove);
  _events.Add(Use<Location>().OnLocationChanged, this, &MapRequestDataController::OnLocationChangeGPS);
  RequestMapRangeData();
  RequestRandomMonsterData(false);
  BuildRandomTokenData();
}

void MapRequestDataController::OnEnable() { ResumeMonsterWait(true); }
void MapRequestDataController::OnDisable() { StopMonsterWait(); }

void MapRequestDataController::OnApplicationPause(bool paused) {
  if (paused) return StopMonsterWait();
  ResumeMonsterWait(false);
}

// Only this controller's own reply callbacks go: emptying them would also drop the charge that a granted respawn
// still owes the player, and the reply another controller is waiting for.
void MapRequestDataController::OnDestroy() {
  GetApi<API::GetRangeMapData>().CompleteMsg.Remove({this, &MapRequestDataController::CompleteGetRangeMapData});
  GetApi<API::RenewalMonsterPosition>().CompleteMsg.Remove(
      {this, &MapRequestDataController::CompleteRenewalMonsterPosition});
}

// Range data.

void MapRequestDataController::RequestMapRangeData() {
  _delayMapRangeDataRequest.Stop();
  RequestRangeMapDataMsg();
  const GeoPoint center = _map->Center();
  _lastLng = center.lng;
  _lastLat = center.lat;
  auto& api = GetApi<API::GetRangeMapData>();
  api.RequestData().centerLng = ToString(center.lng);
  api.RequestData().centerLat = ToString(center.lat);
  api.CompleteMsg = {this, &MapRequestDataController::CompleteGetRangeMapData};
  api.Request();
}

void MapRequestDataController::CompleteGetRangeMapData(const API::GetRangeMapDataResponse& response) {
  RequestRangeMapDataCompleteMsg(response);
  _delayMapRangeDataRequest.Stop();
  _delayMapRangeDataRequest = StartRoutine(DelayMapRangeDataReqest(REFRESH_MAP_RANGE_DATA_TIME));
}

Routine MapRequestDataController::DelayMapRangeDataReqest(double time) {
  co_await Seconds(time);
  RequestMapRangeData();
}

void MapRequestDataController::UpdateMapMove() { RefreshIfFarFrom(_map->Center()); }

void MapRequestDataController::OnLocationChangeGPS(Vector2 position) { RefreshIfFarFrom(GeoPoint(position)); }

void MapRequestDataController::RefreshIfFarFrom(GeoPoint place) {
  const Geo::AxisDistances axes = Geo::AxisDistance({_lastLng, _lastLat}, place);
  const double distance = std::sqrt(axes.eastWest * axes.eastWest + axes.northSouth * axes.northSouth);
  if (distance >= REQUEST_LENGTH) RequestMapRangeData();
}

// Summoned monsters.

void MapRequestDataController::RequestRandomMonsterData(bool immediate, Action respawned) {
  if (!immediate && IsFresh()) {
    RequestRandomMonsterCompleteMsg(*Answer());
    StartMonsterWait(TimeLeft());
    return;
  }
  RequestRandomMonsterMsg();
  const Vector2 position = GpsPosition();
  StopMonsterWait();
  auto& api = GetApi<API::RenewalMonsterPosition>();
  api.RequestData().user_lng = ToString(position.x);
  api.RequestData().user_lat = ToString(position.y);
  api.RequestData().type = immediate ? 1 : 0;
  api.CompleteMsg = {this, &MapRequestDataController::CompleteRenewalMonsterPosition};
  // Charging when the player confirms would also charge a respawn that the server refuses; the charge waits for the
  // grant, which may come after this controller has gone.
  if (immediate && respawned) {
    api.CompleteMsg.Add(
        Callback<void(const API::RenewalMonsterPositionResponse&)>::Unowned([respawned] { respawned(); }));
  }
  // The request message has taken the summoned monsters' pins away: without this a refused respawn would leave the map
  // without the monsters that the player still has until the next regeneration.
  api.Request(immediate ? Action(this, &MapRequestDataController::RestoreMonsters) : nullptr);
}

void MapRequestDataController::CompleteRenewalMonsterPosition(const API::RenewalMonsterPositionResponse& response) {
  Answer() = response;
  AnswerTime() = Now();
  RequestRandomMonsterCompleteMsg(*Answer());
  StartMonsterWait(response.remainder_regen_time);
}

void MapRequestDataController::RestoreMonsters() {
  if (IsFresh()) RequestRandomMonsterData(false);
}

void MapRequestDataController::ResumeMonsterWait(bool clearExpired) {
  if (!HasCache()) return;
  if (IsFresh()) return StartMonsterWait(TimeLeft());
  if (clearExpired) ClearCache();
  RequestRandomMonsterData(false);
}

void MapRequestDataController::StartMonsterWait(double time) {
  StopMonsterWait();
  _renewalMonsterPositionRequest = StartRoutine(CheckReqeustRenewalMonsterPosition(time));
}

void MapRequestDataController::StopMonsterWait() { std::exchange(_renewalMonsterPositionRequest, {}).Stop(); }

Routine MapRequestDataController::CheckReqeustRenewalMonsterPosition(double time) {
  co_await RealSeconds(time);
  _renewalMonsterPositionRequest = {};
  ClearCache();
  RequestRandomMonsterData(false);
}

// Airdrops.

std::vector<int> MapRequestDataController::AscendingCells() {
  std::vector<int> cells(kCellCount);
  std::iota(cells.begin(), cells.end(), 0);
  return cells;
}

void MapRequestDataController::BuildRandomTokenData() {
  Log::Info("BuildRandomTokenData");
  const GeoPoint player(GpsPosition());
  std::vector<int> candidates = _randomCoinIdxList;

  const Ref<GlobalConfig> config = GlobalConfig::GetInstance();
  int active = 0;
  // The configuration is null until its reply has come; reading it then would crash.
  if (config->Config) {
    for (const auto& airdrop : config->Config->airdropData) active += airdrop.status == 1 ? 1 : 0;
  }
  // Drawing past the last free cell would read an empty list: the airdrops beyond 64 get no position.
  if (active > kCellCount) {
    Log::Warning(Format("{0} airdrops are active, but only the first {1} have room", active, kCellCount));
  }

  std::vector<Vector2> tokenList;
  for (int drawn = 0; drawn < active && !candidates.empty(); ++drawn) {
    const int k = Random::Range(0, static_cast<int>(candidates.size()));
    const int cell = candidates[static_cast<size_t>(k)];
    candidates.erase(candidates.begin() + k);
    const int north = NorthOffset(cell % RANDOM_COIN_BOX_CNT);
    const int east = EastOffset(cell / RANDOM_COIN_BOX_CNT);
    const double lat = Geo::Destination(player, std::abs(north) / 1000.0, north >= 0 ? 360 : 180).lat;
    const double lng = Geo::Destination(player, std::abs(east) / 1000.0, east >= 0 ? 90 : 270).lng;
    tokenList.push_back({static_cast<float>(lng), static_cast<float>(lat)});
  }
  CompleteBuildRandomTokenMsg(tokenList);
}

}  // namespace Trovi
