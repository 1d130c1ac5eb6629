/*
 * Fills one row of the video list and runs its player. LoadImg takes the row's data from the list
 * and hands it to SetData; Play borrows a player from the scene's pool and opens the row's
 * address, and Heard answers that player's events until Release gives it back. Play and Pause
 * record in _wanted what the list last asked for, because a video may start only after the list
 * has moved on.
 */
#include "feed/leaflet/full_video_item.h"

#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/text.h"
#include "feed/player/media_player_pool.h"
#include "net/images/url_picture.h"

namespace Trovi {

void FullVideoListItem::Awake() {
  _display = Child("Video_Img")->Require<MediaDisplay>();
  _thumb = Child<UrlPicture>("Thumb_Img");
}

bool FullVideoListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = _viewList()->GetDataAry();
  // The cast gives null for a row of another type; the item then keeps its earlier content, and
  // the load still counts as done.
  const auto row = std::dynamic_pointer_cast<FullVideoListItemData>(rows->at(i_loadIndex));
  if (row) SetData(*row);
  return true;
}

void FullVideoListItem::SetData(const FullVideoListItemData& row) {
  // A reload with the same address keeps the player already held; a new address gives it back
  // first, so the old video can't run under the new title.
  if (_row.s_videoURL != row.s_videoURL || !_player) Release();
  _row = row;
  Child<Text>("Title_Text")->SetPlainText(row.s_title);
  Child<Text>("Like_Text")->SetPlainText(Format("{0:N0}", row.i_likeCnt));
  Child<Text>("View_Text")->SetPlainText(Format("{0:N0}", row.i_viewCnt));
  _thumb->SetUrl(row.s_imgThumb);
  _thumb->Object()->SetActive(true);
  ShowLoading(false);
}

void FullVideoListItem::Play() {
  _wanted = true;
  if (!_player) {
    const auto pool = MediaPlayerPullManager::Instance();
    if (!pool) return Log::Info("The scene has no player pool, so the leaflet video stays still");
    _player = pool->Get(*this);
    // Subscribed before OpenMedia, so that no event of the opening is missed.
    _whilePlaying.End();
    _whilePlaying.Add(_player->Events, this, &FullVideoListItem::Heard);
    _display->SetPlayer(_player);
    ShowLoading(true);
    _player->SetLooping(true);
    // Silent until the panel has looked for a sound of its own.
    _player->SetMuted(true);
    _player->OpenMedia(_row.s_videoURL, true);
    return;
  }
  _player->Control().Play();
}

void FullVideoListItem::Pause() {
  _wanted = false;
  // A player still opening can't be paused here; the cleared _wanted makes Heard pause it when it
  // starts.
  if (_player && _player->Control().IsOpen()) _player->Control().Pause();
}

bool FullVideoListItem::IsPlaying() const { return _player && _player->Control().IsPlaying(); }

// Can be called repeatedly, as when OnDisable is followed by OnDestroy. Events and display are
// detached before the player goes back, so another row's use of it doesn't reach this one.
void FullVideoListItem::Release() {
  _wanted = false;
  _whilePlaying.End();
  if (_display) _display->SetPlayer(nullptr);
  if (const auto pool = MediaPlayerPullManager::Instance(); pool && _player) pool->Release(*this);
  _player = nullptr;
  if (_thumb) _thumb->Object()->SetActive(true);
}

void FullVideoListItem::Heard(Ref<MediaPlayer>, MediaPlayer::EventType type, MediaPlayer::ErrorCode error) {
  using EventType = MediaPlayer::EventType;
  switch (type) {
    case EventType::FirstFrameReady:
      _thumb->Object()->SetActive(false);
      ShowLoading(false);
      break;
    case EventType::Started:
      if (!_wanted) _player->Control().Pause();
      OnVideoStarted(_row.s_videoURL);
      break;
    case EventType::Error:
      ShowLoading(false);
      Log::Info(Format("The leaflet video {0} could not play: {1}", _row.s_videoURL, EnumName(error)));
      break;
    default:
      break;
  }
}

void FullVideoListItem::ShowLoading(bool loading) { Child("Loading")->SetActive(loading); }

void FullVideoListItem::OnDisable() {
  QuarnoViewListItemUGUI::OnDisable();
  Release();
}

void FullVideoListItem::OnDestroy() {
  QuarnoViewListItemUGUI::OnDestroy();
  Release();
}

}  // namespace Trovi
