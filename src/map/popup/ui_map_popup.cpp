#include "map/popup/ui_map_popup.h"

#include "api/hunt.h"
#include "api/map.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/shell/ui_main_page_manager.h"
#include "map/collect/collect_page.h"
#include "map/data/map_request_data_controller.h"
#include "map/pins/map_object_click_manager.h"
#include "map/pins/map_pin_pull_manager.h"
#include "map/popup/location_states.h"
#include "map/popup/normal_state.h"
#include "net/command/web_net_manager.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

constexpr char kMapWorld[] = "object/map/MapWorld";

Ref<SceneObject> FindInScene(std::string_view name) { return SceneObject::Root().Find(name); }

}  // namespace

// The map's camera and ground, and the pins' pool, are made when the map first opens in a scene, not with the scene:
// a start that never opens the map neither builds them before its first frame nor holds them in memory.
void EnsureMapWorld() {
  if (!FindInScene("MapCamera") || !FindInScene("Map")) SceneObject::Instantiate(kMapWorld);
  if (!MapPinPullManager::Instance()) {
    const auto pins = SceneObject::Create("MapPins");
    pins->AddComponent<MapPinPullManager>();
    pins->AddComponent<MapObjectClickManager>();
  }
}

namespace {

bool AnyMapRequestOut() {
  return GetApi<API::GetRangeMapData>().IsInFlight() || GetApi<API::RenewalMonsterPosition>().IsInFlight() ||
         GetApi<API::GetAllStoreEventDatas>().IsInFlight();
}

}  // namespace

void UIMapPopUp::Open(GeoPoint place) {
  // An open map only looks at the place; opening it again would start its states afresh.
  if (const auto open = FindOpenPopup<UIMapPopUp>()) {
    if (place.lng > -1 || place.lat > -1) open->SetMapPosition(place.lng, place.lat);
    return;
  }
  EnsureMapWorld();
  auto& param = Param();
  param.MapCamera = FindInScene("MapCamera");
  const auto map = FindInScene("Map");
  param.MapView = map ? map->GetComponent<platform::MapView>() : nullptr;
  param.Lat = place.lat;
  param.Lng = place.lng;
  ShowPopup<UIMapPopUp>(param);
}

UIMapPopUp::UIMapPopUp() {
  _mapStateArray = {std::make_unique<PermissionLocationState>(), std::make_unique<LocationStartState>(),
                    std::make_unique<NormalState>()};
}

UIMapPopUp::~UIMapPopUp() = default;

void UIMapPopUp::Init() {
  for (const auto& state : _mapStateArray) state->Init(this);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIMapPopUp::BackClick);
}

void UIMapPopUp::Show(const UIMapPopUpParam& parameter) {
  UIPopupBase::Show();
  if (const auto pages = UIMainPageManager::Instance()) pages->SetActive(false);
  _mapCamera = parameter.MapCamera;
  if (_mapCamera) _mapCamera->SetActive(true);
  _mapView = parameter.MapView;
  ImmediateLat = parameter.Lat;
  ImmediateLng = parameter.Lng;
  ChangeState(MAP_STATE::PERMISSION_LOCATION_STATE);
}

void UIMapPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  if (const auto pages = UIMainPageManager::Instance()) pages->SetActive(true);
  // The collect page under the popup shows the same map through the same camera: switched off, its map would go blank.
  const auto collect = CollectPage::Instance();
  if (_mapCamera && !(collect && collect->Object()->ActiveInHierarchy())) _mapCamera->SetActive(false);
}

UIMapPopUp::MapStateBase& UIMapPopUp::State(MAP_STATE mapState) const {
  return *_mapStateArray.at(static_cast<size_t>(mapState));
}

UIMapPopUp::NormalState& UIMapPopUp::GetNormalState() const {
  return static_cast<NormalState&>(State(MAP_STATE::NORMAL_STATE));
}

void UIMapPopUp::ChangeState(MAP_STATE mapState) {
  if (_curMapState != MAP_STATE::MAX_STATE) State(_curMapState).Exit();
  _curMapState = mapState;
  State(mapState).Enter();
}

// Asking the commands themselves, rather than whether a reply callback is set: a failed request leaves that set.
void UIMapPopUp::BackClick() {
  if (AnyMapRequestOut()) return ShowNotice(BACK_ERROR_MSG);
  HidePopup<UIMapPopUp>();
}

void UIMapPopUp::SetMapPosition(double lng, double lat) {
  if (_curMapState == MAP_STATE::NORMAL_STATE) GetNormalState().SetMapPosition(lng, lat);
}

void UIMapPopUp::ReqeustRandomMonster(Action respawned) {
  GetNormalState().MapRequestDataController()->RequestRandomMonsterData(true, std::move(respawned));
}

void UIMapPopUp::OnEnable() {
  for (const auto& state : _mapStateArray) state->OnPopupEnable();
}

void UIMapPopUp::Update() {
  for (const auto& state : _mapStateArray) state->OnPopupUpdate();
}

void UIMapPopUp::OnDestroy() {
  for (const auto& state : _mapStateArray) state->OnPopupDestroy();
}

void UIMapPopUp::MapStateBase::Init(Ref<UIMapPopUp> mapPopUp) {
  _mapPopUp = mapPopUp;
  const auto settings = mapPopUp->Child(_objectName);
  _blockImg = mapPopUp->Child("Block_Img");
  _loadingText = _blockImg->Child<Text>("Loading_Text");
  _blockVisible = settings->Get("blockVisible").AsBool(false);
  _msg = settings->Get("msg").AsString();
  _blockImg->SetActive(false);
}

void UIMapPopUp::MapStateBase::Enter() {
  _blockImg->SetActive(_blockVisible);
  _blockImg->Child("Loading_Spinner")->SetActive(true);
  _loadingText->SetText(_msg);
}

// After a refusal or a time-out nothing checks again, so a block still turning and saying it checks would tell the
// player, once the notice is gone, that the map is on its way.
void UIMapPopUp::MapStateBase::ShowBlockFailure(std::string_view message) {
  _blockImg->Child("Loading_Spinner")->SetActive(false);
  _loadingText->SetText(message);
}

}  // namespace Trovi
