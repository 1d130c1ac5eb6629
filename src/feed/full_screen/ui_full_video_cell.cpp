#include "feed/full_screen/ui_full_video_cell.h"

#include "api/video_action.h"
#include "core/config/global_config.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sprite_loader_manager.h"
#include "core/util/image_util.h"
#include "core/util/util.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "feed/comments/ui_comment_popup.h"
#include "feed/list_cache/video_list_download_manager.h"
#include "feed/player/media_player_pool.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/images/url_picture.h"
#include "social/profile/ui_profile_popup.h"
#include "startup/device/custom_android_native.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

std::string Flag(bool on) { return on ? "true" : "false"; }
std::string YesNo(bool on) { return on ? "Y" : "N"; }

// Only addresses of the web are videos of the feed: a record that names a file of the phone, or another scheme, is
// refused before the player sees it.
bool IsWebAddress(const std::string& url) {
  const std::string lower = ToLower(url.substr(0, 8));
  return lower.starts_with("http://") || lower.starts_with("https://");
}

const std::string kCellSheet = PathManager::UI_ATLAS_NEW_PATH + "UIFullVideoCell/UIFullVideoCell";

uint64_t MemberNumber() { return ParseInt<uint64_t>(PlayerInfo::GetInstnace()->_s_no()).value_or(0); }

}  // namespace

void UIFullVideoCell::Awake() {
  UIBase::Awake();
  _good = Child<Toggle>("Good_Img");
  _commentSecret = Child<Toggle>("Comment_Secret_Toggle");
  _videoSecret = Child<Toggle>("Video_Secret_Toggle");
  _display = Child("Video_Display");
  img_thumbnail = Child("Thumbnail_Img");
  _loading = Child("Loading_Img");
  _error = Child("Error_Img");
  _commentOpen = Child("Comment_Open");
  _commentClose = Child("Comment_Close");
  _videoOpen = Child("Video_Open");
  _videoClose = Child("Video_Close");

  // An item of the kit is one widget, so the profile picture lies inside a tap area of its size.
  Child<Button>("Profile_Group/Profile_Btn")->OnClick.Add(this, &UIFullVideoCell::ProfileClick);
  Child<Button>("Message_Img")->OnClick.Add(this, &UIFullVideoCell::CommentClick);
  Child<Button>("Share_Img")->OnClick.Add(this, &UIFullVideoCell::ShareClick);
  Child<Button>("Delete_Img")->OnClick.Add(this, &UIFullVideoCell::DeleteClick);
  _commentSecret->OnValueChanged.Add(this, &UIFullVideoCell::CommentSecretToggle);
  _videoSecret->OnValueChanged.Add(this, &UIFullVideoCell::VideoSecretToggle);

  const auto pool = MediaPlayerPullManager::Instance();
  if (!pool) throw std::logic_error("the scene holds no MediaPlayerPullManager for the feed's players");
  _mediaPlayer = pool->Get(*this);
  _mediaPlayer->Events.Add(this, &UIFullVideoCell::OnMediaPlayerEvent);
  _display->Require<MediaDisplay>()->SetPlayer(_mediaPlayer);
}

void UIFullVideoCell::Start() {
  GlobalConfig::GetInstance()->ChangeEffectVolumeCallBack.Add(this, &UIFullVideoCell::ChangeEffectVolume);
}

void UIFullVideoCell::OnDestroy() {
  Release();
  if (const auto pool = MediaPlayerPullManager::Instance()) pool->Release(*this);
}

// Binding never sends anything: the heart's listener is taken off while the switches are set.
void UIFullVideoCell::SetData(FeedVideoPtr video, TexturePtr profile, TexturePtr album, int dataIndex,
                              Ref<RecyclingList> list) {
  _dataIndex = dataIndex;
  const bool mine = video && video->mine;
  Child("Delete_Img")->SetActive(mine);
  _commentSecret->Object()->SetActive(mine);
  _videoSecret->Object()->SetActive(mine);
  SetUserProfile(std::move(profile));
  SetSoundProfile(std::move(album));
  _videoEnable = false;
  _data = std::move(video);
  _parentScroller = std::move(list);
  if (!_data) return;

  const auto& data = _data->data;
  // A video without a song shows no song line at all: an empty one would be an empty box over the video.
  Child("Music_Group")->SetActive(!data.sound.title.empty() || !data.sound.album_image_url.empty());
  Child("Music_Group/Profile_Img")->SetActive(!data.sound.album_image_url.empty());
  Child<Text>("Music_Group/Name_Text")->SetPlainText(data.sound.title);
  Child<Text>("NickName_Text")->SetPlainText(Format("@{0}", data.user.mb_nick));
  Child<Text>("HashTag_Text")->SetPlainText(data.memo);
  img_thumbnail->Require<UrlPicture>()->SetUrl(data.thumb_url.empty() ? std::string() : VideoThumbUrl(data.thumb_url));
  // A recycled cell would otherwise show the last video's picture or loading mark over this one's cover.
  img_thumbnail->SetActive(true);
  _display->SetActive(false);
  _loading->SetActive(false);
  _error->SetActive(false);
  InitComunicateData();
}

void UIFullVideoCell::SetUserProfile(TexturePtr texture) {
  Child<Image>("Profile_Group/Profile_Img")->SetTexture(std::move(texture));
}

void UIFullVideoCell::SetSoundProfile(TexturePtr texture) {
  Child<Image>("Music_Group/Profile_Img")->SetTexture(std::move(texture));
}

Texture::Cover UIFullVideoCell::UserProfileBox() const {
  return Child<RectTransform>("Profile_Group/Profile_Img")->PixelBox();
}

Texture::Cover UIFullVideoCell::SoundProfileBox() const {
  return Child<RectTransform>("Music_Group/Profile_Img")->PixelBox();
}

bool UIFullVideoCell::IsMine() const { return _data && (_data->mine || _data->data.mb_no == MemberNumber()); }

void UIFullVideoCell::InitComunicateData() {
  auto& data = _data->data;
  // The follow mark is an invitation to follow the uploader, which the member's own video cannot be.
  Child("Profile_Group/Follow_Img")->SetActive(!data.user.IsFollowing() && !IsMine());
  // Taken off here, not when the cell is disabled: a cell shown again without a new binding would keep a dead heart.
  _good->OnValueChanged.RemoveAll(this);
  if (data.like_cnt == 0 && data.IsLike()) data.like_cnt = 1;
  _isVideoLike = data.IsLike();
  _good->SetIsOnWithoutNotify(_isVideoLike && !IsMine());
  ShowCounts();
  ShowCommentFlag(data.CommentFlag());
  if (_data->mine) {
    _videoSecret->SetIsOnWithoutNotify(data.SecretFlag());
    _commentSecret->SetIsOnWithoutNotify(data.CommentFlag());
    ShowSecretFlag(data.secret_flag != "false");
  } else {
    Child("Private_Img")->SetActive(false);
  }
  _good->OnValueChanged.Add(this, &UIFullVideoCell::GoodToggle);
}

void UIFullVideoCell::ShowCounts() {
  const auto& data = _data->data;
  Child<Text>("Good_Img/Count_Text")->SetPlainText(Util::NumberSymbol(data.like_cnt));
  Child<Text>("Message_Img/Count_Text")->SetPlainText(Util::NumberSymbol(data.comment_cnt));
  Child<Text>("Share_Img/Count_Text")->SetPlainText(Util::NumberSymbol(data.share_cnt));
}

// An item of the kit is one widget, so the comment button's picture lies inside it.
void UIFullVideoCell::ShowCommentFlag(bool allowed) {
  Child<Image>("Message_Img/Message_Icon")
      ->SetSprite(SpriteLoaderManager::GetSprite(kCellSheet, ".png", "ico_comment"));
  _commentOpen->SetActive(allowed);
  _commentClose->SetActive(!allowed);
}

void UIFullVideoCell::ShowSecretFlag(bool secret) {
  _videoOpen->SetActive(!secret);
  _videoClose->SetActive(secret);
  Child("Private_Img")->SetActive(secret);
}

void UIFullVideoCell::RefreshCellView() {
  if (_data) InitComunicateData();
}

void UIFullVideoCell::Release() {
  StopMediaPlay();
  _data.reset();
  _videoEnable = false;
}

void UIFullVideoCell::MakeDuet() {
  if (_data) UIMakeVideo::SetDuetVideoURL(_data->data.video_url);
}

// ---- Playing

void UIFullVideoCell::SoundEnable(bool enable) {
  if (!_data) return;
  if (enable) {
    StartVideoLoad(GlobalConfig::GetInstance()->ContentsURLPrefix + _data->data.video_url);
    if (!_data->mine) {
      auto& hits = GetApi<API::IncreaseVideosHits>();
      hits.RequestData().idx = _data->data.idx;
      hits.Request();
    }
  } else {
    StopMediaPlay();
  }
  _videoEnable = enable;
  Log::Debug(Format("Enable Flag = {0}", enable));
}

void UIFullVideoCell::StartVideoLoad(const std::string& url) {
  _loading->SetActive(true);
  _display->SetActive(false);
  _error->SetActive(false);  // loading again after a failure, the old error mark would cover the new video
  StopMediaPlay();
  _playedTo = 0;
  if (!IsWebAddress(url)) return VideoError("NotAllowed: " + url);
  startMediaPlayCoroutine = StartRoutine(StartMediaPlayer(url));
}

void UIFullVideoCell::StopMediaPlay() {
  if (_mediaPlayer) _mediaPlayer->Control().Pause();
  startMediaPlayCoroutine.Stop();
}

Routine UIFullVideoCell::StartMediaPlayer(std::string url) {
  co_await Seconds(kOpenDelay);
  _mediaPlayer->autoStart = true;
  _mediaPlayer->OpenMedia(url, true);
}

void UIFullVideoCell::OnMediaPlayerEvent(Ref<MediaPlayer> /*player*/, MediaPlayer::EventType type,
                                         MediaPlayer::ErrorCode error) {
  if (type == MediaPlayer::EventType::FirstFrameReady) OnVideoStart();
  // While the next video waits to be opened, the player still holds the one before: its late failure is not this one's.
  if (type == MediaPlayer::EventType::Error && !startMediaPlayCoroutine.IsRunning()) VideoError(EnumName(error));
  if (type == MediaPlayer::EventType::StartedSeeking && EndedEarly()) VideoError("the clip ended early");
}

// The cell never seeks, so a seek is the loop going round. Going round well before the end means that the rest of the
// clip never came: a download cut short.
bool UIFullVideoCell::EndedEarly() const {
  const double duration = _mediaPlayer->Control().Duration();
  return _playedTo > kShortEnd && duration > 0 && _playedTo < duration - kShortEnd;
}

void UIFullVideoCell::Update() {
  if (_mediaPlayer && _mediaPlayer->Control().IsPlaying()) _playedTo = _mediaPlayer->Control().Position();
}

void UIFullVideoCell::OnVideoStart() {
  const Vector2 cellSize = Object()->Require<RectTransform>()->Size();
  if (_initVideoWidth == 0 || _initVideoHeight == 0) {
    _initVideoWidth = static_cast<int>(cellSize.x);
    _initVideoHeight = static_cast<int>(cellSize.y);
  }
  _loading->SetActive(false);
  _display->SetActive(true);
  _mediaPlayer->SetVolume(GlobalConfig::GetInstance()->GetEffectSoundVolume());

  const Vector2 video = GetLoadVideoSizeRatio();
  // The whole picture, as large as the cell allows.
  const Vector2 fitted =
      ImageUtil::AdjustImgSize(_initVideoWidth, _initVideoHeight, video, ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
  _display->Require<RectTransform>()->SetSize(fitted);
  img_thumbnail->Require<RectTransform>()->SetSize(fitted);
  if (_videoEnable) {
    _mediaPlayer->Control().Play();
    img_thumbnail->SetActive(false);
  } else {
    _mediaPlayer->Control().Pause();
    _mediaPlayer->autoStart = false;
    img_thumbnail->SetActive(true);
  }
}

// A picture turned a quarter to stand upright swaps its sides; one turned three quarters is left as it is.
Vector2 UIFullVideoCell::GetLoadVideoSizeRatio() const {
  const auto& control = _mediaPlayer->Control();
  if (control.Width() <= 0 || control.Height() <= 0) {
    Log::Info(Format("Info Error Width :{0}  Hegith :{1}", control.Width(), control.Height()));
    return {static_cast<float>(_initVideoWidth), static_cast<float>(_initVideoHeight)};
  }
  const auto width = static_cast<float>(control.Width());
  const auto height = static_cast<float>(control.Height());
  return control.Rotation() == 90 ? Vector2{height, width} : Vector2{width, height};
}

void UIFullVideoCell::VideoError(const std::string& message) {
  StopMediaPlay();  // a clip cut short would otherwise go on looping under the error mark
  _loading->SetActive(false);
  _display->SetActive(false);
  img_thumbnail->SetActive(true);  // the cover stays behind the error, as before the video came
  _error->SetActive(true);
  Log::Info("Video Error Msg = " + message);
}

void UIFullVideoCell::ChangeEffectVolume(float volume) {
  if (_mediaPlayer) _mediaPlayer->SetVolume(volume);
}

// ---- Likes

void UIFullVideoCell::DobleClickVideo() {
  if (!_data) return;
  if (IsMine()) return ShowNotice(kOwnLikeNotice);
  _good->SetIsOn(!_isVideoLike);
}

// The cell shows the new state at once; a refusal puts the record, the cache and the heart back as they were, so that
// no like shows that the server did not take.
void UIFullVideoCell::GoodToggle(bool value) {
  if (!_data) return;
  if (IsMine()) {
    ShowNotice(kOwnLikeNotice);
    _good->SetIsOnWithoutNotify(false);
    return;
  }
  const FeedVideoPtr video = _data;
  ChangeLike(video, value);
  const Action refused{this, [this, video, value] { ChangeLike(video, !value); }};
  if (value) {
    auto& like = GetApi<API::LikeVideo>();
    like.RequestData().idx = video->data.idx;
    like.Request(refused);
  } else {
    auto& unlike = GetApi<API::UnLikeVideo>();
    unlike.RequestData().idx = video->data.idx;
    unlike.Request(refused);
  }
}

void UIFullVideoCell::ChangeLike(const FeedVideoPtr& video, bool like) {
  auto& data = video->data;
  if (data.IsLike() == like) return;
  if (const auto cache = VideoListDownLoadManager::Instance()) cache->VideoLikeChange(data.idx, like);
  data.is_like = Flag(like);
  if (like) {
    ++data.like_cnt;
  } else if (data.like_cnt > 0) {  // the count is unsigned: a stale 0 would wrap round to a huge figure
    --data.like_cnt;
  }
  if (!IsShowing(video)) return;
  _isVideoLike = like;
  _good->SetIsOnWithoutNotify(like);
  ShowCounts();
}

// ---- The other buttons

// Nothing opens over another member's profile that is open already. The cell sets no hide callback to play again: the
// feed already starts the video at rest when its last covering popup closes, and a second start from here would count
// a second view of it, and play it with sound under a covering popup still open.
void UIFullVideoCell::ProfileClick() {
  if (!_data || _data->data.mb_no == MemberNumber()) return;
  if (const auto manager = UIPopupManager::Instance()) {
    for (const auto& open : manager->GetOpenPopUpList<UIProfilePopUp>()) {
      if (open && open->ProfileUserType() == UIProfilePopUp::UserType::Other) return;
    }
  }
  UIProfilePopUp::Open(_data->data.mb_no, UIProfilePopUp::UserType::Other, true);
  SoundEnable(false);
}

void UIFullVideoCell::CommentClick() {
  if (!_data) return;
  if (!_data->data.CommentFlag()) return ShowNotice(kCommentsClosedNotice);
  // The count beside the button would otherwise stay short of a comment just sent while the feed rests on it.
  if (const auto popup = UICommentPopUp::Open(_data->data.idx)) {
    popup->CommentCountChanged.Add(this, &UIFullVideoCell::SetCommentCount);
  }
}

void UIFullVideoCell::SetCommentCount(uint64_t videoPK, uint64_t count) {
  if (!_data || _data->data.idx != videoPK) return;
  _data->data.comment_cnt = static_cast<uint32_t>(count);
  ShowCounts();
}

void UIFullVideoCell::ShareClick() {
  if (!_data) return;
  auto& data = _data->data;
  AndroidManager::LetsShare(Format("{0} 님의 동영상을 확인해보세요", data.user.mb_nick),
                            Format("\n{0}\n{1}", data.memo, data.share_url));
  auto& share = GetApi<API::IncreaseVideosShare>();
  share.RequestData().idx = data.idx;
  share.Request();
  ++data.share_cnt;
}

void UIFullVideoCell::DeleteClick() {
  if (_data && _data->mine) AskYesNo(kDeleteQuestion, {this, &UIFullVideoCell::DeleteOKClick});
}

// The video leaves the feed at once: the list reloaded in place alone would go on showing and playing the video just
// deleted. It comes back if the server refuses, so that a video the server kept does not show as deleted.
void UIFullVideoCell::DeleteOKClick() {
  if (!_data || !_data->mine) return;
  const FeedVideoPtr video = _data;
  StopMediaPlay();
  RemoveFromFeed(video);
  auto& api = GetApi<API::DeleteVideo>();
  api.RequestData().idx = video->data.idx;
  api.Request({this, [this, video] { PutBackInFeed(video); }});
}

// The own-video switches show the new state at once; a refusal puts the switch and the record back, so that no switch
// shows a setting that the server did not take.
void UIFullVideoCell::CommentSecretToggle(bool value) {
  if (!_data || !_data->mine) return;
  const FeedVideoPtr video = _data;
  const auto apply = [this, video](bool allowed) {
    video->data.comment_flag = Flag(allowed);
    if (!IsShowing(video)) return;
    _commentSecret->SetIsOnWithoutNotify(allowed);
    ShowCommentFlag(allowed);
  };
  apply(value);
  auto& api = GetApi<API::SetVideoCommentFlag>();
  api.RequestData().video_idx = video->data.idx;
  api.RequestData().comment_flag = YesNo(value);
  api.Request({this, [apply, value] { apply(!value); }});
}

void UIFullVideoCell::VideoSecretToggle(bool value) {
  if (!_data || !_data->mine) return;
  const FeedVideoPtr video = _data;
  const auto apply = [this, video](bool secret) {
    video->data.secret_flag = Flag(secret);
    if (!IsShowing(video)) return;
    _videoSecret->SetIsOnWithoutNotify(secret);
    ShowSecretFlag(secret);
  };
  apply(value);
  auto& api = GetApi<API::SetVideoSecretFlag>();
  api.RequestData().secret_flag = YesNo(value);
  api.RequestData().video_idx = video->data.idx;
  api.Request({this, [apply, value] { apply(!value); }});
}

}  // namespace Trovi
