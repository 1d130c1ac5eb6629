#include "ar_games/recognition/store_token/ui_store_token_popup.h"

#include "api/mining.h"
#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/store_data_set.h"
#include "ar_games/recognition/store_token/ui_store_token_popup_cell.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/base/json.h"
#include "engine/base/log.h"
#include "engine/base/reflect.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "net/command/web_net_manager.h"
#include "net/request_cipher.h"
#include "shop/boxes/ui_lp_usage_history_popup.h"

namespace Trovi {

void UIStoreTokenPopUp::Init() {
  _products.Attach(Child<RecyclingList>("Product_List"), PathManager::UI_POPUP_PATH + UIStoreTokenPopUpCell::CELL_PATH,
                   {this, [this](UIStoreTokenPopUpCell& cell, const ProductData& product, int index) {
                      cell.SetData(IconOf(product), product, index, index == _clickIndex);
                    }});
  _batteryUsageText = Child<Text>("BatteryUsage_Text");
  _date = Child<Text>("Date_Text");
  _productNameText = Child<Text>("ProductName_Text");
  _remainingTokenText = Child<Text>("RemainingToken_Text");
  _tokenNameText = Child<Text>("TokenName_Text");
  _lpPointText = Child<Text>("LPPoint_Text");
  _batteryCountText = Child<Text>("BatteryCount_Text");
  _selectNoticeText = Child<Text>("SelectNotice_Text");
  _selectedProductImg = Child<Image>("SelectedProduct_Img");
  _startBtn = Child<Button>("Start_Btn");
  _closeBtn = Child<Button>("Close_Btn");
  _startBtn->OnClick.Add(this, &UIStoreTokenPopUp::StartClick);
  _closeBtn->OnClick.Add(this, &UIStoreTokenPopUp::CloseClick);

  const BatteryManager& batteries = *BatteryManager::Instance();
  _batteryUsageText->SetPlainText(
      Format("( --{0})", batteries.UsingBatteryQuantityArray[static_cast<size_t>(USING_BATTERY_TYPE::FindingToken)]));
  UIStoreTokenPopUpCell::OnClickMsg() = {this, &UIStoreTokenPopUp::ClickCell};
  Child<Button>("LPPlus_Btn")->OnClick.Add([] { ShowPopup<UILPUsageHistoryPopUp>(); });
  Child<Button>("BatteryPlus_Btn")->OnClick.Add([] { BatteryManager::Instance()->ShowBatteryBuyNotice(); });
}

void UIStoreTokenPopUp::Show(const UIStoreTokenPopUpParam& parameter) {
  UIPopupBase::Show();
  SetButtonsInteractable(true);
  _storeProductListResponse = parameter.StoreProductListResponse;
  // One data set serves every store, so the server's name for it is never used.
  _storeProductListResponse.st_img_dataset = std::string(StoreDataSet::NAME);
  _iconDic.clear();
  _iconsLoaded = false;
  _iconLoading.Stop();
  _iconLoading = StartRoutine(LoadIcons());
  _products.SetRows(_storeProductListResponse.product_list);
  _date->SetPlainText(Format("이벤트 기간 : {0}~{1}", _storeProductListResponse.event_start_date,
                             _storeProductListResponse.event_end_date));
  UpdateLPPointNBatteryCount();
  _selectNoticeText->Object()->SetActive(true);
  _selectedProductImg->Object()->SetActive(false);
  if (!_storeProductListResponse.product_list.empty()) ClickCell(0);
}

// One icon a frame, so that a long list does not hold up the opening.
Routine UIStoreTokenPopUp::LoadIcons() {
  for (size_t i = 0; i < _storeProductListResponse.product_list.size(); ++i) {
    const std::string name = _storeProductListResponse.product_list[i].st_prd_img_name;
    if (_iconDic.contains(name)) continue;
    co_await NextFrame();
    if (Sprite icon = ReadIcon(name)) _iconDic.emplace(name, std::move(icon));
  }
  _iconsLoaded = true;
  // The product chosen on opening came before its icon: without this its picture would stay on the loading text.
  const auto& products = _storeProductListResponse.product_list;
  if (_clickIndex >= 0 && static_cast<size_t>(_clickIndex) < products.size()) {
    SetSelectedImage(products[static_cast<size_t>(_clickIndex)]);
  }
  _products.Refresh();
}

Sprite UIStoreTokenPopUp::ReadIcon(const std::string& imageName) {
  const std::string path = StoreDataSet::IconPath(imageName);
  if (path.empty()) {
    Log::Warning("Store token popup: a product picture name that is no file name: " + imageName);
    return {};
  }
  // The app's read-only assets are files on the desktop, read directly; on a phone they lie inside the installed
  // package, and an icon there would be fetched by its address instead.
  const auto bytes = Resources::LoadBytes(path);
  TexturePtr texture = bytes ? Texture::Decode(*bytes) : nullptr;
  if (!texture) {
    Log::Warning("Store token popup: no readable icon at " + path);
    return {};
  }
  return Sprite(std::move(texture));
}

Sprite UIStoreTokenPopUp::IconOf(const ProductData& product) const {
  const auto found = _iconDic.find(product.st_prd_img_name);
  return found == _iconDic.end() ? Sprite() : found->second;
}

void UIStoreTokenPopUp::ClickCell(int index) {
  if (index == _clickIndex) return;
  // OnClickMsg is open to any caller: an index outside the products shown would read past them.
  if (index < 0 || static_cast<size_t>(index) >= _storeProductListResponse.product_list.size()) return;
  const ProductData& product = _storeProductListResponse.product_list[static_cast<size_t>(index)];
  SetSelectedImage(product);
  SetProductTexts(product);
  _clickIndex = index;
  _products.Refresh();
}

// Set as a product is chosen, and once more when the icons have all been read.
void UIStoreTokenPopUp::SetSelectedImage(const ProductData& product) {
  const Sprite icon = IconOf(product);
  if (!icon) {
    _selectNoticeText->SetPlainText(LOADING_IMAGE_MSG);
    return;
  }
  _selectNoticeText->Object()->SetActive(false);
  _selectedProductImg->Object()->SetActive(true);
  _selectedProductImg->SetSprite(icon);
}

void UIStoreTokenPopUp::SetProductTexts(const ProductData& product) {
  _tokenNameText->SetPlainText("획득가능 토큰 : " + product.st_prd_symbol);
  _remainingTokenText->SetPlainText("남은수량 : " + product.st_prd_remainder_token);
  _productNameText->SetPlainText("상품명 : " + product.st_prd_name);
}

void UIStoreTokenPopUp::UpdateLPPointNBatteryCount() {
  _lpPointText->SetPlainText(Format("{0:#,###}", PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  _batteryCountText->SetPlainText(Format("X {0}", BatteryManager::Instance()->Data().battery_quantity));
}

void UIStoreTokenPopUp::StartClick() {
  if (_clickIndex < 0) return ShowNotice(SELECT_PRODUCT_MSG);
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return batteries->ShowBatteryBuyNotice();
  SetButtonsInteractable(false);
  const ProductData& product = _storeProductListResponse.product_list.at(static_cast<size_t>(_clickIndex));
  auto& api = GetApi<API::FixedTokenMiningStart>();
  API::FixedTokenMiningStartRequest& request = api.RequestData();
  request.spot_idx = _storeProductListResponse.spot_idx;
  request.st_no = _storeProductListResponse.st_no;
  request.evt_idx = _storeProductListResponse.evt_idx;
  request.tk_prd_idx = product.tk_prd_idx;
  request.st_prd_idx = product.st_prd_idx;
  api.CompleteMsg = {this, &UIStoreTokenPopUp::CompleteFixedTokenMiningStart};
  api.ErrorMsg = {this, [this] { ErrorFixedTokenMiningStart(); }};
  // A start whose answer is lost does not quit the app: without this, start and close would stay dead for good.
  api.Request({this, [this] { SetButtonsInteractable(true); }});
}

// A reply whose session cannot be read starts nothing: the player is told, the popup closes, and no battery goes.
void UIStoreTokenPopUp::CompleteFixedTokenMiningStart(const API::FixedTokenMiningStartResponse& reply) {
  Data session;
  try {
    session = API::ReadMiningSession(reply.data);
  } catch (const std::exception& error) {
    Log::Warning(std::string("Store token popup: an unreadable start reply: ") + error.what());
    ShowNotice(START_FAILED_MSG);
    return Close();
  }
  StartRecognition(session.mining_session_id);
}

void UIStoreTokenPopUp::StartRecognition(const std::string& miningSessionId) {
  const ProductData& product = _storeProductListResponse.product_list.at(static_cast<size_t>(_clickIndex));
  ObjectRecognitionSceneManager::Statics() = {.DataSetName = _storeProductListResponse.st_img_dataset,
                                              .ProductData = product,
                                              .PlayTime = 60,
                                              .MiningSessionID = miningSessionId};
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::ObjectRecognitionScene);
  BatteryManager::Instance()->UseBattery(USING_BATTERY_TYPE::FindingToken);
}

void UIStoreTokenPopUp::ErrorFixedTokenMiningStart() { HidePopup<UIStoreTokenPopUp>(); }

// Until the icon routine has gone through the list, the popup stays. The routine's end is the test, not a count of
// icons: products sharing a picture, or one whose picture cannot be read, would keep the count short and the popup open
// for good.
void UIStoreTokenPopUp::CloseClick() {
  if (_iconsLoaded) Close();
}

bool UIStoreTokenPopUp::EscapeClose() { return _iconsLoaded; }

void UIStoreTokenPopUp::SetButtonsInteractable(bool interactable) {
  _startBtn->SetInteractable(interactable);
  _closeBtn->SetInteractable(interactable);
}

}  // namespace Trovi
