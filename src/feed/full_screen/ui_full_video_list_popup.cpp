#include "feed/full_screen/ui_full_video_list_popup.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/path_manager.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/full_screen/ui_full_video_cell.h"
#include "net/command/ui_progress_bar_popup.h"

namespace Trovi {
namespace {

const std::string kCellPath = PathManager::UI_POPUP_PATH + "UIFullVideoCell/UIFullVideoCell";
constexpr double kDoubleTapForget = 1.0;  // a first tap older than this is forgotten at the next release
constexpr double kSnapSpeed = 100;        // a list released slower than this comes to rest on the nearest video
constexpr double kFlingSpeed = 10000;     // a flick is hurried on to the next video at this speed

}  // namespace

Ref<UIFullVideoListPopUp> UIFullVideoListPopUp::Open(std::shared_ptr<VideosListParam> list, int dataIndex,
                                                     bool overlap) {
  UIFullVideoListPopUpParam& param = Param();
  param.VideoListParam = std::move(list);
  param.DataIndex = dataIndex;
  const auto manager = UIPopupManager::Instance();
  return manager ? manager->Show<UIFullVideoListPopUp>(param, overlap) : nullptr;
}

void UIFullVideoListPopUp::Init() {
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _scroller->OnSnapped.Add(this, &UIFullVideoListPopUp::ScrollerSnappedDelegate);
  _scroller->OnDragStateChanged.Add(this, &UIFullVideoListPopUp::OnChangeDragState);
  _scroller->OnScrolled.Add(this, &UIFullVideoListPopUp::ScrollerScrolledDelegate);
  _cellViewHeight = static_cast<float>(_scroller->ViewLength());
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIFullVideoListPopUp::CloseClick);
}

void UIFullVideoListPopUp::Show(const UIFullVideoListPopUpParam& parameter) {
  UIPopupBase::Show();
  // An open feed shown again on another list forgets the one it showed: that list's late page, its own or one that its
  // opener hands on, would reload this one and start its video at rest again.
  if (_videoListParam && _videoListParam != parameter.VideoListParam) ForgetList();
  // It comes back on top, over the popups that had silenced it, and holds none of the old list's deletions: left as
  // they were, it would stay silent, and a late refusal would put an old video back into this list.
  _coveringPopups.clear();
  _deletedAt.clear();
  _playSound = true;
  _videoListParam = parameter.VideoListParam;
  // Shown with no list, the feed would fail on every call into it: it shows an empty one instead.
  if (!_videoListParam) _videoListParam = std::make_shared<VideosListParam>();
  _videoListParam->Scroller = _scroller;
  _videoListParam->AddVideoDataMsg = {this, &UIFullVideoListPopUp::AddVidoeDataArray};
  const int count = _videoListParam->GetVideoListCount();
  // An index past the list would leave the double tap on no video.
  const int first = count == 0 ? 0 : std::clamp(parameter.DataIndex, 0, count - 1);
  // An empty list has no last cell to ask for its first page.
  if (count == 0 && _videoListParam->IsRequest(-1)) _videoListParam->Request();
  _scroller->Reload();
  const Boxes boxes = ShownBoxes();
  for (int index = 0; index < count; ++index) HoldPictures(_videoListParam->GetVideoData(index), boxes);
  ShowLooks();
  _scroller->JumpTo(first);
  _snapDataIdx = first;
  _scroller->Snap();
}

void UIFullVideoListPopUp::CloseClick() { UIPopupManager::Instance()->Hide(Ref<UIPopupBase>(this)); }

// A later page and the pictures still on their way reach nothing once the feed is gone: the list's request is
// cancelled, and every picture held is given back with the maps.
void UIFullVideoListPopUp::OnDestroy() {
  if (_videoListParam) ForgetList();
  _profileDic.clear();
  _soundProfileDic.clear();
  UIPopupBase::OnDestroy();
}

void UIFullVideoListPopUp::ForgetList() {
  _videoListParam->OnDestroy();
  _videoListParam->AddVideoDataMsg = nullptr;
  _videoListParam->Scroller = nullptr;
}

// ---- The list

int UIFullVideoListPopUp::GetNumberOfCells(RecyclingList& /*list*/) {
  return _videoListParam ? _videoListParam->GetVideoListCount() : 0;
}

float UIFullVideoListPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellViewHeight; }

Ref<Component> UIFullVideoListPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  if (_videoListParam->IsRequest(dataIndex)) _videoListParam->Request();
  const FeedVideoPtr video = _videoListParam->GetVideoData(dataIndex);
  // A row the list does not hold would bind a cell to no video: it is logged, and the row stays empty.
  if (!video) throw std::out_of_range("the feed has no video " + std::to_string(dataIndex));
  const auto cell = list.TakeCell<UIFullVideoCell>(kCellPath);
  if (std::ranges::find(_cells, cell) == _cells.end()) {
    _cells.push_back(cell);
    cell->RemoveFromFeed = {this, &UIFullVideoListPopUp::RemoveVideo};
    cell->PutBackInFeed = {this, &UIFullVideoListPopUp::PutBackVideo};
  }
  const auto& data = video->data;
  cell->SetData(video, Held(_profileDic, data.user.profile_img_url), Held(_soundProfileDic, data.sound.album_image_url),
                dataIndex, _scroller);
  return cell;
}

std::vector<Ref<UIFullVideoCell>> UIFullVideoListPopUp::VisibleCells() const {
  return _scroller->VisibleCells<UIFullVideoCell>();
}

// ---- Snapping and playing

void UIFullVideoListPopUp::OnChangeDragState(Scroller::DragState state, const PointerEvent& /*event*/) {
  const int count = _scroller->Count();
  if (state == Scroller::DragState::Begin) {
    if (count > 0) _snapDataIdx = GetSnapDataIdx();
    return;
  }
  if (std::abs(_scroller->Velocity()) < kSnapSpeed && !_scroller->IsSnapping()) return _scroller->Snap();
  // Only a flick on from the last video: one back would be snapped onto it again, and the player could not leave it.
  if (_snapDataIdx >= count - 1 && _scroller->Velocity() > 0) _scroller->Snap();
}

// A flick, once let go, is hurried on and snapped as soon as the next video reaches the watch point, so it moves one
// video on or back. A flick back from the first video is left to spring back.
void UIFullVideoListPopUp::ScrollerScrolledDelegate(double /*position*/) {
  if (_scroller->IsDragging() || _scroller->Count() == 0 || _scroller->IsSnapping()) return;
  const double velocity = _scroller->Velocity();
  if (std::abs(velocity) < kSnapSpeed) return;
  const bool back = velocity < 0;
  if (!back || _snapDataIdx > 0) _scroller->SetVelocity(back ? -kFlingSpeed : kFlingSpeed);
  const int index = GetSnapDataIdx();
  if (index == _snapDataIdx) return;
  _snapDataIdx = index;
  _scroller->Snap();
}

int UIFullVideoListPopUp::GetSnapDataIdx() const {
  const int count = _scroller->Count();
  if (count == 0) return _snapDataIdx;
  const double watch = std::clamp(_scroller->Object()->Get("snapAlign").AsDouble(), 0.0, 1.0);
  const int index = _scroller->IndexAt(_scroller->ScrollPosition() + _scroller->ViewLength() * watch);
  return ((index % count) + count) % count;
}

void UIFullVideoListPopUp::ScrollerSnappedDelegate(int dataIndex) {
  _snapIndex = dataIndex;
  // A slow drag comes to rest on the nearest video without the scroll watch moving it, so the double tap would
  // otherwise like the video the drag began on, still held beside the one at rest.
  _snapDataIdx = dataIndex;
  if (!_playSound) return;
  PlayAtRest();
  InitDoubleClick();
}

// Only the cell at rest plays. Every other cell built is paused, in view or not, since a recycled cell's player would
// otherwise play on unseen.
void UIFullVideoListPopUp::PlayAtRest() {
  const std::vector<Ref<UIFullVideoCell>> visible = VisibleCells();
  Ref<UIFullVideoCell> atRest;
  for (const auto& cell : visible) {
    if (cell->DataIndex() == _snapIndex && cell->Data()) atRest = cell;
  }
  std::erase(_cells, nullptr);
  for (const auto& cell : _cells) {
    if (cell != atRest) cell->SoundEnable(false);
  }
  if (atRest) atRest->SoundEnable(true);
}

void UIFullVideoListPopUp::PauseAll() {
  std::erase(_cells, nullptr);
  for (const auto& cell : _cells) cell->SoundEnable(false);
}

// ---- Double taps

void UIFullVideoListPopUp::InitDoubleClick() {
  _doubleClickTimer = 0;
  _clicked = 0;
}

// The list's own spinner while its first page is on its way, and its empty look once none came: without them a feed
// with no video yet is a blank black screen.
void UIFullVideoListPopUp::ShowLooks() {
  const bool none = _videoListParam->GetVideoListCount() == 0;
  const RecyclingList::Looks looks{.loading = none && _videoListParam->IsAsking(),
                                   .empty = none && !_videoListParam->IsAsking()};
  if (looks.loading == _looks.loading && looks.empty == _looks.empty && _looksShown) return;
  _looks = looks;
  _looksShown = true;
  _scroller->ShowLooks(looks);
}

// Taps count only while the feed is the top popup, from press to release, so two taps on a popup over it (or the
// one that closes it) like nothing below.
void UIFullVideoListPopUp::Update() {
  if (_videoListParam) ShowLooks();
  if (Input::Secondary().held) return InitDoubleClick();
  const auto manager = UIPopupManager::Instance();
  const bool onTop = manager && manager->GetLastPopUp() == Ref<UIPopupBase>(this);
  if (!onTop) {
    _pressedOnTop = false;
    return InitDoubleClick();
  }
  if (Input::Primary().pressed) _pressedOnTop = true;
  if (!Input::Primary().released || !std::exchange(_pressedOnTop, false)) return;
  ++_clicked;
  const double now = Time::Now();
  if (_clicked == 1) _doubleClickTimer = now;
  if (_clicked > 1 && now - _doubleClickTimer < _doubleClickDelay) {
    InitDoubleClick();
    for (const auto& cell : VisibleCells()) {
      if (cell->DataIndex() == _snapDataIdx) cell->DobleClickVideo();
    }
    return;
  }
  if (_clicked > 2 || now - _doubleClickTimer > kDoubleTapForget) InitDoubleClick();
}

// ---- Covering popups

// The busy popup, the comments and the notices leave the video playing.
bool UIFullVideoListPopUp::Covers(const Ref<UIPopupBase>& popup) {
  if (!popup) return false;
  const auto& type = typeid(*popup);
  return type != typeid(UIProgressBarPopUp) && type != typeid(UICommentPopUp) && type != typeid(UINoticePopUp);
}

void UIFullVideoListPopUp::OtherPopUpShow(Ref<UIPopupBase> popup) {
  UIPopupBase::OtherPopUpShow(popup);
  if (!Covers(popup) || popup->SortOrder() < SortOrder()) return;
  if (std::ranges::find(_coveringPopups, popup) == _coveringPopups.end()) _coveringPopups.push_back(popup);
  _playSound = false;
  PauseAll();
}

// The video at rest starts again once the last covering popup has closed: started as each one closed, it would play,
// with its sound, under those still open.
void UIFullVideoListPopUp::OtherPopUpHide(Ref<UIPopupBase> popup) {
  UIPopupBase::OtherPopUpHide(popup);
  const auto before = _coveringPopups.size();
  std::erase(_coveringPopups, popup);
  std::erase(_coveringPopups, nullptr);
  std::erase_if(_coveringPopups, [](const Ref<UIPopupBase>& other) { return !other->Object()->ActiveSelf(); });
  if (_coveringPopups.size() == before || !_coveringPopups.empty() || _playSound) return;
  _playSound = true;
  PlayAtRest();
}

// ---- Pictures

void UIFullVideoListPopUp::AddVidoeDataArray(const std::vector<FeedVideoPtr>& videos) {
  const Boxes boxes = ShownBoxes();
  for (const auto& video : videos) HoldPictures(video, boxes);
}

UIFullVideoListPopUp::Boxes UIFullVideoListPopUp::ShownBoxes() const {
  for (const auto& cell : _cells) {
    if (cell) return {cell->UserProfileBox(), cell->SoundProfileBox()};
  }
  return {};
}

// Each address is asked for once, however many videos share it: every ask holds a reference in the cache, and one
// per address is given back when the feed closes.
void UIFullVideoListPopUp::HoldPictures(const FeedVideoPtr& video, Boxes boxes) {
  if (!video) return;
  const std::string& profile = video->data.user.profile_img_url;
  if (!profile.empty() && !_profileDic.contains(profile)) {
    _profileDic[profile].Load(
        profile, {this, [this, profile](TexturePtr texture) { UserProfileDownloadComplete(profile, texture); }},
        boxes.userProfile);
  }
  const std::string& album = video->data.sound.album_image_url;
  if (!album.empty() && !_soundProfileDic.contains(album)) {
    _soundProfileDic[album].Load(
        album, {this, [this, album](TexturePtr texture) { SoundProfileDownloadComplete(album, texture); }},
        boxes.soundProfile);
  }
}

TexturePtr UIFullVideoListPopUp::Held(const std::map<std::string, HeldPicture>& pictures, const std::string& url) {
  const auto held = pictures.find(url);
  return held == pictures.end() ? nullptr : held->second.GetTexture();
}

void UIFullVideoListPopUp::UserProfileDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : VisibleCells()) {
    if (cell->Data() && cell->Data()->data.user.profile_img_url == url) cell->SetUserProfile(texture);
  }
}

void UIFullVideoListPopUp::SoundProfileDownloadComplete(const std::string& url, TexturePtr texture) {
  if (!texture) return;
  for (const auto& cell : VisibleCells()) {
    if (cell->Data() && cell->Data()->data.sound.album_image_url == url) cell->SetSoundProfile(texture);
  }
}

// ---- Deleting

// A deleted video leaves the feed at once. A refusal puts it back where it stood: the server still has it, and the
// feed would otherwise hide it until it is opened again.
void UIFullVideoListPopUp::RemoveVideo(const FeedVideoPtr& video) {
  const int index = _videoListParam->RemoveVideo(video);
  if (index < 0) return;
  _deletedAt[video->data.idx] = index;
  ReloadInPlace();
}

void UIFullVideoListPopUp::PutBackVideo(const FeedVideoPtr& video) {
  const auto at = _deletedAt.find(video->data.idx);
  if (at == _deletedAt.end()) return;
  _videoListParam->InsertVideo(at->second, video);
  _deletedAt.erase(at);
  ReloadInPlace();
}

void UIFullVideoListPopUp::ReloadInPlace() {
  _scroller->ReloadKeepingPosition();
  _scroller->Snap();
}

}  // namespace Trovi
