#pragma once

#include <array>
#include <deque>
#include <map>
#include <set>
#include <variant>
#include <vector>

#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "map/pins/map_pin_base.h"
#include "map/pins/pin_board.h"
#include "map/popup/pin_filter.h"
#include "map/popup/ui_map_popup.h"
#include "net/images/snapshot_download_manager.h"
#include "records/app_config.h"
#include "records/hunt.h"
#include "records/map.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Trovi {

class MapCharacterPin;
class MapRequestDataController;
class UIEventDrawer;
class UIMapEventCell;

// The live map: the player, the pins made from the data controller's answers one at a time, the filters, the drawer of
// running store events and the buttons over the map.
class UIMapPopUp::NormalState final : public UIMapPopUp::MapStateBase {
 public:
  using PIN_TYPE = MapPinBase::PIN_TYPE;
  using TOGGLE_TYPE = PinFilter;
  enum class MOVE_TYPE { OWNER_FOLLOW_TYPE, POSTION_TYPE, MAX_TYPE };
  enum class EVENT_ANIM_TYPE { CLOSE_TYPE, OPEN_TYPE };

  static constexpr float MIN_ZOOM = 7;
  static constexpr float MAX_ZOOM = 20;
  static constexpr float DEFAULT_ZOOM = 16;
  static constexpr double PIN_CREATE_DELAY = PinBoard::PIN_CREATE_DELAY;
  static constexpr size_t kPinLists = PinBoard::kPinLists;

  static constexpr char TOGGLE_PREFIX[] = "_Toggle";
  static constexpr std::array<std::string_view, 4> _toggleNameArray{"Total", "Monster", "Token", "Event"};
  static constexpr char OPEN_EVENT_TITLE_TEXT[] = "진행 중인 이벤트▼ ({0})";
  static constexpr char CLOSE_EVENT_TITLE_TEXT[] = "진행 중인 이벤트▲ ({0})";
  static constexpr char RESPAWN_WARNING_MESSAGE[] =
      "몬스터 소환을\n다시 진행하고 있는 중입니다.\n재소환이 끝나면 이용 해주세요.";
  static constexpr char FIND_PATH_FORMAT[] = "{0}/maps/dir///@{1},{2}z/data=!4m5!4m4!1m1!4e2!1m0!3e0?hl=ko";

  using RandomMonsterData = PinBoard::RandomMonsterData;
  using ActiveTokenData = PinBoard::ActiveTokenData;
  using PinCreateData = PinBoard::PinCreateData;

  NormalState();
  ~NormalState() override;

  void Init(Ref<UIMapPopUp> mapPopUp) override;
  void OnPopupDestroy() override;
  void Enter() override;
  void OnPopupUpdate() override;

  Ref<Trovi::MapRequestDataController> MapRequestDataController() const { return _dataController; }

  // Moving the map.
  void SetMapPosition(double lng, double lat);
  void GPSClick();
  MOVE_TYPE MoveType() const { return _moveType; }
  Vector2 GetOwnerPos() const { return _pins.OwnerPos(); }

  // The pins, in the order they were made, and what still waits to become one.
  const std::vector<Ref<MapPinBase>>& Pins(PIN_TYPE pinType) const { return _pins.Pins(pinType); }
  const std::deque<PinCreateData>& Queue() const { return _pins.Queued(); }
  Ref<MapPinBase> AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param);
  // Gives every pin of the list back to the pool, and drops the queued entries of that kind.
  void ReleaseAllPinList(PIN_TYPE pinType);
  // The server will not start that monster's hunt: its pin goes, and only a pin of the kind that was tapped.
  void RemoveMonsterPin(PIN_TYPE pinType, int64_t idx);

  // Filters and the one-event view.
  void ChangePinToggle(TOGGLE_TYPE toggleType);
  void VisibleEventPin(uint64_t eventIdx, PIN_TYPE pinType);
  TOGGLE_TYPE CurFilterType() const { return _curFilterType; }

  // The drawer of store events.
  void RequestGetAllStoreDatas();
  void EventDropClick();
  void OnEventCellEnter(Ref<SceneObject> collider);
  void ChoiceEvent(uint64_t eventIdx, PIN_TYPE pinType);
  void ResetPinScale();
  EVENT_ANIM_TYPE CurEventAnimType() const { return _curEventAnimType; }

 private:
  using Pin = Ref<MapPinBase>;

  // The data controller's answers.
  void RequestRangeMapData();
  void CompleteRangeMapData(const API::GetRangeMapDataResponse& response);
  void RequestRandomMonster();
  void CompleteRandomMonster(const API::RenewalMonsterPositionResponse& response);
  void CompleteBuildRandomTokenMsg(std::vector<Vector2> tokenList);

  // The creation queue.
  void StartCreating();
  void CreatePin(const PinCreateData& entry);
  bool ShowsNewPin(const MapPinBase& pin) const;

  void InitBossPin();
  void CompleteBossEventListMsg() { InitBossPin(); }

  // The map and the player.
  void ChangeZoom();
  void MapUpdate() { UpdateCirclePosNScale(); }
  void ChangeMapPosition() { _moveType = MOVE_TYPE::POSTION_TYPE; }
  void OnLocationChangeGPS(Vector2 locationPos);
  void UpdatePositionOwnmarker(Vector2 pos);
  void UpdateCirclePosNScale();
  void Subscribe();

  // The controls over the map.
  void InitControls();
  void InitToggles();
  void CompleteGetAllStoreEventDatas(const API::GetAllStoreEventDatasResponse& response);
  void FillEventCell(UIMapEventCell& cell, const API::GetAllStoreEventDatasResponse::ListData& event, int index);
  void EventLogoDownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download);
  void ReleaseEventLogos();
  void ShowEventTitle();
  void FPPlusClick();
  void RegenClick();
  void ClickFindPath();
  void ChangeUserData();
  void UpdateReddotState();

  Ref<Trovi::MapRequestDataController> _dataController;
  PinBoard _pins;
  MOVE_TYPE _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
  Ref<MapCharacterPin> _ownerPin;
  API::GetRangeMapDataResponse mapRangeDataResponse;

  Ref<Text> _fpCount;
  Ref<Text> _betteryCount;
  Ref<Text> _regenTime;
  double _regenShownAt = -1;  // the ambient step that the countdown was last written at
  Ref<Text> _eventTitleText;
  Ref<SceneObject> _bossBtn;
  Ref<SceneObject> _bossReddotImg;
  Ref<SceneObject> _fixMonsterReddotImg;
  ListRows<API::GetAllStoreEventDatasResponse::ListData, UIMapEventCell> _eventRows;
  Ref<UIEventDrawer> _anim;
  std::array<Ref<Toggle>, static_cast<size_t>(TOGGLE_TYPE::MAX_TYPE)> _toggleArray;
  TOGGLE_TYPE _curFilterType = TOGGLE_TYPE::TOTAL_TYPE;

  std::map<std::string, TexturePtr> _eventLogoDic;
  std::set<std::string> _eventLogoAsked;  // every address given to the cache, arrived or not
  EVENT_ANIM_TYPE _curEventAnimType = EVENT_ANIM_TYPE::CLOSE_TYPE;
  uint64_t _choiceEventIdx = 0;
  PIN_TYPE _choicePinType = PIN_TYPE::MAX_TYPE;
  uint64_t _viewedEventIdx = 0;  // the event of the one-event view, which the drawer's choice leaves alone
  PIN_TYPE _viewedPinType = PIN_TYPE::MAX_TYPE;

  Subscription _events;     // for the popup's life
  Subscription _mapEvents;  // the map, the position and the boss events: joined on each entry, once
};

}  // namespace Trovi
