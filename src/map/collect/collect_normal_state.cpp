#include "map/collect/collect_normal_state.h"

#include "api/game_actions.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "main/bar_scene/main_scene_manager.h"
#include "main/bar_scene/ui_main_scene_game_popup.h"
#include "main/events/event_status_check_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_popups.h"
#include "map/data/map_request_data_controller.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/pins/map_boss_pin.h"
#include "map/pins/map_camera_move_ctrl.h"
#include "map/pins/map_character_pin.h"
#include "map/pins/monster_pins.h"
#include "map/popup/ui_map_popup.h"
#include "platform/location.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

using enum MapPinBase::PIN_TYPE;
using Range = API::GetRangeMapDataResponse;

const std::string kRenewalSheet = PathManager::UI_ATLAS_PATH + "UIMainScene/Renewal/UIMainSceneRenewal";
constexpr char kEmptyTutorialPin[] = "EmptyTutorialPin";
constexpr std::array<std::string_view, 6> kProbabilityNames{"", "Pinky", "Choco", "Dounur", "Creamy", "Pibbo"};

const API::GetLoadDataResponse::TutoiralData& Tutorials() {
  return PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status;
}

Ref<SceneObject> MapCamera() { return SceneObject::Root().Find("MapCamera"); }

// A type of its own: a bare run-wide Event<> would be shared with any other that is kept the same way.
struct TokenRemainderEvent : Event<> {};

}  // namespace

Event<>& NormalState::SetTokenRemainder() { return PerRun<TokenRemainderEvent>(); }

NormalState::NormalState(Ref<CollectPage> page, bool blockVisible, std::string msg)
    : CollectPageStateBase(page, blockVisible, std::move(msg)),
      _pins([this](const PinBoard::PinCreateData& entry) { MakePin(entry); }) {
  _events.Add(page->Child<Button>(BTN_MY_LOCATION)->OnClick, this, &NormalState::MyLocationClick);
  const auto map = page->MapView();
  if (map) {
    map->SetZoomRange(MIN_ZOOM, MAX_ZOOM);
    _dataController = map->Object()->GetOrAddComponent<Trovi::MapRequestDataController>();
    _events.Set(_dataController->RequestRangeMapDataCompleteMsg, this, &NormalState::CompleteMapData);
    _events.Set(_dataController->RequestRandomMonsterCompleteMsg, this, &NormalState::CompleteRandomMonsterData);
    _events.Set(_dataController->CompleteBuildRandomTokenMsg, this, &NormalState::CompleteRandomTokenData);
  }
  AddMapEvent();

  _probabilityPanel = page->Child(PROBABILITY_UP_PANEL);
  _probabilityImg = _probabilityPanel->GetComponentInChildren<Image>();
  for (size_t type = 1; type < kProbabilityNames.size(); ++type) {
    _probabilitySprites.at(type) =
        SpriteLoaderManager::GetSprite(kRenewalSheet, ".png", std::string(kProbabilityNames[type]));
  }
  _events.Add(EventStatusCheckManager::Instance()->UpdateEventMsg, this, &NormalState::UpdateEventStatus);
  // The mover swings the object it stands on, so it is the map camera's, not the map's: the scene has one camera for
  // the map, and the map itself does not move.
  if (const auto camera = MapCamera()) {
    _cameraMover = camera->GetOrAddComponent<MapCameraMoveCtrl>();
    _cameraMover->SetEnabled(false);
    if (const auto lens = camera->GetComponent<Camera>()) _sceneFov = lens->FieldOfView();
  }
  if (map) _camera2DDummy = map->Object()->Find(CAMERA_2D_DUMMY);

  const auto bonus = page->Child(BONUS_GROUP);
  _events.Add(bonus->GetComponentInChildren<Button>()->OnClick, this, &NormalState::ClickBonus);
  bonus->Child(BONUS_GET_IMG)->SetActive(false);
  const auto respawn = page->Child(RESPAWN_GROUP);
  _events.Add(respawn->GetComponentInChildren<Button>()->OnClick, this, &NormalState::ClickRespawn);
  _respawnTimeText = respawn->Child<Text>(TIME_TEXT);
  _tutorialMonsterPinDummy = page->Child(TUTORIAL_MONSTER_PIN_DUMMY);
  // Nothing else opens the belt list, which would otherwise have no door.
  _events.Add(page->Child<Button>(BELT_LIST_BTN)->OnClick, this, &NormalState::ClickBeltListButton);

  _viewData = {MapViewData{"trovitown3dstreetsstyle01", 16, PathManager::SAHDER_PATH + "TileSet", 40, "3dview"},
               MapViewData{"trovitown2dflatmapstyle01", 18, PathManager::SAHDER_PATH + "TilesetShader", 60, "2dview"}};
}

NormalState::~NormalState() = default;

void NormalState::Enter() {
  CollectPageStateBase::Enter();
  _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
  GlobalConfig::GetInstance()->ChkAbusingPosition();
  _pins.SetOwnerPos(Use<Location>().Position());
  Log::Info(Format("Test Check Normal State Last Pos = ({0}, {1})", LastOwnerPos().x, LastOwnerPos().y));

  auto& character = MapCharacterPin::Param();
  character.Name = PlayerInfo::GetInstnace()->_b_male() ? "Charact_Man_Anim" : "Charact_Woman_Anim";
  character.Lng = LastOwnerPos().x;
  character.Lat = LastOwnerPos().y;
  _ownerPin = AddPin(CHAR_TYPE, character).As<MapCharacterPin>();
  UpdateCirclePosNScale();
  MoveToMyLocation();
  // The map comes without a tile style of its own: the first view's style, shader and controls must be set before its
  // first tiles load, or they would be drawn in the map's plain default.
  ApplyView();
  if (const auto map = _page->MapView()) _dataController->Init(map);
  FollowWithCamera(_ownerPin->CamTarget(), _ownerPin->CamInitDummy());
  UpdateEventStatus();
}

void NormalState::AddMapEvent() {
  _mapEvents.End();
  if (const auto map = _page->MapView()) {
    _mapEvents.Add(map->OnMapUpdated, this, &NormalState::MapUpdate);
    _mapEvents.Add(map->OnPositionChanged, this, &NormalState::ChangeMapPosition);
  }
  _mapEvents.Add(Use<Location>().OnLocationChanged, this, &NormalState::OnLocationChangeGPS);
}

void NormalState::OnPageEnable() { LaunchCreator(); }

void NormalState::OnPageDisable() {
  _pins.StopCreating();
  HoldMapControls(false);
}

void NormalState::OnPageDestroy() {
  _events.End();
  _mapEvents.End();
}

// The map popup, opened over the page, moves the same map: held by the page, the popup's map would neither pan nor
// zoom, and its camera would stay behind the player's pin. So the popup has it while open, and the page then takes it
// back where the player stands, not where the popup left it.
void NormalState::OnPageUpdate() {
  _respawnTimeText->SetText(MapRequestDataController::RespawnRemainTimeToString());
  if (FindOpenPopup<UIMapPopUp>()) {
    if (_holdsMap) _lentToPopup = true;
    return HoldMapControls(false);
  }
  HoldMapControls(true);
  if (!std::exchange(_lentToPopup, false)) return;
  MoveToMyLocation();
  _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
}

// Pins.

Ref<MapPinBase> NormalState::AddPin(PIN_TYPE pinType, const MapPinBase::MapPinBaseParam& param,
                                    Ref<SceneObject> parent) {
  return _pins.AddPin(pinType, param, parent);
}

void NormalState::ReleaseAllPinList(PIN_TYPE pinType) {
  if (pinType == BELT_MONSTER_TYPE) Log::Info("Request Respawn 7");
  _pins.ReleaseAllPinList(pinType);
}

void NormalState::RemoveMonsterPin(int64_t idx) {
  if (!_pins.RemoveMonsterPin(MONSTER_TYPE, idx)) _pins.RemoveMonsterPin(BELT_MONSTER_TYPE, idx);
}

// The creator runs on the page, so it stops while another page of the bar shows; the queue waits for it.
void NormalState::LaunchCreator() {
  if (_pins.Queued().empty() || _pins.IsCreating() || !_page->Object()->ActiveInHierarchy()) return;
  // New members see no pins until the first two tutorials are behind them.
  if (Tutorials().main == 0 || Tutorials().wallet == 0) _pinVisible = false;
  _pins.StartCreating(_page);
}

// The pool's templates carry the store event pins, which take only their own records: the plain monster and token
// pins' records would leave the pins it lends without their store, logo, event or spot.
void NormalState::MakePin(const PinCreateData& entry) {
  Ref<MapPinBase> pin;
  switch (entry.PinType) {
    case MONSTER_TYPE:
      // The pin's store event comes from the same answer.
      pin = _pins.MakeMonsterPin(std::get<Range::MonsterData>(entry.Data), _eventData);
      break;
    case BELT_MONSTER_TYPE:
      pin = _pins.MakeBeltMonsterPin(std::get<BeltMonsterData>(entry.Data));
      break;
    case TOKEN_TYPE:
    case STORE_TOKEN_TYPE:
      pin = _pins.MakeSpotPin(entry.PinType, std::get<Range::TokenData>(entry.Data));
      break;
    case RANDOM_TOKEN_TYPE:
      pin = _pins.MakeRandomTokenPin(std::get<ActiveTokenData>(entry.Data));
      break;
    default:
      return;
  }
  if (pin) pin->Object()->SetActive(_pinVisible);
}

// Answers.

void NormalState::CompleteMapData(const API::GetRangeMapDataResponse& response) {
  _eventData = response.eventData;
  ReleaseAllPinList(MONSTER_TYPE);
  ReleaseAllPinList(TOKEN_TYPE);
  // The answer holds the store tokens as well: kept, the earlier ones would stand twice after every refresh.
  ReleaseAllPinList(STORE_TOKEN_TYPE);
  for (const auto& monster : response.monsterData) _pins.Queue(MONSTER_TYPE, monster);
  for (const auto& token : response.tokenData) {
    _pins.Queue(token.st_evt_type == Range::DEFAULT_TOKEN ? TOKEN_TYPE : STORE_TOKEN_TYPE, token);
  }
  LaunchCreator();
  RequestTokenRemainder();
}

void NormalState::CompleteRandomMonsterData(const API::RenewalMonsterPositionResponse& response) {
  ReleaseAllPinList(BELT_MONSTER_TYPE);
  const auto& monsters = response.summon_random_monster;
  for (size_t i = 0; i < monsters.size(); ++i) {
    if (monsters[i].is_status != 0) continue;
    _pins.Queue(BELT_MONSTER_TYPE, BeltMonsterData{monsters[i], static_cast<int32_t>(i)});
  }
  LaunchCreator();
}

void NormalState::CompleteRandomTokenData(std::vector<Vector2> tokenList) {
  ReleaseAllPinList(RANDOM_TOKEN_TYPE);
  const auto& config = GlobalConfig::GetInstance()->Config;
  size_t next = 0;
  for (const auto& airdrop : config ? config->airdropData : std::vector<API::GetAppConfigResponse::AirdropData>()) {
    if (airdrop.status != 1) continue;
    // One place per active airdrop is laid out; a configuration changed since leaves the rest without a place.
    if (next >= tokenList.size()) break;
    _pins.Queue(RANDOM_TOKEN_TYPE, ActiveTokenData{airdrop, tokenList[next++]});
  }
  LaunchCreator();
}

void NormalState::UpdateEventStatus() {
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  if (!status) return;
  if (status->boss_monster_event_status == 1) {
    RequestBossEventList();
  } else {
    if (const auto scene = MainSceneManager::Instance()) scene->PlayDefaultBGM();
    ReleaseAllPinList(BOSS_TYPE);
  }
  // The server names the monster; one this app has no picture of shows no panel.
  const uint8_t advent = status->monster_advent_event;
  const bool known = advent >= 1 && advent < kProbabilityNames.size();
  _probabilityPanel->SetActive(known);
  if (known) _probabilityImg->SetSprite(_probabilitySprites.at(advent));
}

void NormalState::RequestBossEventList() {
  _bossEvents.CompleteMsg = {this, &NormalState::CompleteGetBossEventList};
  _bossEvents.Request();
}

// Boss pins show at once, whatever the tutorials, and measure their range from the player like every other pin.
void NormalState::CompleteGetBossEventList(const API::GetBossEventListResponse& response) {
  _bossEventListData = response;
  ReleaseAllPinList(BOSS_TYPE);
  for (const auto& event : response.event_data) {
    for (const auto& boss : event.boss_data) {
      auto& param = MapBossPin::Param();
      if (!PinBoard::PlaceFrom(param, boss.boss_monster_lng, boss.boss_monster_lat)) continue;
      param.EventData = event;
      param.BossData = boss;
      AddPin(BOSS_TYPE, param);
    }
  }
}

void NormalState::RequestTokenRemainder() {
  _tokenRemainder.CompleteMsg = {this, &NormalState::CompleteGetTokenRemainder};
  _tokenRemainder.Request();
}

void NormalState::CompleteGetTokenRemainder(const API::GetTokenRemainderResponse& response) {
  GlobalConfig::GetInstance()->TotalTokenCount = response.total_token_count;
  GlobalConfig::GetInstance()->TotalIssueTokenCount = response.total_issue_token_count;
  SetTokenRemainder()();
}

void NormalState::CompleteBonusLP(const API::GetBonusLPResponse& response) {
  auto& player = *PlayerInfo::GetInstnace();
  player.SetHaveLeafletPoint(player._i_haveLeafletPoint() + response.bonus_leaflet_point);
  UIBonusEffectPopUp::Param().LP = response.bonus_leaflet_point;
  ShowPopup<UIBonusEffectPopUp>(UIBonusEffectPopUp::Param());
}

// The player and the map.

void NormalState::OnLocationChangeGPS(Vector2 pos) {
  UpdatePositionOwnmarker(pos);
  UpdateCirclePosNScale();
  _pins.SetOwnerPos(pos);
}

void NormalState::UpdatePositionOwnmarker(Vector2 pos) {
  if (_ownerPin) _ownerPin->SetPosition(pos);
  if (_moveType != MOVE_TYPE::OWNER_FOLLOW_TYPE) return;
  if (const auto map = _page->MapView()) {
    map->SetCenter(GeoPoint(pos));
    map->Redraw();
  }
}

void NormalState::MoveToMyLocation() {
  if (const auto map = _page->MapView())
    map->SetCenterAndZoom(GeoPoint(LastOwnerPos()), ViewData(_curView).DefaultZoom);
}

void NormalState::MyLocationClick() {
  MoveToMyLocation();
  if (_curView == VIEW_TYPE::VEIW_3D_TYPE && _ownerPin) {
    FollowWithCamera(_ownerPin->CamTarget(), _ownerPin->CamInitDummy());
  }
  SoundCenter::GetInstance()->PlaySound("Sounds/Common/NormalClickSnd");
  _moveType = MOVE_TYPE::OWNER_FOLLOW_TYPE;
}

void NormalState::ChangeZoom() {
  if (const auto map = _page->MapView()) map->Redraw();
  UpdateCirclePosNScale();
}

void NormalState::FollowWithCamera(Ref<SceneObject> target, Ref<SceneObject> start) {
  if (!_cameraMover || !target) return;
  _cameraMover->Init(target, start);
}

// Each view has its own tile style and shader, so every tile is loaded again.
void NormalState::ApplyView() {
  const auto map = _page->MapView();
  if (!map) return;
  const MapViewData& view = ViewData(_curView);
  HoldMapControls(true, true);
  map->SetProviderField("Map ID", view.MapID);
  map->SetCenterAndZoom(GeoPoint(LastOwnerPos()), view.DefaultZoom);
  map->ReloadTiles();
  map->SetTileShader(view.TileShader);
  map->Redraw();
}

// In 3D the camera mover holds the camera behind the player's pin and the player turns it by dragging; in 2D the
// camera stands on its dummy straight above, and the map pans and zooms under the fingers. The map and its camera are
// the scene's, so the map popup and the other pages get them back as the map has them by itself.
void NormalState::HoldMapControls(bool hold, bool force) {
  if (std::exchange(_holdsMap, hold) == hold && !force) return;
  const auto map = _page->MapView();
  if (!map) return;
  const bool flat = _curView == VIEW_TYPE::VEIW_2D_TYPE;
  map->AllowPan = !hold || flat;
  map->AllowZoom = !hold || flat;
  map->AllowOrbit = !hold;
  if (_cameraMover) _cameraMover->SetEnabled(hold && !flat);
  const auto camera = MapCamera();
  const auto lens = camera ? camera->GetComponent<Camera>() : nullptr;
  if (!lens) return;
  if (hold && flat) {
    camera->SetPosition(_camera2DDummy->Position());
    camera->SetRotation(_camera2DDummy->Rotation());
  }
  lens->SetFieldOfView(hold ? ViewData(_curView).Fov : _sceneFov);
}

// The 3D view goes without its scene fog: the 3D renderer that the map is drawn with has no fog to switch.
void NormalState::MapBtnClick(Ref<Image> viewImage) {
  _curView = _curView == VIEW_TYPE::VEIW_2D_TYPE ? VIEW_TYPE::VEIW_3D_TYPE : VIEW_TYPE::VEIW_2D_TYPE;
  ApplyView();
  if (_curView == VIEW_TYPE::VEIW_3D_TYPE && _ownerPin) {
    FollowWithCamera(_ownerPin->CamTarget(), _ownerPin->CamInitDummy());
  }
  if (viewImage)
    viewImage->SetSprite(SpriteLoaderManager::GetSprite(kRenewalSheet, ".png", ViewData(_curView).ViewBtn));
}

// The pin made from that very record: two events may hold a spot of one index.
void NormalState::BossPinMove(const API::GetBossEventListResponse::BossData& bossData) {
  for (const auto& pin : Pins(BOSS_TYPE)) {
    const auto boss = pin.As<MapBossPin>();
    if (!boss || boss->BossData() != bossData) continue;
    MapBossPin::MapBossPinParam place;
    if (!PinBoard::PlaceFrom(place, bossData.boss_monster_lng, bossData.boss_monster_lat)) return;
    if (_curView == VIEW_TYPE::VEIW_3D_TYPE) FollowWithCamera(boss->CamTarget(), boss->CamInitDummy());
    // Left following, the player's next position would pull the map straight back from the boss.
    _moveType = MOVE_TYPE::POSTION_TYPE;
    if (const auto map = _page->MapView())
      map->SetCenterAndZoom({place.Lng, place.Lat}, ViewData(_curView).DefaultZoom);
    return;
  }
}

void NormalState::MapEnable(bool enable) {
  Log::Info(std::string("---------------------------MapEnable :") + (enable ? "True" : "False"));
  _pinVisible = enable;
  // Only the tiles go: the map's object carries the data controller, whose refresh must go on while the map is hidden.
  if (const auto map = _page->MapView()) map->SetTilesEnabled(enable);
  _pins.SetAllActive(enable);
  if (enable) UpdateCirclePosNScale();
}

// Shows what has been made, and again while the queue still makes more; a queue found empty after a wait ends it.
Routine NormalState::ShowAllPinListCo() {
  ShowAllPinList();
  while (!_pins.Queued().empty()) {
    co_await Seconds(0.1);
    if (_pins.Queued().empty()) break;
    ShowAllPinList();
  }
}

// Buttons.

bool NormalState::RespawnRefreshing() const {
  if (!MapRequestDataController::IsRespawnMonsterRefresh()) return false;
  ShowNotice(RESPAWN_WARNING_MESSAGE);
  return true;
}

void NormalState::ClickBeltListButton() { ShowPopup<UIBeltListPopUp>(); }

void NormalState::ClickGameButton() {
  ShowPopup<UIMainSceneGamePopUp>();
  if (Tutorials().main == 0) {
    if (const auto tutorial = PlayTutorialManager::Instance()) tutorial->ChangeTutorialStepUI(22);
  }
}

void NormalState::ClickBonus() {
  if (!RespawnRefreshing()) ShowPopup<UILPBonusPopUp>();
}

// The respawn is bought for this page's map, so there is a map whose monsters come again.
void NormalState::ClickRespawn() {
  if (UIRespawnPopUp::MonstersComing()) return ShowNotice(RESPAWN_WARNING_MESSAGE);
  auto& param = UIRespawnPopUp::Param();
  param.Parent = nullptr;
  param.DataController = _dataController;
  ShowPopup<UIRespawnPopUp>(param);
}

// An empty pin at the player's pin gives its place on the screen; it stays where it was made.
void NormalState::SetTutorialMonsterPinRect() {
  const auto tutorial = PlayTutorialManager::Instance();
  const auto camera = Camera::Main();
  if (!tutorial || !_ownerPin || !camera) return;
  const auto marker = SceneObject::Instantiate(PathManager::MAP_PIN_PATH + kEmptyTutorialPin);
  marker->SetPosition(_ownerPin->Object()->Position());
  const Vector2 screen = camera->WorldToScreen(marker->Position()).XY();
  const Vector2 local = _page->Object()->Require<RectTransform>()->ScreenToLocal(screen);
  _tutorialMonsterPinDummy->SetLocalPosition({local.x, local.y, 0});
  _tutorialMonsterPinDummy->Require<RectTransform>()->SetSize({115, 220});
  tutorial->SetUIRectPos(_tutorialMonsterPinDummy, 3);
}

}  // namespace Trovi
