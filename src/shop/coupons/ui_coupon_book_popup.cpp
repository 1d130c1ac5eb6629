/*
 * Runs the coupon book: it requests the list, keeps the reply with its pictures, and feeds a
 * recycling list with rows of two coupons. Init finds the parts, Show subscribes to changes and
 * requests the list if it is missing or old, and CompleteCouponList stores the reply, takes the
 * pictures, reloads the rows and starts the wait for the next request. Rows read and change the
 * records kept here, and a generation count tells them when the list was replaced. The chances
 * shown come from the event status, which a claim lowers.
 */
#include "shop/coupons/ui_coupon_book_popup.h"

#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "main/events/event_status_check_manager.h"
#include "shop/coupons/ui_coupon_book_cell.h"
#include "startup/profile/my_info_base.h"

namespace Trovi {
namespace {

// Without a status the book shows 0 chances.
uint16_t StatusChances() {
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  return status ? status->basketball_available_quantity : 0;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares MyInfoBase, and the
// unique_ptr needs the complete type to delete it.
UICouponBookPopUp::UICouponBookPopUp() = default;
UICouponBookPopUp::~UICouponBookPopUp() = default;

double& UICouponBookPopUp::ReceiveTime() {
  struct Moment {
    double seconds = 0;
  };
  return PerRun<Moment>().seconds;
}

void UICouponBookPopUp::Init() {
  Child<Button>(BACK_BTN)->OnClick.Add(this, &UICouponBookPopUp::Close);
  _progressLoadObj = Child(PROGRESS_LOAD_OBJ);
  _progressLoadObj->SetActive(false);
  Child<Button>(COUPON_PLUS_BTN)->OnClick.Add(this, &UICouponBookPopUp::ShowPlusButtonMessage);
  _available_quantityText = Child<Text>(AVAILABLE_QUANTITY_TEXT);
  _myInfo = std::make_unique<MyInfoBase>(Child("MyInfo"));
  _scroller = Child<RecyclingList>("Scroller");
  _cellView = PathManager::UI_POPUP_PATH + "UICouponBookCell/UICouponBookCell";
  _cellViewHeight = RecyclingList::TemplateSize(_cellView).y;
  // Set after the cell's path and height, since the list's questions to its source are answered
  // from them.
  _scroller->SetSource(this);
  ReceiveTime() = Time::Now();
}

void UICouponBookPopUp::Show() {
  UIPopupBase::Show();
  _myInfo->InitMyInfo();
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Add(this, &UICouponBookPopUp::UpdateLPPointUI);
  EventStatusCheckManager::Instance()->UpdateEventMsg.Add(this, &UICouponBookPopUp::UpdateEvent);
  // A first showing always asks, as the state is still NONE. After that the age decides: a list
  // that came 200 seconds ago is kept, and one of 600 seconds or more is requested again.
  if (_curState == SEND_STATE::NONE || Time::Now() - ReceiveTime() >= REQUEST_DELAY_TIME) RequestCouponList();
}

void UICouponBookPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  EventStatusCheckManager::Instance()->UpdateEventMsg.Remove(this, &UICouponBookPopUp::UpdateEvent);
  PlayerInfo::GetInstnace()->ChangeValueCallBack.Remove(this, &UICouponBookPopUp::UpdateLPPointUI);
  // The strip's picture holds a cache reference, which a popup gives back as it hides.
  _myInfo->DeinitMyInfo();
  _waitRequest.Stop();
}

void UICouponBookPopUp::Update() { _myInfo->UpdateBattery(); }

void UICouponBookPopUp::OnDestroy() {
  UIPopupBase::OnDestroy();
  ReleaseTextures();
  // The manager may be gone before the popup is destroyed, so this is asked before Instance is
  // used.
  if (!EventStatusCheckManager::IsNull()) {
    EventStatusCheckManager::Instance()->UpdateEventMsg.Remove(this, &UICouponBookPopUp::UpdateEvent);
  }
}

void UICouponBookPopUp::UpdateLPPointUI() { _myInfo->UpdateMyInfo(); }

// A request that fails leaves the list covered; the popup asks again only when it is made anew.
void UICouponBookPopUp::RequestCouponList() {
  // One request at a time: a call while another is out does nothing.
  if (_curState == SEND_STATE::SEND) return;
  _curState = SEND_STATE::SEND;
  _progressLoadObj->SetActive(true);
  // The handler is in place before the request goes out, so the reply has somewhere to arrive.
  _list.CompleteMsg = {this, &UICouponBookPopUp::CompleteCouponList};
  _list.Request();
}

void UICouponBookPopUp::CompleteCouponList(const API::GetIllustratedBookListResponse& reply) {
  _illustratedBookData = reply;
  // Raised before the reload below. Rows compare index and generation, so without it a row at the
  // same index would take the new record for the old one and keep its former texts and pictures.
  ++_generation;
  const int count = static_cast<int>(reply.couponList.size());
  // Rounds up: 5 coupons give 2 + 1 = 3 rows, the last with one half empty.
  _cellCount = count / 2 + count % 2;
  // Done before the reload, so that pictures the cache already has are kept by the time the rows
  // are bound and look for them.
  InitTexture();
  ShowAvailableQuantity();
  // Every list of the app has an empty look; without it an event with no coupons would leave a blank page.
  _scroller->ShowLooks({.empty = count == 0});
  _scroller->Reload();
  _scroller->JumpTo(0, {.view = 0, .cell = 0.01f});
  _progressLoadObj->SetActive(false);
  _curState = SEND_STATE::COMPLETE;
  ReceiveTime() = Time::Now();
  // A timer left from the list before would ask again before ten minutes have passed since this one.
  _waitRequest.Stop();
  _waitRequest = StartRoutine(WaitRequest());
}

// Waits and asks once, without a loop: the next wait is started by CompleteCouponList when the
// reply arrives.
Routine UICouponBookPopUp::WaitRequest() {
  co_await Seconds(REQUEST_DELAY_TIME);
  RequestCouponList();
}

void UICouponBookPopUp::InitTexture() {
  ReleaseTextures();
  for (const CouponData& coupon : _illustratedBookData->couponList) {
    for (const auto& piece : coupon.pieces) {
      // Pieces not held are drawn clear, so their pictures are not requested.
      if (piece.aquired != 0) RequestTexture(piece.thumbnail);
    }
    RequestTexture(coupon.thumbnail);
  }
}

// A picture in the cache comes at once, a reference each time; one still downloading comes once through
// OnCompleteDownLoad, however often it was asked for.
void UICouponBookPopUp::RequestTexture(const std::string& url) {
  if (TexturePtr texture =
          SnapShotDownloadManager::OfScene()->Get(url, {this, &UICouponBookPopUp::OnCompleteDownLoad})) {
    AddTexture(url, std::move(texture));
  }
}

void UICouponBookPopUp::ReleaseTextures() {
  // The cache may no longer exist when the popup goes; the kept textures are dropped either way.
  if (const auto cache = SnapShotDownloadManager::Instance()) {
    for (const auto& [url, textures] : _textureList) {
      // One release for each texture kept: an address that three held pieces took from the cache
      // has three entries and gives back three references.
      for (size_t i = 0; i < textures.size(); ++i) cache->Release(url, {this, &UICouponBookPopUp::OnCompleteDownLoad});
    }
  }
  _textureList.clear();
}

void UICouponBookPopUp::AddTexture(const std::string& url, TexturePtr texture) {
  if (url.empty()) return;
  _textureList[url].push_back(std::move(texture));
}

TexturePtr UICouponBookPopUp::GetTexture(const std::string& url) const {
  const auto kept = _textureList.find(url);
  return kept == _textureList.end() || kept->second.empty() ? nullptr : kept->second.front();
}

// A failed download holds no reference.
void UICouponBookPopUp::OnCompleteDownLoad(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  if (download.URL.empty() || !download.Texture) return;
  AddTexture(download.URL, download.Texture);
  // Rows out of view need no call, since they find the picture through GetTexture when they are
  // bound. That is why it is kept before the visible rows are told.
  for (const auto& cell : _scroller->VisibleCells<UICouponBookCell>()) cell->SetTexture(download.URL, download.Texture);
}

// The event status's count, not the list's own.
void UICouponBookPopUp::ShowAvailableQuantity() {
  _available_quantityText->SetPlainText(Format("{0}", StatusChances()));
}

// Spends the chance locally, without a new request: 3 in the shared status becomes 2, and 0 stays
// 0. The status is changed first because the list's own count and the text are both taken from it.
void UICouponBookPopUp::GetCoupon(int /*dataIdx*/) {
  if (auto* status = EventStatusCheckManager::Instance()->StatusData()) {
    if (status->basketball_available_quantity > 0) --status->basketball_available_quantity;
  }
  if (_illustratedBookData) _illustratedBookData->available_quantity = StatusChances();
  ShowAvailableQuantity();
  ReloadScrollPos();
}

void UICouponBookPopUp::ReloadScrollPos() { _scroller->ReloadKeepingPosition(); }

// The coupon page sells the same chances the same way.
void UICouponBookPopUp::ShowPlusButtonMessage() { EventStatusCheckManager::Instance()->OfferBasketballChances(); }

void UICouponBookPopUp::UpdateEvent() {
  if (_illustratedBookData) _illustratedBookData->available_quantity = StatusChances();
  ShowAvailableQuantity();
}

// The pointer leads into the stored reply, which the next list replaces, so it must not be kept.
// An index past the end is an ordinary case: the last row of an odd list asks for one.
UICouponBookPopUp::CouponData* UICouponBookPopUp::Coupon(int index) {
  if (!_illustratedBookData || index < 0 || index >= static_cast<int>(_illustratedBookData->couponList.size())) {
    return nullptr;
  }
  return &_illustratedBookData->couponList[index];
}

int UICouponBookPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return _cellCount; }

float UICouponBookPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellViewHeight; }

Ref<Component> UICouponBookPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  // In a list of 5 coupons, row 2 takes coupons 4 and 5; the latter is null, which hides the
  // second half.
  const std::array<const CouponData*, UICouponBookCell::ITEM_COUNT> pair{Coupon(2 * dataIndex),
                                                                         Coupon(2 * dataIndex + 1)};
  const auto cell = list.TakeCell<UICouponBookCell>(_cellView);
  // Bound at each call, because the cell taken may have shown another row before.
  cell->SetData(pair, dataIndex, _illustratedBookData ? _illustratedBookData->available_quantity : 0, *this);
  return cell;
}

}  // namespace Trovi
