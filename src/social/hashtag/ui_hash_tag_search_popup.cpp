#include "social/hashtag/ui_hash_tag_search_popup.h"

#include <algorithm>
#include <cmath>

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "main/events/event_banner_manager.h"
#include "main/events/ui_event_banner_cell.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/ui_hash_tag_search_cell.h"
#include "social/hashtag/ui_hash_tag_search_sub_popup.h"

namespace Trovi {
namespace {

const std::string kTagRow = PathManager::UI_POPUP_PATH + "UIHashTagSearchPopUp/UIHashTagSearchCell";
const std::string kBanner = PathManager::UI_POPUP_PATH + "UIEventBannerCell/UIEventBannerCell";

const std::vector<EventBannerManager::BannerData>& Banners() {
  static const std::vector<EventBannerManager::BannerData> kNone;
  const auto manager = EventBannerManager::Instance();
  return manager ? manager->BannerDataList() : kNone;
}

}  // namespace

UIHashTagScrollDataBase::UIHashTagScrollDataBase(Ref<RecyclingList> list) : _list(std::move(list)) {
  _list->SetSource(this);
}

int UIHashTagScrollDataBase::GetNumberOfCells(RecyclingList& /*list*/) { return 0; }
float UIHashTagScrollDataBase::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return 0; }
Ref<Component> UIHashTagScrollDataBase::GetCellView(RecyclingList& /*list*/, int /*dataIndex*/) { return nullptr; }

void UIHashTagScrollDataBase::ResetScroll() {
  _list->Reload();
  _list->JumpTo(0);
}

UIHashTagScrollData::UIHashTagScrollData(Ref<RecyclingList> list, Ref<SceneObject> progressBlock)
    : UIHashTagScrollDataBase(std::move(list)),
      _progressBlock(std::move(progressBlock)),
      _rowHeight(RecyclingList::TemplateSize(kTagRow).y) {}

void UIHashTagScrollData::Init() {
  _ids.clear();
  const auto manager = PopularityHashTagManager::Instance();
  if (!manager) return ShowLooks();
  if (manager->StateType() == PopularityHashTagManager::STATE_TYPE::INIT_TYPE) manager->LoadPopularTag();
  manager->TagListCompleteCallBack = {this, &UIHashTagScrollData::TagListComplete};
  // The list holds the one receiver of the pages and tells the row of that tag, wherever it is; a row of its own
  // would leave every other row's strip empty until it is bound again.
  manager->TagVideoListCompleteCallBack = {this, &UIHashTagScrollData::TagVideoListComplete};
  _ids = manager->TagIds();
  ShowLooks();
}

void UIHashTagScrollData::DeInit() {
  if (const auto manager = PopularityHashTagManager::Instance()) {
    manager->TagListCompleteCallBack = nullptr;
    manager->TagVideoListCompleteCallBack = nullptr;
  }
}

void UIHashTagScrollData::TagListComplete() {
  if (const auto manager = PopularityHashTagManager::Instance()) _ids = manager->TagIds();
  ShowLooks();
  ResetScroll();
}

void UIHashTagScrollData::TagVideoListComplete(const std::string& id) {
  for (const auto& row : _list->VisibleCells<UIHashTagSearchCell>()) row->TagVideoListComplete(id);
}

// The spinner shows until the tag list has come, also when it came before the popup opened: left as the template
// shows it, it would turn for ever over the tags of a reopened popup. A list that came empty shows the empty look,
// where it would be a blank box under its heading.
void UIHashTagScrollData::ShowLooks() {
  const auto manager = PopularityHashTagManager::Instance();
  const bool received = !manager || manager->StateType() == PopularityHashTagManager::STATE_TYPE::MAX_TYPE;
  if (received && _progressBlock) _progressBlock->SetActive(false);
  _list->ShowLooks({.loading = false, .empty = received && _ids.empty()});
}

int UIHashTagScrollData::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_ids.size()); }

float UIHashTagScrollData::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _rowHeight; }

Ref<Component> UIHashTagScrollData::GetCellView(RecyclingList& list, int dataIndex) {
  const auto row = list.TakeCell<UIHashTagSearchCell>(kTagRow);
  row->SetData(_ids.at(static_cast<size_t>(dataIndex)));
  return row;
}

UIHashTagEventBannerScrollData::UIHashTagEventBannerScrollData(Ref<RecyclingList> list, Ref<ToggleGroup> toggleGroup)
    : UIHashTagScrollDataBase(std::move(list)), _toggleGroup(std::move(toggleGroup)) {
  _list->OnSnapped.Add(this, &UIHashTagEventBannerScrollData::ScrollerSnappedDelegate);
  _list->OnDragStateChanged.Add(this, &UIHashTagEventBannerScrollData::OnChangeDragState);
  _list->OnScrolled.Add(this, &UIHashTagEventBannerScrollData::ScrollerScrolledDelegate);
  _toggles = _toggleGroup->Toggles();
  for (size_t i = 0; i < _toggles.size(); ++i) {
    const int index = static_cast<int>(i);
    _toggles[i]->OnValueChanged.Add(this, [this, index](bool on) { ToggleChanged(index, on); });
  }
}

void UIHashTagEventBannerScrollData::Init() {
  if (const auto manager = EventBannerManager::Instance()) {
    manager->CompleteDownLoadTextureCallBack.Add(this, &UIHashTagEventBannerScrollData::CompleteDownloadBannerTexture);
    manager->CompleteAllTextureDownloadCallBack.Add(this, &UIHashTagEventBannerScrollData::CompleteAllTextureDownload);
  }
  _snapIndex = -1;
  ResetScroll();
  ResetToggles();
}

void UIHashTagEventBannerScrollData::DeInit() {
  if (const auto manager = EventBannerManager::Instance()) {
    manager->CompleteDownLoadTextureCallBack.RemoveAll(this);
    manager->CompleteAllTextureDownloadCallBack.RemoveAll(this);
  }
}

// Every indicator off, those past the last banner hidden, then the first one on, which jumps to the first banner.
void UIHashTagEventBannerScrollData::ResetToggles() {
  const size_t count = Banners().size();
  for (size_t i = 0; i < _toggles.size(); ++i) {
    _toggles[i]->SetIsOnWithoutNotify(false);
    _toggles[i]->Object()->SetActive(i < count);
  }
  if (!_toggles.empty()) _toggles[0]->SetIsOn(true);
}

// By the address the banner manager downloaded and names each download by: the banner's older address matches none.
void UIHashTagEventBannerScrollData::CompleteDownloadBannerTexture(const std::string& url, TexturePtr texture) {
  for (const auto& cell : _list->VisibleCells<UIEventBannerCell>()) {
    if (cell->BannerData().ImageUrl() == url) return cell->SetTexutre(std::move(texture));
  }
}

void UIHashTagEventBannerScrollData::CompleteAllTextureDownload() {
  _snapIndex = -1;
  ResetToggles();
  ResetScroll();
}

double UIHashTagEventBannerScrollData::SnapWatchOffset() const {
  return std::clamp(_list->Object()->Get("snapWatchOffset").AsDouble(), 0.0, 1.0);
}

double UIHashTagEventBannerScrollData::BannerWidth() const {
  return _list->Object()->Require<RectTransform>()->Size().x;
}

int UIHashTagEventBannerScrollData::GetSnapDataIdx() const {
  const int count = _list->Count();
  // With no banners there is no cell to name, and the wrap below would divide by zero.
  if (count == 0) return -1;
  const int index = _list->IndexAt(_list->ScrollPosition() + _list->ViewLength() * SnapWatchOffset());
  return ((index % count) + count) % count;
}

void UIHashTagEventBannerScrollData::OnChangeDragState(Scroller::DragState dragState,
                                                       const PointerEvent& /*eventData*/) {
  if (dragState == Scroller::DragState::Begin) {
    if (_list->Count() > 0) _snapIndex = GetSnapDataIdx();
    return;
  }
  if (std::abs(_list->Velocity()) < 100 && !_list->IsSnapping()) _list->Snap();
}

// A flick moves exactly one banner: it runs on fast until the next banner reaches the watch point, or is set beside
// the banner it left when one frame carried it further. The list's velocity grows with its position, so a move towards
// the first banner is negative here.
void UIHashTagEventBannerScrollData::ScrollerScrolledDelegate(double /*position*/) {
  const double velocity = _list->Velocity();
  if (_list->IsDragging() || _list->Count() == 0 || std::abs(velocity) < 50 || _list->IsSnapping()) return;
  _list->SetVelocity(velocity >= 0 ? 10000 : -10000);
  const int index = GetSnapDataIdx();
  if (index == _snapIndex) return;
  if (std::abs(index - _snapIndex) > 1) {
    const double width = BannerWidth();
    double position = width * _snapIndex + (velocity < 0 ? -width : width);
    if (position < 0) position += width * (_list->Count() + 1) - width * SnapWatchOffset();
    _list->SetScrollPosition(position);
  }
  _list->Snap();
}

void UIHashTagEventBannerScrollData::ToggleChanged(int index, bool on) {
  if (!on || index == _snapIndex) return;
  _list->JumpTo(index);
  _snapIndex = index;
}

// The indicator's change then moves the snap index; a banner past the last indicator selects none.
void UIHashTagEventBannerScrollData::ScrollerSnappedDelegate(int dataIndex) {
  if (dataIndex >= 0 && dataIndex < std::ssize(_toggles)) _toggles[static_cast<size_t>(dataIndex)]->SetIsOn(true);
}

int UIHashTagEventBannerScrollData::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(Banners().size());
}

// One banner fills the strip.
float UIHashTagEventBannerScrollData::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  return static_cast<float>(BannerWidth());
}

Ref<Component> UIHashTagEventBannerScrollData::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIEventBannerCell>(kBanner);
  const auto& banners = Banners();
  if (dataIndex < std::ssize(banners)) cell->SetData(banners[static_cast<size_t>(dataIndex)]);
  return cell;
}

void UIHashTagSearchPopUp::Init() {
  _inputField = Child<InputField>("InputField");
  Child<Button>("Search_Btn")->OnClick.Add(this, &UIHashTagSearchPopUp::SearchClick);
  Child<Button>("Back_Btn")->OnClick.Add(this, &UIHashTagSearchPopUp::BackClick);
  _sources[0] = std::make_unique<UIHashTagScrollData>(Child<RecyclingList>("ScrollView"), Child("ProgressBar_Block"));
  _sources[1] = std::make_unique<UIHashTagEventBannerScrollData>(Child<RecyclingList>("Banner_Scroll"),
                                                                 Child<ToggleGroup>("BannerToggle_Group"));
}

// Shown again while open, the sources start over rather than listen twice.
void UIHashTagSearchPopUp::Show() {
  UIPopupBase::Show();
  if (std::exchange(_shown, true)) {
    for (const auto& source : _sources) source->DeInit();
  }
  for (const auto& source : _sources) source->Init();
}

void UIHashTagSearchPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  if (std::exchange(_shown, false)) {
    for (const auto& source : _sources) source->DeInit();
  }
}

void UIHashTagSearchPopUp::OnDestroy() {
  if (std::exchange(_shown, false)) {
    for (const auto& source : _sources) source->DeInit();
  }
  UIPopupBase::OnDestroy();
}

void UIHashTagSearchPopUp::SearchClick() {
  const std::string text = _inputField->Text();
  if (text.empty()) return;
  UIHashTagSearchSubPopUp::Open(text);
}

void UIHashTagSearchPopUp::BackClick() { Close(); }

}  // namespace Trovi
