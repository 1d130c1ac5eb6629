#pragma once

#include <array>
#include <optional>
#include <string>

#include "api/boss.h"
#include "api/map.h"
#include "engine/base/callback.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "map/collect/collect_page.h"
#include "map/pins/pin_board.h"
#include "net/command/call.h"
#include "records/boss.h"

namespace engine {
class Image;
}

namespace Trovi {

class MapCameraMoveCtrl;
class MapCharacterPin;
class MapRequestDataController;

namespace API {
struct GetEventStatusResponse;
struct GetBonusLPResponse;
struct GetTokenRemainderResponse;
}  // namespace API

// The collect page's live map: the player's pin that the map follows, the pins of the data controller's answers made
// one at a time, hidden until the first tutorials are done, the boss pins of a running boss event, the 3D and 2D views
// and the buttons over the map.
class NormalState final : public CollectPageStateBase {
 public:
  using PIN_TYPE = MapPinBase::PIN_TYPE;
  enum class MOVE_TYPE { OWNER_FOLLOW_TYPE, POSTION_TYPE, MAX_TYPE };
  enum class VIEW_TYPE { VEIW_3D_TYPE, VEIW_2D_TYPE, MAX_TYPE };
  enum class ProbabiltyUp_Type { None, Pinky, Choco, Dounur, Creamy, Pibbo, MAX };

  static constexpr float MIN_ZOOM = 16;
  static constexpr float MAX_ZOOM = 20;
  static constexpr double PIN_CREATE_DELAY = PinBoard::PIN_CREATE_DELAY;
  static constexpr char RESPAWN_WARNING_MESSAGE[] =
      "Brimzo 지도에 몬스터 소환을\n다시 진행하고 있는 중입니다.\n재소환이 끝나면 진행 가능합니다.";
  static constexpr char BTN_MY_LOCATION[] = "MyLocation_Btn";
  static constexpr char PROBABILITY_UP_PANEL[] = "UIProbabilityUpPanel";
  static constexpr char RIGHT_SIDE_BUTTON_GROUP[] = "RightSideButtonGroup";
  static constexpr char CAMERA_2D_DUMMY[] = "2DCamera_Dummy";
  static constexpr char BONUS_GROUP[] = "BonusGroup";
  static constexpr char BONUS_SLIDER[] = "Bonus_Slider";
  static constexpr char BONUS_GET_IMG[] = "BonusGet_Img";
  static constexpr char RESPAWN_GROUP[] = "RespawnGroup";
  static constexpr char TIME_TEXT[] = "Time_Text";
  static constexpr char TUTORIAL_MONSTER_PIN_DUMMY[] = "TutorialMonsterPinDummy";
  static constexpr char TUTORIAL_GUIDE_LINE[] = "TutorialGuideLine";
  static constexpr char GAME_RED_DOT[] = "GameRedDot";
  static constexpr char BELT_LIST_BTN[] = "BeltList_Btn";

  using PinCreateData = PinBoard::PinCreateData;
  using BeltMonsterData = PinBoard::RandomMonsterData;
  using ActiveTokenData = PinBoard::ActiveTokenData;

  struct MapViewData {
    std::string MapID;  // the tile provider's style
    float DefaultZoom = 16;
    std::string TileShader;
    float Fov = 40;
    std::string ViewBtn;  // the button's icon while this view shows
  };

  // Raised after a token remainder answer was stored.
  static Event<>& SetTokenRemainder();

  NormalState(Ref<CollectPage> page, bool blockVisible, std::string msg);
  ~NormalState() override;

  void Enter() override;
  void OnPageEnable() override;
  void OnPageDisable() override;
  void OnPageDestroy() override;
  void OnPageUpdate() override;

  // The pins, and what waits to become one.
  const std::vector<Ref<MapPinBase>>& Pins(PIN_TYPE pinType) const { return _pins.Pins(pinType); }
  const std::deque<PinCreateData>& Queue() const { return _pins.Queued(); }
  // Under `parent`, or the scene's root without one.
  Ref<MapPinBase> AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param, Ref<SceneObject> parent = nullptr);
  void ReleaseAllPinList(PIN_TYPE pinType);
  // The first monster pin of that index goes, or else the first summoned monster's pin of it.
  void RemoveMonsterPin(int64_t idx);
  void UpdateCirclePosNScale() { _pins.UpdateAllPos(); }
  void MapUpdate() { UpdateCirclePosNScale(); }

  // The player and the map.
  Vector2 LastOwnerPos() const { return _pins.OwnerPos(); }
  Ref<MapCharacterPin> OwnerPin() const { return _ownerPin; }
  Ref<Trovi::MapRequestDataController> MapRequestDataController() const { return _dataController; }
  MOVE_TYPE MoveType() const { return _moveType; }
  VIEW_TYPE CurView() const { return _curView; }
  const MapViewData& ViewData(VIEW_TYPE view) const { return _viewData.at(static_cast<size_t>(view)); }
  void MoveToMyLocation();
  void MyLocationClick();
  void AddMapEvent();
  void RetryMapEvent() { AddMapEvent(); }
  void MapBtnClick(Ref<Image> viewImage);
  void BossPinMove(const API::GetBossEventListResponse::BossData& bossData);
  void ChangeZoom();

  // Pin visibility, for the tutorials and the feed page.
  void MapEnable(bool enable);
  void ShowAllPinList() { _pins.SetAllActive(true); }
  void HideAllPinList() { _pins.SetAllActive(false); }
  Routine ShowAllPinListCo();
  void SetPinVisible() { _pinVisible = true; }
  bool PinVisible() const { return _pinVisible; }

  // Answers.
  void CompleteMapData(const API::GetRangeMapDataResponse& response);
  void CompleteRandomMonsterData(const API::RenewalMonsterPositionResponse& response);
  void CompleteRandomTokenData(std::vector<Vector2> tokenList);
  void RequestBossEventList();
  void CompleteGetBossEventList(const API::GetBossEventListResponse& response);
  void UpdateEventStatus();
  void RequestTokenRemainder();
  void CompleteGetTokenRemainder(const API::GetTokenRemainderResponse& response);
  void CompleteBonusLP(const API::GetBonusLPResponse& response);
  const std::vector<API::GetRangeMapDataResponse::EventData>& EventData() const { return _eventData; }
  void SetEventData(std::vector<API::GetRangeMapDataResponse::EventData> events) { _eventData = std::move(events); }
  const std::optional<API::GetBossEventListResponse>& bossEventListData() const { return _bossEventListData; }

  // Buttons.
  void ClickBeltListButton();
  void ClickGameButton();
  void ClickBonus();
  void ClickRespawn();
  void SetTutorialMonsterPinRect();

 private:
  void MakePin(const PinCreateData& entry);
  void LaunchCreator();
  void OnLocationChangeGPS(Vector2 pos);
  void UpdatePositionOwnmarker(Vector2 pos);
  void ChangeMapPosition() { _moveType = MOVE_TYPE::POSTION_TYPE; }
  void FollowWithCamera(Ref<SceneObject> target, Ref<SceneObject> start);
  void ApplyView();
  // The map's gestures and its camera, for this page's view or given back to the map.
  void HoldMapControls(bool hold, bool force = false);
  bool RespawnRefreshing() const;

  PinBoard _pins;
  Ref<Trovi::MapRequestDataController> _dataController;
  Ref<MapCameraMoveCtrl> _cameraMover;
  Ref<SceneObject> _camera2DDummy;  // where the camera stands in the flat view
  Ref<MapCharacterPin> _ownerPin;
  Ref<SceneObject> _probabilityPanel;
  Ref<Image> _probabilityImg;
  std::array<Sprite, static_cast<size_t>(ProbabiltyUp_Type::MAX)> _probabilitySprites;  // none at None
  Ref<Text> _respawnTimeText;
  Ref<SceneObject> _tutorialMonsterPinDummy;
  std::optional<API::GetBossEventListResponse> _bossEventListData;
  std::vector<API::GetRangeMapDataResponse::EventData> _eventData;
  std::array<MapViewData, 2> _viewData;
  MOVE_TYPE _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
  VIEW_TYPE _curView = VIEW_TYPE::VEIW_3D_TYPE;
  bool _pinVisible = true;
  bool _holdsMap = false;
  bool _lentToPopup = false;  // the map popup had the map; the page takes it back where the player stands
  float _sceneFov = 60;       // the map camera's own, for whoever has the map after this page
  Call<API::GetBossEventList> _bossEvents;
  Call<API::GetTokenRemainder> _tokenRemainder;
  Subscription _events;     // for the page's life
  Subscription _mapEvents;  // the map and the position, joined again by AddMapEvent
};

}  // namespace Trovi
