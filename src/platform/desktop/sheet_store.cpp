#include "platform/desktop/sheet_store.h"

#include <algorithm>
#include <set>

#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/base/reflect.h"
#include "engine/base/text.h"
#include "engine/scene/background.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/ciphers.h"
#include "platform/configuration.h"
#include "platform/device_profile.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/store_receipt.h"

namespace platform {

using namespace engine;

namespace {

constexpr char kSheet[] = "ui/phone/StoreSheet";
// The store's own dialog lies over everything the app draws.
constexpr int kAboveTheApp = 30000;

std::string StoreFile() { return Use<DataFolders>().persistent + "/store.json"; }

StorePurchase NewPurchase(const std::string& productId, const std::string& payload, const std::string& accountId) {
  const std::string transactionId = "GPA." + ToHex(SecureRandomBytes(8));
  const ReceiptEntry entry{.productId = productId,
                           .transactionId = transactionId,
                           .packageName = Use<DeviceProfile>().packageName,
                           .purchaseToken = ToHex(SecureRandomBytes(16))};
  return {.transactionId = transactionId,
          .productId = productId,
          .receipt = WriteReceipt({entry}),
          .payload = payload,
          .accountId = accountId};
}

// The store's own servers take each payment, so that the game's server can ask them whether a receipt was paid. They
// know the store by its key, and hold the member who paid as the one whom the receipt may be credited to.
std::optional<HttpRequest> Registration(const StorePurchase& purchase) {
  const Configuration& configuration = Use<Configuration>();
  const std::string address = configuration.Get("store_url").AsString();
  const std::string key = configuration.Get("store_key").AsString();
  const std::vector<ReceiptEntry> entries = ReadReceipt(purchase.receipt);
  if (address.empty() || key.empty() || entries.size() != 1) return std::nullopt;
  const ReceiptEntry& entry = entries.front();
  std::string form;
  for (const auto& [name, value] : {std::pair{"productId", entry.productId},
                                    {"transactionId", entry.transactionId},
                                    {"packageName", entry.packageName},
                                    {"purchaseToken", entry.purchaseToken},
                                    {"accountId", purchase.accountId}}) {
    form += (form.empty() ? "" : "&") + std::string(name) + "=" + PercentEscape(value);
  }
  return HttpRequest{.url = address + "/purchases",
                     .method = HttpRequest::Method::PostForm,
                     .headers = {{"Authorization", "Bearer " + key}},
                     .form = std::move(form),
                     .timeOut = 15};
}

class SheetStore final : public Store, public Tracked {
 public:
  void Initialize(const std::vector<ConsumableProduct>& products, Listener listener) override {
    _products = products;
    _listener = std::move(listener);
    _unfinished = Load();
    CallNextFrame({this, &SheetStore::FinishInitializing});
  }

  bool IsAvailableToPurchase(const std::string& productId) const override {
    return _initialized && std::ranges::any_of(_products, [&](const auto& product) { return product.id == productId; });
  }

  void InitiatePurchase(const std::string& productId, const std::string& payload,
                        const std::string& accountId) override {
    if (!IsAvailableToPurchase(productId)) return Fail(productId, PurchaseFailureReason::ProductUnavailable);
    if (_sheet || IsUnfinished(productId)) return Fail(productId, PurchaseFailureReason::ExistingPurchasePending);
    OpenSheet(productId, payload, accountId);
  }

  void FinishPurchase(const std::string& transactionId) override {
    if (std::erase_if(_unfinished, [&](const auto& purchase) { return purchase.transactionId == transactionId; })) {
      Save();
    }
  }

  void RestoreTransactions(Callback<void(bool)> done) override {
    CallNextFrame({this, [this, done] {
                     DeliverUnfinished();
                     done(true);
                   }});
  }

 private:
  void FinishInitializing() {
    if (_products.empty()) return _listener.initializeFailed(InitializationFailureReason::NoProductsAvailable);
    _initialized = true;
    _listener.initialized();
    DeliverUnfinished();
  }

  // A damaged file is put aside, not overwritten, since it may hold payments.
  std::vector<StorePurchase> Load() const {
    const std::string path = StoreFile();
    if (!Files::Exists(path)) return {};
    try {
      return FromJson<std::vector<StorePurchase>>(Json::Parse(Files::ReadText(path)));
    } catch (const std::exception& error) {
      Log::Error(std::string("The store's file is damaged, and kept as store.json.damaged: ") + error.what());
      Files::PutAside(path);
      return {};
    }
  }

  void Save() const {
    try {
      Files::WriteText(StoreFile(), ToJson(_unfinished).Dump());
    } catch (const FileError& error) {
      Log::Error(error.what());
    }
  }

  std::string TitleOf(const std::string& productId) const {
    const auto product = std::ranges::find(_products, productId, &ConsumableProduct::id);
    return product == _products.end() || product->title.empty() ? productId : product->title;
  }

  std::string PriceOf(const std::string& productId) const {
    const auto product = std::ranges::find(_products, productId, &ConsumableProduct::id);
    return product == _products.end() ? std::string() : product->price;
  }

  bool IsUnfinished(const std::string& productId) const {
    return std::ranges::any_of(_unfinished, [&](const auto& purchase) { return purchase.productId == productId; });
  }

  void OpenSheet(const std::string& productId, const std::string& payload, const std::string& accountId) {
    _sheet = SceneObject::Instantiate(kSheet);
    if (!_sheet) return Fail(productId, PurchaseFailureReason::PurchasingUnavailable);
    _sheet->KeepAcrossScenes();
    _sheet->Set("sortingOrder", kAboveTheApp);
    _sheet->Child<Text>("Product_Txt")->SetPlainText(TitleOf(productId));
    _sheet->Child<Text>("Price_Txt")->SetPlainText(PriceOf(productId));
    _sheet->Child<Button>("Pay_Btn")->OnClick.Add(
        this, [this, productId, payload, accountId] { Pay(NewPurchase(productId, payload, accountId)); });
    const Action decline{this, [this, productId] { Answer(productId, PurchaseFailureReason::PaymentDeclined); }};
    const Action cancel{this, [this, productId] { Answer(productId, PurchaseFailureReason::UserCancelled); }};
    _sheet->Child<Button>("Decline_Btn")->OnClick.Add(decline);
    _sheet->Child<Button>("Close_Btn")->OnClick.Add(cancel);
    _sheet->Child<Button>("Outside_Btn")->OnClick.Add(cancel);
  }

  void CloseSheet() {
    if (_sheet) _sheet->Destroy();
    _sheet = nullptr;
  }

  // The player has paid: the purchase is kept before anything else, so that a kill while the store's servers are told
  // of it loses nothing, and the app hears of it once they have it.
  void Pay(const StorePurchase& purchase) {
    CloseSheet();
    if (!Registration(purchase)) {
      Log::Error("The store has no address and key of its servers in the configuration");
      return Fail(purchase.productId, PurchaseFailureReason::PurchasingUnavailable);
    }
    _unfinished.push_back(purchase);
    Save();
    Register(purchase, true);
  }

  // Telling the store's servers again is harmless: they take the same purchase again. The player is told of a failure
  // only for the payment just made.
  void Register(const StorePurchase& purchase, bool justPaid) {
    const std::optional<HttpRequest> registration = Registration(purchase);
    if (!registration) return Deliver(purchase);  // the app tells what is wrong with its receipt
    if (!_registering.insert(purchase.transactionId).second) return;
    Http::Client().Send(*registration, {this, [this, purchase, justPaid](const HttpResponse& answer) {
                                          Registered(purchase, answer, justPaid);
                                        }});
  }

  // Without the store's servers there is no payment that the game's server could credit. The purchase is kept all the
  // same, as the player paid, and told again at the next start.
  void Registered(const StorePurchase& purchase, const HttpResponse& answer, bool justPaid) {
    _registering.erase(purchase.transactionId);
    if (answer.Ok()) {
      _registered.insert(purchase.transactionId);
      return Deliver(purchase);
    }
    Log::Warning("The store's servers did not take the payment of " + purchase.productId + ": " + answer.error +
                 "; it is told again at the next start");
    if (justPaid) _listener.purchaseFailed(purchase.productId, PurchaseFailureReason::PurchasingUnavailable);
  }

  void Answer(const std::string& productId, PurchaseFailureReason reason) {
    CloseSheet();
    Fail(productId, reason);
  }

  void Fail(const std::string& productId, PurchaseFailureReason reason) {
    CallNextFrame({this, [this, productId, reason] { _listener.purchaseFailed(productId, reason); }});
  }

  // With nobody listening the purchase stays unfinished.
  void Deliver(const StorePurchase& purchase) {
    if (!_listener.purchased) return;
    if (_listener.purchased(purchase) == PurchaseProcessingResult::Complete) FinishPurchase(purchase.transactionId);
  }

  // Each purchase reaches the app once the store's servers have it, in this run.
  void DeliverUnfinished() {
    for (const StorePurchase& purchase : std::vector(_unfinished)) {
      if (_registered.contains(purchase.transactionId)) {
        Deliver(purchase);
      } else {
        Register(purchase, false);
      }
    }
  }

  std::vector<ConsumableProduct> _products;
  Listener _listener;
  bool _initialized = false;
  std::set<std::string> _registering;
  std::set<std::string> _registered;
  std::vector<StorePurchase> _unfinished;
  Ref<SceneObject> _sheet;
};

}  // namespace

std::shared_ptr<Store> MakeSheetStore() { return std::make_shared<SheetStore>(); }

}  // namespace platform
