#include "shop/purchase/iap_manager.h"

#include <algorithm>

#include "api/purchase.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/scene/scenes.h"
#include "main/battery/battery_manager.h"
#include "main/events/event_status_check_manager.h"
#include "net/command/ui_progress_bar_popup.h"
#include "net/session.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "platform/device_profile.h"
#include "records/tables/shop_tables.h"

namespace Trovi {
namespace {

constexpr char kRequestError[] = "RequestError";

bool IsApple() {
  const std::string& platform = Use<DeviceProfile>().platformName;
  return platform == "IPhonePlayer" || platform == "OSXPlayer";
}

}  // namespace

// Also ignored while the store still answers an earlier call: the start-up passes again after a logout, and a second
// start would register the listener twice.
void IAPManager::InitializePurchasing(const std::vector<std::string>& codeArray) {
  if (IsInitialized() || _initializing || codeArray.empty()) return;
  std::vector<ConsumableProduct> products;
  for (const std::string& code : codeArray) {
    const ProductsDataTable* row = FindProductByCode(code);
    // The title and price are what this desktop's store shows on its own sheet.
    products.push_back({.id = code,
                        .title = row ? row->name : code,
                        .price = row ? Format("₩{0:N0}", row->price) : "",
                        .storeSpecificIds = {{"AppleAppStore", code}, {"GooglePlay", code}}});
  }
  _initializing = true;
  Use<Store>().Initialize(products, {.initialized = {this, &IAPManager::OnInitialized},
                                     .initializeFailed = {this, &IAPManager::OnInitializeFailed},
                                     .purchased = {this, &IAPManager::ProcessPurchase},
                                     .purchaseFailed = {this, &IAPManager::OnPurchaseFailed}});
}

void IAPManager::OnInitialized() {
  _initializing = false;
  storeController = &Use<Store>();
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
  _initializing = false;
  ShowNotice(Format("구매 초기화 실패({0})", EnumName(reason)));
}

void IAPManager::BuyProductID(const std::string& productId, const std::string& extraData,
                              CompleteCallBack completeCallBack) {
  ShowPopup<UIProgressBarPopUp>();
  _buying = {.productId = productId, .CompleteMsg = std::move(completeCallBack)};
  if (!IsInitialized()) return StopBuying("the store is not ready");
  if (!storeController->IsAvailableToPurchase(productId)) return StopBuying("the store does not sell it");
  try {
    storeController->InitiatePurchase(productId, extraData, PlayerInfo::GetInstnace()->_s_no());
  } catch (const std::exception& error) {
    StopBuying(error.what());
  }
}

void IAPManager::StopBuying(const std::string& why) {
  Log::Warning(Format("The purchase of {0} did not start: {1}", _buying.productId, why));
  _buying = {};
  HidePopup<UIProgressBarPopUp>();
}

IAPManager::CompleteCallBack IAPManager::EndPurchaseOf(const std::string& productId) {
  if (_buying.productId != productId) return nullptr;
  return std::exchange(_buying, {}).CompleteMsg;
}

// Every purchase stays Pending here; the store is told to finish it once the server has granted all of it.
PurchaseProcessingResult IAPManager::ProcessPurchase(const StorePurchase& purchase) {
  HidePopup<UIProgressBarPopUp>();
  CompleteCallBack callback = EndPurchaseOf(purchase.productId);
  // A restore delivers every unfinished purchase again, the one whose report is on its way included: reported a
  // second time, its goods would be asked for twice.
  if (IsReporting(purchase.transactionId)) return PurchaseProcessingResult::Pending;
  Report report{.purchase = purchase, .entries = ReadReceipt(purchase.receipt), .CompleteMsg = std::move(callback)};
  if (report.entries.empty()) {
    // Said in the log, as nothing else tells why a player who has paid received nothing.
    Log::Error("A purchase of " + purchase.productId + " has a receipt that cannot be read; it is kept unfinished");
    return PurchaseProcessingResult::Pending;
  }
  // A paid entry that the table lacks stays unfinished with the store rather than being thrown away: a later table may
  // list it.
  std::erase_if(report.entries, [&](const ReceiptEntry& entry) {
    if (FindProductByCode(entry.productId)) return false;
    Log::Warning("The receipt names a product that the table lacks: " + entry.productId);
    report.finishable = false;
    return true;
  });
  if (!report.entries.empty()) _reports.push_back(std::move(report));
  SendReports();
  return PurchaseProcessingResult::Pending;
}

bool IAPManager::IsReporting(const std::string& transactionId) const {
  return std::ranges::any_of(_reports,
                             [&](const Report& report) { return report.purchase.transactionId == transactionId; });
}

void IAPManager::SendReports() {
  if (_sending || _reports.empty()) return;
  _sending = true;
  StartRoutine(SendFirstReport());
}

// Only a member can be granted anything, and the server's word is shown as a notice, so a purchase replayed at start-up
// waits for the login and for a scene past the splash.
Routine IAPManager::SendFirstReport() {
  co_await Until([] {
    return !Session::Id().empty() && !SceneController::GetInstance()->IsSwitching() &&
           Scenes::CurrentName() != SceneController::SceneName(SCENE_GENRE::SplashScene_new);
  });
  SendEntry(_reports.front());
}

void IAPManager::SendEntry(const Report& report) {
  const ReceiptEntry& entry = report.entries.front();
  const uint16_t price = FindProductByCode(entry.productId)->price;
  if (entry.kind == ReceiptEntry::Kind::AppleAppStore) {
    Log::Info(Format("Reporting {0} x{1}", entry.productId, entry.quantity));
    Send(GetApi<API::PurchasePaymentProductApple>(), entry, price, report.purchase.payload);
  } else {
    Send(GetApi<API::PurchasePaymentProductGoogle>(), entry, price, report.purchase.payload);
  }
}

template <class Command>
void IAPManager::Send(Command& api, const ReceiptEntry& entry, uint16_t price, const std::string& extraData) {
  auto& request = api.RequestData();
  request.productCode = entry.productId;
  request.transactionId = entry.transactionId;
  request.price = price;
  request.extra_data = extraData;
  if constexpr (requires { request.purchaseToken; }) {
    request.packageName = entry.packageName;
    request.purchaseToken = entry.purchaseToken;
    api.CompleteMsg = {this, &IAPManager::CompletePurchasePaymentProductGoogle};
  } else {
    request.originalTransactionIdentifier = entry.originalTransactionIdentifier;
    api.CompleteMsg = {this, &IAPManager::CompletePurchasePaymentProductApple};
  }
  api.ErrorMsg = {this, &IAPManager::RequestError};
  // Both stores set their handlers before Request: no reply comes within the frame that sent it, so after is the same.
  api.Request({this, &IAPManager::EndReport});
}

void IAPManager::CompletePurchasePaymentProductGoogle(const API::PurchaseResponse& response) {
  CompletePurchasePaymentProduct(response);
}

void IAPManager::CompletePurchasePaymentProductApple(const API::PurchaseResponse& response) {
  CompletePurchasePaymentProduct(response);
}

// Both stores' replies are granted alike.
void IAPManager::CompletePurchasePaymentProduct(const API::PurchaseResponse& response) {
  if (API::GetEventStatusResponse* status = EventStatusCheckManager::Instance()->StatusData()) {
    status->basketball_available_quantity = response.illustratedBookRoundNumber;
  }
  EventStatusCheckManager::Instance()->UpdateEventMsg();
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  // The server's own count: adding one for every purchase would count basketball chances and boss entries as
  // batteries, and so price the next battery charge wrongly and reach the day's limit early.
  batteries->Data().today_battery_buy_count = response.today_battery_buy_count;
  batteries->SetBatteryCount(response.possble_buy_battery_count);

  Report& report = _reports.front();
  report.entries.erase(report.entries.begin());
  if (!report.entries.empty()) return SendEntry(report);
  if (report.finishable) Use<Store>().FinishPurchase(report.purchase.transactionId);
  const CompleteCallBack callback = report.CompleteMsg;
  EndReport();
  callback("");
}

// The purchase stays unfinished with the store, and is reported again at the next start.
void IAPManager::RequestError() { _reports.front().CompleteMsg.Take()(kRequestError); }

void IAPManager::EndReport() {
  _reports.erase(_reports.begin());
  _sending = false;
  SendReports();
}

void IAPManager::OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) {
  HidePopup<UIProgressBarPopUp>();
  if (reason == PurchaseFailureReason::UserCancelled) return;
  const CompleteCallBack callback = EndPurchaseOf(productId);
  callback(EnumName(reason));
  Log::Warning(Format("The purchase of {0} failed: {1}", productId, EnumName(reason)));
  ShowNotice(Format("구매 실패({0})", EnumName(reason)));
}

void IAPManager::RestorePurchase() {
  if (!IsInitialized()) return Log::Info("The store is not ready to restore purchases");
  if (!IsApple()) return Log::Info("Restoring purchases is for Apple's devices only");
  storeController->RestoreTransactions(
      {this, [](bool succeeded) { Log::Info(succeeded ? "Purchases restored" : "Restoring purchases failed"); }});
}

}  // namespace Trovi
