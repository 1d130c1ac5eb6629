/*
 * Lists advertisers' offers and lets the member join one or claim its points. Showing the popup or
 * returning to the app asks for the advertising identifier, and the answer to that starts the list
 * request. The popup owns the rows; a cell works on a copy of one row and calls back into the
 * popup to drop an offer or change its status. Pictures are taken from the scene's image cache
 * when a cell comes into view or the popup shows, and handed back when it leaves or hides.
 */
#include "shop/boxes/ui_app_pang_popup.h"

#include <algorithm>

#include "api/advert.h"
#include "core/overlay/message_box.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "shop/boxes/ui_ad_saving_popup.h"
#include "startup/device/custom_android_native.h"

namespace Trovi {
namespace {

const std::string kCellPath = PathManager::UI_POPUP_PATH + "UIAppPangPopUp/UIAppPangCell";
const std::string kButtonSheet = PathManager::UI_ATLAS_PATH + "UIAppPangPopUp/UIAppPangPopUp";
using STATUS_TYPE = UIAppPangCell::STATUS_TYPE;

// Decides which request the cell's button sends. Statuses 1 (Available) and 2 (Earning) join the
// offer; every other value, such as 3 (Confirm), claims its points.
bool Joins(uint8_t status) {
  return status == static_cast<uint8_t>(STATUS_TYPE::Available) || status == static_cast<uint8_t>(STATUS_TYPE::Earning);
}

}  // namespace

void UIAppPangCell::Awake() {
  UIBase::Awake();
  _thumImg = Child("ThumMask_Img")->GetComponentInChildren<RawImage>();
  _title = Child<Text>("Title_Text");
  _day = Child<Text>("Day_Text");
  _lpPoint = Child("LP_Back")->GetComponentInChildren<Text>();
  _confirmBtn = Child<Button>("Confirm_Btn");
  _confirmImg = _confirmBtn->Object()->GetComponentInChildren<Image>();
  _owner = Child<Text>("Owner_Text");
  _msg = Child("Scroll_View")->GetComponentInChildren<Text>();
  _confirmBtn->OnClick.Add(this, &UIAppPangCell::ConfirmClick);
}

// The picture follows as the cell comes into view.
void UIAppPangCell::SetData(const ADData& data, Ref<UIAppPangPopUp> popup) {
  // A copy, not a link to the popup's row: a status changed in the rows reaches the cell only when
  // it is filled again.
  _data = data;
  _popup = popup;
  _title->SetPlainText(data.title);
  _day->SetPlainText(data.ad_date);
  _lpPoint->SetPlainText(Format("{0}TP", data.price));
  _confirmBtn->SetLabel(data.button_text);
  // The kit's scroll area takes the description's measured height as its content's, so it scrolls inside the cell.
  _msg->SetPlainText(data.description);
  _owner->SetPlainText(Format(OWNER_MSG_TAG, data.ad_owner));
  // The status is used as an index, so it is checked against the array first: 3 picks
  // "list_btn_3", while 4 (Completed) lies past the end and leaves the button's sprite as it was.
  if (data.ad_status < _statusImgName.size()) {
    _confirmImg->SetSprite(SpriteLoaderManager::GetSprite(kButtonSheet, ".png", _statusImgName[data.ad_status]));
  }
}

void UIAppPangCell::InitTexture() {
  const auto images = SnapShotDownloadManager::OfScene();
  // A picture already at hand comes back at once. Otherwise the result is null, the frame turns
  // grey, and SnapDownLoaded puts the picture in when it arrives.
  const TexturePtr picture = images->Get(_data.img, {this, &UIAppPangCell::SnapDownLoaded});
  _thumImg->SetTexture(picture);
  _thumImg->SetGrey(!picture);
}

void UIAppPangCell::DeInitTexture() {
  // OnDestroy comes through here too, when the image manager may already be gone, so a null
  // instance is passed over.
  if (const auto images = SnapShotDownloadManager::Instance()) {
    images->Release(_data.img, {this, &UIAppPangCell::SnapDownLoaded});
  }
}

void UIAppPangCell::SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& downloaded) {
  // A download that brought no picture leaves the cell grey.
  if (!downloaded.Texture) return;
  _thumImg->SetTexture(downloaded.Texture);
  _thumImg->SetGrey(false);
}

// One button serves both requests. The claim needs nothing but the offer's id and returns early;
// the join below also has to identify the device, in a way that differs by platform.
void UIAppPangCell::ConfirmClick() {
  if (!Joins(_data.ad_status)) {
    auto& api = GetApi<API::ADSaving>();
    api.RequestData().ad_idx = _data.ad_idx;
    api.CompleteMsg = {this, &UIAppPangCell::CompleteADSaving};
    return api.Request();
  }
  // Empty when the popup is gone or the identifier has not been obtained; the branches below allow
  // for that.
  const std::string advertisingId = _popup ? _popup->AdvertisingIdentifier() : "";
  auto& api = GetApi<API::ADJoin>();
  api.RequestData().ad_idx = _data.ad_idx;
  if (IsAndroid()) {
    // Without the phone-state permission the system asks for it, and the member taps again.
    bool permission = false;
    std::string device = CustomAndroidNative::GetInstance()->GetDeviceIMEI(permission);
    if (!permission) return;
    // On Android the device id goes in u, with the MAC address in its place when it is empty, and
    // the advertising identifier travels apart in ua. Elsewhere the advertising identifier itself
    // goes in u, with the same fallback, and ua stays blank.
    api.RequestData().u = device.empty() ? CustomAndroidNative::GetInstance()->GetDeviceMac() : device;
    api.RequestData().ua = advertisingId;
  } else {
    api.RequestData().u = advertisingId.empty() ? CustomAndroidNative::GetInstance()->GetDeviceMac() : advertisingId;
    api.RequestData().ua = "";
  }
  api.CompleteMsg = {this, &UIAppPangCell::CompleteADJoin};
  api.Request();
}

// The link comes from the server: only a web or store address is opened, never a file or another app's handler.
void UIAppPangCell::CompleteADJoin(const API::ADJoinResponse& response) {
  if (!response.action_url.empty()) {
    // Refused with a word: a tap that opens nothing would otherwise seem to have failed unseen.
    if (!OpenURL(response.action_url)) QuarnoMessageBox_new::GetInstance()->Show("열 수 없는 주소입니다.");
    return;
  }
  QuarnoMessageBox_new::GetInstance()->Show(response.notice_msg);
  // The popup can be destroyed while the reply is on its way; the message above is shown all the
  // same.
  if (!_popup) return;
  const uint64_t adIdx = _data.ad_idx;
  // A completed offer leaves the list; any other status is written to its row, so that the next
  // tap joins or claims accordingly.
  if (response.ad_status == static_cast<uint8_t>(STATUS_TYPE::Completed)) return _popup->RemoveAd(adIdx);
  _popup->SetStatus(adIdx, response.ad_status);
}

void UIAppPangCell::CompleteADSaving(const API::ADSavingResponse& response) {
  // The new balance is set first. The popup listens for player changes while it is shown, and so
  // redraws its count without being told from here.
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(response.mb_leaflet_point);
  ShowPopup<UIADSavingPopUp>({.Point = response.saving_price, .AdName = response.ad_name});
  // Takes the claimed offer off the list without loading the list again.
  if (_popup) _popup->RemoveAd(_data.ad_idx);
}

void UIAppPangPopUp::Init() {
  const Ref<RecyclingList> list = Child<RecyclingList>("ScrollView");
  _adList.Attach(list, kCellPath, {this, &UIAppPangPopUp::FillCell});
  list->OnCellVisibilityChanged.Add(this, &UIAppPangPopUp::CellViewVisibilityChangedDelegate);
  _lpCount = Child("LP_Img")->GetComponentInChildren<Text>();
  _profileImg = Child("ProfileMask_Img")->GetComponentInChildren<RawImage>();
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIAppPangPopUp::Close);
}

void UIAppPangPopUp::Show() {
  UIPopupBase::Show();
  _whileShown.Add(PlayerInfo::GetInstnace()->ChangeValueCallBack, this, &UIAppPangPopUp::ChangePlayerValue);
  // The list is not requested here: CompleteAdvertisingIdentifier does that, so the identifier is
  // stored before the list it loads can arrive.
  CustomAndroidNative::GetInstance()->ReqeustDeviceAdvertisingID(
      {this, &UIAppPangPopUp::CompleteAdvertisingIdentifier});
  LoadProfilePicture();
  // The subscription above reports changes, so the balance as it stands has to be written once by
  // hand.
  ChangePlayerValue();
}

void UIAppPangPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  // Ends the subscription that Show adds, so a hidden popup no longer redraws on player changes.
  _whileShown.End();
  ReleaseProfilePicture();
}

// Grey until the member's picture is in.
void UIAppPangPopUp::LoadProfilePicture() {
  // The open popup shown again would otherwise hold the picture twice and give it back once.
  ReleaseProfilePicture();
  // The address is kept because the member's picture may change while the popup is open, and the
  // release must name the picture that was taken.
  _profileUrl = PlayerInfo::GetInstnace()->_s_profileImageUrl();
  const TexturePtr picture =
      SnapShotDownloadManager::OfScene()->Get(_profileUrl, {this, &UIAppPangPopUp::SnapDownLoaded});
  _profileImg->SetTexture(picture);
  _profileImg->SetGrey(!picture);
}

void UIAppPangPopUp::ReleaseProfilePicture() {
  if (const auto images = SnapShotDownloadManager::Instance()) {
    images->Release(_profileUrl, {this, &UIAppPangPopUp::SnapDownLoaded});
  }
  _profileUrl.clear();
}

void UIAppPangPopUp::SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& downloaded) {
  if (!downloaded.Texture) return;
  _profileImg->SetTexture(downloaded.Texture);
  _profileImg->SetGrey(false);
}

// Back from the browser, the offers' statuses may have moved on.
void UIAppPangPopUp::OnApplicationPause(bool paused) {
  // Only the return to the app matters. It takes the same path as Show, through the identifier to
  // a fresh list.
  if (!paused) {
    CustomAndroidNative::GetInstance()->ReqeustDeviceAdvertisingID(
        {this, &UIAppPangPopUp::CompleteAdvertisingIdentifier});
  }
}

void UIAppPangPopUp::CompleteAdvertisingIdentifier(const std::string& advertisingId, bool /*trackingEnabled*/,
                                                   const std::string& /*errorMsg*/) {
  // An empty identifier is stored as well and the list loads regardless, so a failure to get one
  // does not leave the popup without offers.
  _advertisingIdentifier = advertisingId;
  LoadAdList();
}

void UIAppPangPopUp::LoadAdList() {
  _adList.SetLoading();
  auto& api = GetApi<API::GetMyAdList>();
  api.CompleteMsg = {this, &UIAppPangPopUp::CompleteLoadAdList};
  // The second handler covers a request that fails: the completion would not run then, and the
  // loading look would stay.
  api.Request({this, [this] { _adList.StopLoading(); }});
}

// The rows are replaced, not appended to: two loads under way at once, as a return from the browser can start, would
// otherwise list every offer twice.
void UIAppPangPopUp::CompleteLoadAdList(const API::GetMyAdListResponse& response) {
  _adList.SetRows(response.ad_list);
  // After the rows are replaced the old scroll position no longer refers to the same offers, so
  // the list starts from the top.
  _adList.List()->JumpTo(0);
}

void UIAppPangPopUp::ChangePlayerValue() {
  _lpCount->SetPlainText(Format("{0:#,0}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
}

void UIAppPangPopUp::RemoveAd(uint64_t adIdx) {
  auto& rows = _adList.Rows();
  const auto found = std::ranges::find(rows, adIdx, &ADData::ad_idx);
  // The offer may have gone already, for instance when a fresh list arrived before the reply that
  // removes it.
  if (found == rows.end()) return;
  rows.erase(found);
  ReloadScroll();
}

void UIAppPangPopUp::SetStatus(uint64_t adIdx, uint8_t status) {
  auto& rows = _adList.Rows();
  const auto found = std::ranges::find(rows, adIdx, &ADData::ad_idx);
  // Only the row is changed here. The reload below fills the cells again, and that carries the new
  // status into a cell's copy and its button sprite.
  if (found != rows.end()) found->ad_status = status;
  ReloadScroll();
}

void UIAppPangPopUp::ReloadScroll() { _adList.Refresh(); }

void UIAppPangPopUp::CellViewVisibilityChangedDelegate(Ref<Component> cell, int /*index*/, bool visible) {
  // The list hands over a plain component, possibly null, so the offer cell is looked up on its
  // object before use.
  const Ref<UIAppPangCell> offer = cell ? cell->Object()->GetComponent<UIAppPangCell>() : nullptr;
  if (!offer) return;
  if (visible) {
    // Needs the cell to be filled already, since the picture's address is read from its copy of
    // the row.
    offer->InitTexture();
  } else {
    offer->DeInitTexture();
  }
}

// Passes the popup along so that the cell can read the advertising identifier and report joins and
// claims back.
void UIAppPangPopUp::FillCell(UIAppPangCell& cell, const ADData& row, int /*index*/) { cell.SetData(row, this); }

}  // namespace Trovi
