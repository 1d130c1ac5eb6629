/*
 * Binds a record to a list row, opens its video and decides when that video may sound and count as
 * a view. LoadImg stores the record and calls LoadVideo; opening starts nothing by itself, since
 * auto play is off. The player's ready event then lands in OnVideoReady, which plays if
 * IsReadyPlay finds the row at rest and otherwise leaves a delayed stop in stopLater. Starting or
 * resuming through PlayWithoutCounting or PauseVideo cancels that stop. Requests from the menus
 * that concern the whole list are passed on through HoldingList.
 */
#include "feed/spread/ui_spread_video_list_item.h"

#include <cmath>

#include "core/config/global_config.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "feed/spread/ui_spread_video_list_item_right_menus.h"
#include "feed/widget/ui_video_player.h"
#include "net/data_module/data_module.h"
#include "platform/addresses.h"

namespace Trovi {
namespace {

float MusicVolume() { return GlobalConfig::GetInstance()->GetBGSoundVolume(); }

}  // namespace

// The children are looked up on the first call only, while the visible state below is reset on
// every successful call. The menus stay hidden until LoadImg has a record to fill them with.
bool UISpreadVideoListItem::Init() {
  if (!uiVideoPlayer) {
    img_networkError = Child("img_networkError");
    label_videoInfo = Child<Text>("label_videoInfo");
    uiVideoPlayer = Child<UIVideoPlayer>("uiVideoPlayer");
    rightMenus = Child<UISpreadVideoListItemRightMenus>("rightMenus");
  }
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_networkError->SetActive(false);
  // The player's volume is set as each video opens: the widget wakes only when the row first shows.
  mediaPlayerProp = MediaPlayerManager::MEDIAPLAYER_PROP().SetAutoPlay(false).SetAutoOpen(false);
  label_videoInfo->SetPlainText("");
  rightMenus->Object()->SetActive(false);
  return true;
}

void UISpreadVideoListItem::AddEvent() {
  uiVideoPlayer->cb_videoReady.Add(this, &UISpreadVideoListItem::OnVideoReady);
  uiVideoPlayer->onErrorVideo.Add(this, &UISpreadVideoListItem::OnVideoError);
  GlobalConfig::GetInstance()->OnChangeVolume.Add(this, &UISpreadVideoListItem::OnChangeVolumeAtOption);
}

// Both guards let this run on a row whose Init never found its player, or when the config
// singleton is already gone.
void UISpreadVideoListItem::RemoveEvent() {
  if (uiVideoPlayer) {
    uiVideoPlayer->cb_videoReady.RemoveAll(this);
    uiVideoPlayer->onErrorVideo.RemoveAll(this);
  }
  if (const auto config = GlobalConfig::GetInstance()) config->OnChangeVolume.RemoveAll(this);
}

// Null when the holding list does not implement IPopupVideoList; the callers then refuse to play,
// return nothing or do nothing.
IPopupVideoList* UISpreadVideoListItem::HoldingList() const {
  return dynamic_cast<IPopupVideoList*>(_viewList().Get());
}

// True means a video was bound afresh. False covers a refusal by the base, a record of another
// type, and a row that already holds this address without a refresh.
bool UISpreadVideoListItem::LoadImg(int row, bool refresh) {
  if (!QuarnoViewListItemUGUI::LoadImg(row, refresh)) return false;
  const auto& rows = _viewList()->GetDataAry();
  const SpreadVideo record = std::dynamic_pointer_cast<UISpreadVideoListItemData>(rows->at(row));
  if (!record) return false;
  if (record->s_videoURL != s_videoURL || refresh) {
    // The record must be stored before the menus are filled, because DataProvider reads it back
    // through GetItemData. The address must be stored before LoadVideo, which takes it from the
    // member.
    listData = record;
    s_videoURL = record->s_videoURL;
    LoadVideo();
    rightMenus->Object()->SetActive(true);
    rightMenus->DataProvider(record->json_data, this, uiVideoPlayer);
    return true;
  }
  // The address matches but the record may be another object, so the row still moves to the new
  // one; later view counts and menu requests use it.
  listData = record;
  Log::Debug(
      Format("::UISpreadVideoList>LoadImg return same videoURL isOpened:{0} i_loadIndex:{1} tMoveCuePoitn:{2}  "
             "i_index:{3}",
             uiVideoPlayer->IsVideoOpended(), row, _viewList()->_f_tMoveCuePoint(), Slot()));
  // The same video on another row plays on, but is no new view.
  if (IsReadyPlay()) PlayWithoutCounting();
  return false;
}

void UISpreadVideoListItem::UnLoadImg() { QuarnoViewListItemUGUI::UnLoadImg(); }

// Only a web address is opened: the record's address is text from the server.
void UISpreadVideoListItem::LoadVideo() {
  img_networkError->SetActive(false);
  if (!IsWebAddress(s_videoURL)) {
    Log::Error("::UISpreadVideoListItem>LoadVideo refused an address that is not http(s): " + s_videoURL);
    // A recycled row may still have its previous video open, which would otherwise stay under the
    // error mark.
    if (PlayerAwake()) uiVideoPlayer->CloseVideo();
    return img_networkError->SetActive(true);
  }
  // Set afresh on each attempt that reaches here, so the retry from Update clears it once the
  // player is awake and the video opens only once.
  _videoWaits = !PlayerAwake();
  if (_videoWaits) return;
  uiVideoPlayer->OpenVideoFile(s_videoURL, UIVideoPlayer::SOURCE_PATH_TYPE::REMOTE_URL, &mediaPlayerProp);
  uiVideoPlayer->SetVolume(MusicVolume());
}

// A row filled while its page was hidden holds a player that has never woken, and opens its video when it first shows.
bool UISpreadVideoListItem::PlayerAwake() const { return uiVideoPlayer && uiVideoPlayer->Player(); }

void UISpreadVideoListItem::Update() {
  if (_videoWaits && PlayerAwake()) LoadVideo();
}

bool UISpreadVideoListItem::IsReadyPlay() const {
  const IPopupVideoList* list = HoldingList();
  if (!list || !uiVideoPlayer->IsVideoOpended()) return false;
  // The cue point runs negative as the list advances: -1.8 rounds to -2 and gives row 2, while
  // -0.4 rounds to 0 and gives row 0. Rounding makes the nearest row the target even before the
  // list has settled exactly.
  const int target = -static_cast<int>(std::lround(_viewList()->_f_tMoveCuePoint()));
  return _i_loadIndex() == target && list->CanPlayNow();
}

void UISpreadVideoListItem::Play() {
  PlayWithoutCounting();
  // Every call counts one view, so resuming or rebinding the same video must go through
  // PlayWithoutCounting or PauseVideo instead.
  if (listData) DataModule::GetInstance()->IncreaseVideoViewCnt(listData->i_idx);
  Object()->SetAsLastSibling();
}

// The stop that a ready event off the resting row left pending would otherwise stop the row now at rest.
void UISpreadVideoListItem::PlayWithoutCounting() {
  stopLater.Stop();
  uiVideoPlayer->Play();
}

void UISpreadVideoListItem::OnVideoReady(Ref<MediaPlayer>) {
  if (IsReadyPlay()) return Play();
  stopLater = After(0.1, {this, [this] { uiVideoPlayer->Stop(); }});
}

// Neither the cue point nor CanPlayNow is checked here, so the caller must know that this row is
// the one at rest. A video not yet open is left to OnVideoReady, which plays it if the row is
// still the target.
void UISpreadVideoListItem::SnapListItem() {
  if (!uiVideoPlayer->IsVideoOpended()) {
    return Log::Debug("<color=magenta>::SnapListItem>SnapListItem exception video isn't ready !</color>");
  }
  Play();
}

// The flag is inverted for the player: true resumes and false pauses. No view is counted either
// way.
void UISpreadVideoListItem::StartDragSnapListItem(bool b_activeSnap) {
  if (!uiVideoPlayer->IsVideoOpended()) {
    return Log::Debug("<color=magenta>::SnapListItem>StartDragSnapListItem exception video isn't ready !</color>");
  }
  uiVideoPlayer->PauseVideo(!b_activeSnap);
  if (b_activeSnap) Object()->SetAsLastSibling();
}

// A resume cancels the stop that a ready event off the resting row left pending, which would stop it again.
void UISpreadVideoListItem::PauseVideo(bool pause) {
  if (!pause) stopLater.Stop();
  if (PlayerAwake()) uiVideoPlayer->PauseVideo(pause);
}

void UISpreadVideoListItem::OnVideoError(Ref<MediaPlayer>) { img_networkError->SetActive(true); }
// A change made while the player sleeps is not lost, since LoadVideo reads the current volume when
// it opens the video.
void UISpreadVideoListItem::OnChangeVolumeAtOption() {
  if (PlayerAwake()) uiVideoPlayer->SetVolume(MusicVolume());
}
bool UISpreadVideoListItem::ShowsNetworkError() const { return img_networkError->ActiveSelf(); }

std::vector<SpreadVideo> UISpreadVideoListItem::GetFindVideoList(int idx) {
  IPopupVideoList* list = HoldingList();
  return list ? list->GetFindVideoList(idx) : std::vector<SpreadVideo>{};
}

Vector3 UISpreadVideoListItem::ApplyFavoriteVideo() { return rightMenus->ApplyFavoriteVideo(); }
void UISpreadVideoListItem::ApplyPushBackwardFavoriteIcon(Vector3 direction) {
  rightMenus->ApplyPushBackwardFavoriteIcon(direction);
}

void UISpreadVideoListItem::UpdateChangeProp() {
  if (IPopupVideoList* list = HoldingList()) list->RebindRows();
}

void UISpreadVideoListItem::MakeDuet() {
  if (IPopupVideoList* list = HoldingList()) list->HideForDuet();
}

void UISpreadVideoListItem::DeleteFromList(int idx) {
  if (IPopupVideoList* list = HoldingList()) list->DeleteVideo(idx);
}

void UISpreadVideoListItem::DispVideoDebugInfo() {
  const Vector2 size = uiVideoPlayer->GetVideoSizeInfo();
  // Before a record is bound the index is printed as 0.
  label_videoInfo->SetPlainText(Format("{0} i_index:{1} video.w:{2},{3}\n videoURL:{4}", listData ? listData->i_idx : 0,
                                       Slot(), size.x, size.y, s_videoURL));
}

}  // namespace Trovi
