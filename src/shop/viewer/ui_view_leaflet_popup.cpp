#include "shop/viewer/ui_view_leaflet_popup.h"

#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/player/media_player_pool.h"
#include "net/request_cipher.h"
#include "shop/viewer/leaflet_viewer_parts.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"

namespace Trovi {
namespace {

using BANNERY_TYPE = MapMarkerBase::BANNERY_TYPE;
using EventType = MediaPlayer::EventType;

}  // namespace

Ref<UIViewLeafletPopUp> UIViewLeafletPopUp::Open(std::shared_ptr<const MapMarkerBase> marker) {
  Param().MapMarkerBase = std::move(marker);
  return ShowPopup<UIViewLeafletPopUp>(Param());
}

void UIViewLeafletPopUp::Init() {
  bottomAdver = Child<ViewLeafletBottomAdverUGUI>("bottomAdver");
  sprite_bg = Child("sprite_bg");
  VideoProgressBar = Child("VideoProgressBar");
  VideoImgTexture = Child("VideoImgTexture");
  VideoImgBG = Child("VideoImgBG");
  perfectCleanEffect = LeafletViewer::EffectsIn(Child("perfectCleanEffect"));
  LeafletViewer::ShowEffects(perfectCleanEffect, false);

  _displayObject = Child("MediaDisp");
  _mediaDispUGUI = _displayObject->Require<MediaDisplay>();
  if (const auto pool = MediaPlayerPullManager::Instance()) {
    _mediaPlayer = pool->Get(*this);
    _mediaDispUGUI->SetPlayer(_mediaPlayer);
    _playerEvents.Add(_mediaPlayer->Events, this, &UIViewLeafletPopUp::OnPlayerEvent);
  } else {
    // A scene without the pool has no player to give; the popup then shows no video rather than failing.
    Log::Info("The scene has no player pool, so the leaflet's video cannot play");
  }
  Child<Button>(COLLISION_IMG)->OnClick.Add(this, &UIViewLeafletPopUp::Close);
}

void UIViewLeafletPopUp::Start() {
  SetInit();
  bottomAdver->Object()->SetLocalScale(0.f);
}

void UIViewLeafletPopUp::SetInit() {
  LeafletViewer::ChangeColorAlpha(VideoImgTexture, 0);
  LeafletViewer::ShowEffects(perfectCleanEffect, false);
}

void UIViewLeafletPopUp::Show(const UIViewLeafletPopUpParam& param) {
  UIPopupBase::Show();
  bottomAdver->ArmLock();
  const MapMarkerBase* marker = param.MapMarkerBase.get();
  // An opener that gives no marker would otherwise be read through a null pointer; it shows as no kind at all.
  leafletType = marker ? marker->Type() : BANNERY_TYPE::MAX_YTPE;
  // Without the marker's leaflet, the bar's earn button, once free, would earn nothing and only say the event is empty.
  bottomAdver->SetLoadLeafletID(marker ? std::to_string(marker->LeafletID()) : "");
  // The bar is left for its viewer to fill: a video leaflet's title and picture, so that it never stands empty.
  if (const auto* video = dynamic_cast<const VideoMapMarker*>(marker)) {
    bottomAdver->ShowLeaflet(video->Data.title, video->Data.thumb_url);
  }

  VideoProgressBar->SetActive(true);
  VideoImgBG->SetActive(false);
  Object()->SetLocalScale(Vector3::One());
  _fadeIn.Stop();
  _fadeIn = Tween::Value(this, 0.f, 1.f, kFadeInSeconds,
                         [this](float value) { LeafletViewer::ChangeColorAlpha(sprite_bg, value * 0.5f); })
                .SetEase(Ease::OutBack)
                .OnComplete({this, &UIViewLeafletPopUp::OpenMedia});
  VideoImgTexture->SetActive(false);
  _displayObject->SetActive(false);
}

void UIViewLeafletPopUp::OpenMedia() {
  Tween::StopAll(VideoImgBG.Get());
  openMediaCoroutine.Stop();
  const bool video = leafletType == BANNERY_TYPE::VIDEO_TYPE;
  bottomAdver->LaunchPanel(video);
  if (video) {
    // The bar was shrunk away as the popup first started; a video leaflet brings it up to be earned.
    bottomAdver->Object()->SetActive(true);
    bottomAdver->Object()->SetLocalScale(Vector3::One());
    return OpenVideoFile();
  }
  StopIndicator();
  VideoProgressBar->SetActive(false);
  LeafletViewer::ShowEffects(perfectCleanEffect, true);
}

void UIViewLeafletPopUp::OpenVideoFile() {
  VideoImgBG->SetActive(true);
  if (!Object()->ActiveInHierarchy()) return;
  StopIndicator();
  _indicator = StartRoutine(UpdateProgressBar());
  Log::Debug("ViewLeaflet>OpenVideoFile !");

  const auto* marker = dynamic_cast<const VideoMapMarker*>(GetMapMarkerData());
  if (leafletType != BANNERY_TYPE::VIDEO_TYPE || !marker) {
    Log::Debug(leafletType == BANNERY_TYPE::VIDEO_TYPE ? "videoMapMarker == null" : "Not Video Type Marker");
    return HidePopup<UIViewLeafletPopUp>();
  }
  try {
    s_videoPath = RequestCipher::DecryptVideoURL(marker->Data.video);
  } catch (const std::exception& error) {
    Log::Info(Format("The leaflet's video address cannot be read: {0}", error.what()));
    s_videoPath.clear();
  }
  if (!_mediaPlayer) return HidePopup<UIViewLeafletPopUp>();
  // An unreadable address opens as nothing, and the player's error closes the popup with its notice.
  _mediaPlayer->OpenMedia(s_videoPath, true);
}

void UIViewLeafletPopUp::OnPlayerEvent(Ref<MediaPlayer>, EventType type, MediaPlayer::ErrorCode error) {
  // A closed popup's player may still report; its error would otherwise raise a notice for a popup already gone.
  if (!Object()->ActiveInHierarchy()) return;
  if (type == EventType::FirstFrameReady) return FirstFrameReady();
  if (type != EventType::Error) return;
  StopIndicator();
  VideoProgressBar->SetActive(false);
  HidePopup<UIViewLeafletPopUp>();
  ShowNoticeOnTop(std::string(EnumName(error)));
}

// The lock starts here, not at the opening: a slow download lengthens the wait by its loading time.
void UIViewLeafletPopUp::FirstFrameReady() {
  VideoImgBG->SetActive(true);
  _displayObject->SetActive(true);
  bottomAdver->StartOpenMedia(GlobalConfig::GetInstance()->_f_leafletCoolTime());
  StopIndicator();
  VideoProgressBar->SetActive(false);
  _mediaPlayer->SetVolume(GlobalConfig::GetInstance()->GetEffectSoundVolume());
  FitDisplay();
  _mediaPlayer->Control().Play();
}

// The display keeps its width and takes its height from the video's aspect.
void UIViewLeafletPopUp::FitDisplay() {
  const auto rect = _displayObject->Require<RectTransform>();
  const Vector2 initial = rect->Size();
  const int width = _mediaPlayer->Control().Width();
  const int height = _mediaPlayer->Control().Height();
  const Vector2 size = ImageUtil::AdjustImgSize(static_cast<int>(initial.x), static_cast<int>(initial.y),
                                                Vector2(static_cast<float>(width), static_cast<float>(height)),
                                                ImageUtil::IMAGE_SIZE_OPTION::BASE_WIDTH);
  Log::Debug(Format("v2_loadVideoRation :{0}  v2_sizeInfo :{1}  initW :{2}  h:{3} path:{4}",
                    static_cast<float>(height) / static_cast<float>(width), size.y, initial.x, initial.y, s_videoPath));
  // A video that names no size would fit to nothing, hiding the display.
  if (size != Vector2()) rect->SetSize(size);
}

Routine UIViewLeafletPopUp::UpdateProgressBar() { return LeafletViewer::TurnIndicator(VideoProgressBar); }

void UIViewLeafletPopUp::StopIndicator() { _indicator.Stop(); }

void UIViewLeafletPopUp::Close() {
  if (leafletType == BANNERY_TYPE::RANDOM_MONSTER_TYPE) {
    const MapMarkerBase* marker = GetMapMarkerData();
    return bottomAdver->EarnLeaflet(marker ? std::to_string(marker->LeafletID()) : "");
  }
  HidePopup<UIViewLeafletPopUp>();
}

void UIViewLeafletPopUp::ExecOenFullImg(const std::string& imageURL) {
  LeafletViewer::ShowFullImage(VideoImgTexture, VideoImgBG, imageURL);
}

void UIViewLeafletPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  StopAllRoutines();
  bottomAdver->LaunchPanel(false);
  if (const auto picture = VideoImgTexture->GetComponent<RawImage>()) picture->SetTexture(nullptr);
}

void UIViewLeafletPopUp::OnDestroy() {
  _playerEvents.End();
  if (const auto pool = MediaPlayerPullManager::Instance(); pool && _mediaPlayer) pool->Release(*this);
}

}  // namespace Trovi
