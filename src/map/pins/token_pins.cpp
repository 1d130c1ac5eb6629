/*
 * Draws token spots, stores and airdrops as map pins and turns a tap into the matching popup. One
 * base class does the work for the five kinds of spot, steered by the Traits their constructors
 * pass. Awake finds the template's children, Init then fills the pin from a record, and a tap
 * checks the player's reach before anything opens. A spot goes on to ask the server and opens its
 * popup from the reply, while an airdrop opens its popup from the record it holds.
 */
#include "map/pins/token_pins.h"

#include "api/map.h"
#include "ar_games/recognition/store_token/ui_store_token_popup.h"
#include "ar_games/token_finding/ui_fix_token_popup.h"
#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

using TokenData = API::GetRangeMapDataResponse::TokenData;

constexpr char TOO_FAR_WARNING_MESSAGE[] =
    "자신의 <color=#e20000>레이더 밖</color>에 있는 <color=#e20000>토큰</color>은\n선택할 수 없습니다!\n\n"
    "<color=#888888><size=35>선택한 토큰이 레이더 안에 있는지\n확인하신 후 다시 시도해주세요!</size></color>";
constexpr char OBJECT_TOO_FAR_WARNING_MESSAGE[] =
    "자신의 <color=#e20000>레이더 밖</color>에 있는 <color=#e20000>사물</color>은\n선택할 수 없습니다!\n\n "
    "<color=#888888><size=35>선택한 사물이 레이더 안에 있는지\n확인하신 후 다시 시도해주세요!</size></color>";
// A store is found by the camera, so even a store without a circle lets the player come this close.
constexpr float kStoreReachKm = 0.01f;
// Compared with the raw distance, before the conversion to km: as a radius it becomes -0.001,
// which UpdatePos skips.
constexpr int32_t kNoCircle = -1;

}  // namespace

// Token spots.

void MapSpotPin::Awake() {
  MapPinBase::Awake();
  // Attach notes the template's sprite and size, so it has to run before Init loads a picture over
  // them.
  _logoSprite.Attach(Child<SpriteRenderer>(_traits.pictureChild), _traits.fit);
  _circleSprite = Child<SpriteRenderer>(CIRCLE_IMG);
  if (_traits.namesOwner) _textMesh = Object()->GetComponentInChildren<TextMesh>();
}

void MapSpotPin::Init(const MapPinBaseParam& param) {
  // The cast is to a reference, so a param that is not a SpotParam throws std::bad_cast. The
  // record is copied because later taps read it.
  _tokenData = dynamic_cast<const SpotParam&>(param).TokenData;
  _logoSprite.Load(_tokenData.*_traits.pictureUrl);
  // Metres to km: a distance of 50 gives 0.05.
  _radius = static_cast<float>(_tokenData.distance) * 0.001f;
  _circleSprite->Object()->SetActive(_tokenData.distance != kNoCircle);
  if (_textMesh) _textMesh->SetText(_tokenData.mb_id);
  MapPinBase::Init(param);
}

void MapSpotPin::UpdatePos() {
  MapPinBase::UpdatePos();
  // ScaleCircle is given the diameter: a radius of 0.05 km asks for 0.1.
  if (_radius >= 0) ScaleCircle(*_circleSprite, 2 * _radius);
}

void MapSpotPin::PinEnable(bool enable) {
  MapPinBase::PinEnable(enable);
  // Showing the pin again must not bring up a circle for a spot that has none.
  _circleSprite->Object()->SetActive(enable && _tokenData.distance != kNoCircle);
}

// A reach of zero or less means no limit. A plain spot with distance -1 comes to -0.001 and passes
// from anywhere, while a store with -1 comes to -0.001 + 0.01 = 0.009 km and still has to be
// approached.
bool MapSpotPin::IsRange() const {
  const float reach = static_cast<float>(_tokenData.distance) * 0.001f + (IsStore() ? kStoreReachKm : 0);
  if (reach <= 0 || KmToOwner() <= reach) return true;
  ShowNotice(std::string(_traits.tooFarMessage));
  return false;
}

void MapSpotPin::MapPinClick() {
  if (!IsRange()) return;
  if (IsStore()) {
    auto& command = GetApi<API::GetStoreProductList>();
    command.RequestData().st_no = _tokenData.st_no;
    command.RequestData().evt_idx = _tokenData.evt_idx;
    command.RequestData().spot_idx = _tokenData.spot_idx;
    command.CompleteMsg = {this, &MapSpotPin::CompleteGetStoreProductList};
    return command.Request();
  }
  auto& command = GetApi<API::GetStoreRemainderToken>();
  command.RequestData().st_no = _tokenData.st_no;
  command.CompleteMsg = {this, &MapSpotPin::CompleteGetStoreRemainderToken};
  command.Request();
}

void MapSpotPin::CompleteGetStoreRemainderToken(const API::GetStoreRemainderTokenResponse& reply) {
  UIFixTokenPopUp::UIFixTokenPopUpParam& param = UIFixTokenPopUp::Param();
  param.TokenData = _tokenData;
  param.StoreRemainderTokenDataArray = reply.tokens;
  ShowPopup<UIFixTokenPopUp>(param);
}

void MapSpotPin::CompleteGetStoreProductList(const API::GetStoreProductListResponse& reply) {
  UIStoreTokenPopUp::Param().StoreProductListResponse = reply;
  ShowPopup<UIStoreTokenPopUp>(UIStoreTokenPopUp::Param(), false);
}

MapEventTokenPin::MapEventTokenPin()
    : MapSpotPin({.type = PIN_TYPE::TOKEN_TYPE, .tooFarMessage = TOO_FAR_WARNING_MESSAGE, .namesOwner = true}) {}

MapUserTokenPin::MapUserTokenPin()
    : MapSpotPin({.type = PIN_TYPE::USER_TOKEN_TYPE, .tooFarMessage = TOO_FAR_WARNING_MESSAGE, .namesOwner = true}) {}

// Shares TOKEN_TYPE with MapEventTokenPin, so the type alone does not tell the two classes apart.
MapTokenPin::MapTokenPin()
    : MapSpotPin({.type = PIN_TYPE::TOKEN_TYPE,
                  .tooFarMessage = OBJECT_TOO_FAR_WARNING_MESSAGE,
                  .pictureChild = PROFILE_IMG}) {}

// The store type is what sends a tap to the product list and adds kStoreReachKm to the reach.
MapEventRecognitionPin::MapEventRecognitionPin()
    : MapSpotPin({.type = PIN_TYPE::STORE_TOKEN_TYPE, .tooFarMessage = TOO_FAR_WARNING_MESSAGE}) {}

// Standing takes the height from the picture: a template width of 2 with a 200 by 300 picture
// gives a height of 3.
MapStoreTokenPin::MapStoreTokenPin()
    : MapSpotPin({.type = PIN_TYPE::STORE_TOKEN_TYPE,
                  .tooFarMessage = OBJECT_TOO_FAR_WARNING_MESSAGE,
                  .pictureChild = PIN_IMAGE,
                  .pictureUrl = &TokenData::imgUrl,
                  .fit = PinPicture::Fit::Standing}) {}

// Airdrops.

void MapRandomTokenPin::Awake() {
  MapPinBase::Awake();
  _symbolSprite.Attach(Child<SpriteRenderer>("SymbolImage"));
}

void MapRandomTokenPin::Init(const MapPinBaseParam& param) {
  MapPinBase::Init(param);
  _airdropData = dynamic_cast<const MapRandomTokenPinParam&>(param).AirdropData;
  _symbolSprite.Load(_airdropData.symbol_url);
}

// The first check that fails ends the tap, so a player without battery hears of that before the
// distance. The record has no circle to test here, and IsOnRadar takes the place of IsRange.
void MapRandomTokenPin::MapPinClick() {
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return batteries->ShowBatteryBuyNotice();
  if (!IsOnRadar()) return ShowNotice(OBJECT_TOO_FAR_WARNING_MESSAGE);
  // The game's start would queue behind whatever is on its way; the player taps again.
  if (TroviWebNet::Instance()->Send()) return;
  UIRandomTokenPopUp::Open(_airdropData);
}

}  // namespace Trovi
