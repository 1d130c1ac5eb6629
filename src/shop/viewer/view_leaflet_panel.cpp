#include "shop/viewer/view_leaflet_panel.h"

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "net/request_cipher.h"
#include "shop/viewer/leaflet_viewer_parts.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"

namespace Trovi {
namespace {

using EventType = MediaPlayer::EventType;

constexpr char kNoVideo[] = "해당 영상 주소를 확인해주세요 !";
constexpr char kNoThumb[] = "ViewLeaflet>OpenFullImg exception: thumb_url isn't field !";
constexpr char kTooFar[] = "AR 리플렛과 거리가 멉니다. \n{0}m 반경안에서 획득 가능합니다.";
constexpr double kBackdropSeconds = 0.4;
constexpr float kBackdropAlpha = 0.5f;

void SetPicture(const Ref<SceneObject>& picture, TexturePtr texture) {
  picture->Require<RawImage>()->SetTexture(std::move(texture));
}

}  // namespace

void ViewLeafletUGUI::Awake() {
  bottomAdver = Child<ViewLeafletBottomAdverUGUI>("bottomAdver");
  videoPlayer = Child<MediaPlayer>("videoPlayer");
  videoPlayer->autoStart = false;
  sprite_bg = Child("sprite_bg");
  sprite_videoProgressBar = Child("sprite_videoProgressBar");
  texture_videoImg = Child("texture_videoImg");
  // The display would put its player's frames over the event's picture, so it runs only while a video is open.
  _display = texture_videoImg->Require<MediaDisplay>();
  _display->SetEnabled(false);
  texture_videoImgBG = Child("texture_videoImgBG");
  btn_close = Child<Button>("btn_close");
  perfectCleanEffect = LeafletViewer::EffectsIn(Child("perfectCleanEffect"));
  _playerEvents.Add(videoPlayer->Events, this, &ViewLeafletUGUI::HeardPlayer);
}

void ViewLeafletUGUI::Start() {
  SetInit();
  AddEvent();
}

void ViewLeafletUGUI::AddEvent() {
  btn_close->OnClick.Add(this, [this] { OnClickBtnAtViewLeaflet(btn_close); });
}

void ViewLeafletUGUI::SetInit() {
  LeafletViewer::ChangeColorAlpha(texture_videoImg, 0);
  LeafletViewer::ChangeColorAlpha(texture_videoImgBG, 0);
  LeafletViewer::ShowEffects(perfectCleanEffect, false);
}

void ViewLeafletUGUI::DataProvider(Json leafletJsonData_, float f_distance, TexturePtr texture_eventBanner) {
  leafletJsonData = std::move(leafletJsonData_);
  f_selectedLealfetDistance = f_distance;
  if (texture_eventBanner) SetPicture(texture_videoImg, std::move(texture_eventBanner));
}

void ViewLeafletUGUI::OnClickBtnAtViewLeaflet(const Ref<Button>& uiBtn) {
  if (uiBtn == btn_close) LaunchPanel(false, false);
}

void ViewLeafletUGUI::LaunchPanel(bool b_show, bool b_force) {
  if (b_show) {
    OnPanelEvent();
  } else {
    OffnPanelEvent();
  }
  bottomAdver->ArmLock();
  LeafletViewer::ChangeColorAlpha(texture_videoImg, 1);
  if (b_show == b_showFlag && !b_force) {
    Log::Debug(Format("ViewLeaflet>LaunchPanel exception this.b_showFlag is same param b_show :{0}", b_show));
    Object()->SetActive(b_showFlag);
    return;
  }
  b_showFlag = b_show;
  Object()->SetActive(true);
  leafletType = leafletJsonData.Has("eventLeaflet") ? LEAFLET_TYPE::IMG : LEAFLET_TYPE::VIDEO;
  if (b_show) return Show();
  Hide();
}

void ViewLeafletUGUI::Show() {
  const bool video = leafletType == LEAFLET_TYPE::VIDEO;
  bottomAdver->LaunchPanel(video);
  // The bar hides itself when the panel closes; a video leaflet brings it back, carrying the leaflet it earns. What
  // fills the bar's id, link, title and logo is ours to choose: the leaflet's own fields.
  bottomAdver->Object()->SetActive(video);
  bottomAdver->SetLoadLeafletID(LeafletID());
  bottomAdver->SetLinkURL(leafletJsonData["pageUrl"].AsString());
  if (video) bottomAdver->ShowLeaflet(leafletJsonData["title"].AsString(), leafletJsonData["thumb_url"].AsString());
  btn_close->Object()->SetActive(video);
  sprite_videoProgressBar->SetActive(false);
  Object()->SetLocalScale(1.f);
  _open.Stop();
  _open = Tween::Value(this, 0.f, 1.f, kShowSeconds,
                       [this](float value) { LeafletViewer::ChangeColorAlpha(sprite_bg, value / 2); })
              .SetEase(Ease::OutBack)
              .OnComplete({this, &ViewLeafletUGUI::OpenMedia});
  chkClickOutsideRoutine.Stop();
  chkClickOutsideRoutine = StartRoutine(ExecClickOutsideRoutine());
}

void ViewLeafletUGUI::Hide() {
  bottomAdver->LaunchPanel(false);
  LeafletViewer::ChangeColorAlpha(sprite_bg, 0);
  _open.Stop();
  // Not clamped: the picture's alpha runs from 1 at full size to 0 at the smallest.
  _open = Tween::Value(this, 1.f, kHiddenScale, kHideSeconds,
                       [this](float value) {
                         Object()->SetLocalScale(value);
                         const float alpha = (value - kHiddenScale) / (1 - kHiddenScale);
                         LeafletViewer::ChangeColorAlpha(texture_videoImg, alpha);
                         LeafletViewer::ChangeColorAlpha(texture_videoImgBG, alpha);
                       })
              .SetEase(Ease::InOutBack)
              .OnComplete({this, [this] {
                             // Closed too, or its sound would go on behind the hidden panel.
                             videoPlayer->Control().Close();
                             Object()->SetActive(false);
                             _display->SetPlayer(nullptr);
                             _display->SetEnabled(false);
                             SetPicture(texture_videoImg, nullptr);
                           }});
}

void ViewLeafletUGUI::DispVideoTexture(Action cb_complete) {
  constexpr double kPopInSeconds = 0.4;
  texture_videoImg->SetActive(true);
  texture_videoImgBG->SetActive(true);
  texture_videoImg->SetLocalScale(0.f);
  _popIn.Stop();
  _popIn = Tween::Scale(texture_videoImg, texture_videoImg->Parent()->LocalScale(), kPopInSeconds)
               .SetEase(Ease::OutBack)
               .OnComplete({this, [this, cb_complete] {
                              LeafletViewer::ChangeColorAlpha(texture_videoImg, 1);
                              if (cb_complete) cb_complete();
                            }});
}

void ViewLeafletUGUI::OpenMedia() {
  _backdrop.Stop();
  openMediaRoutine.Stop();
  videoPlayer->Control().Stop();
  if (leafletType == LEAFLET_TYPE::VIDEO) return OpenVideoFile();
  OpenFullImg();
  LeafletViewer::ShowEffects(perfectCleanEffect, true);
}

void ViewLeafletUGUI::OpenVideoFile() {
  Log::Debug("ViewLeaflet>OpenVideoFile !");
  if (!leafletJsonData.Has("video")) {
    ShowMessageBox(kNoVideo);
    return LaunchPanel(false, false);
  }
  // A damaged address would throw out of the opening; the player then gets the empty address and no video.
  try {
    s_videoPath = RequestCipher::DecryptVideoURL(leafletJsonData["video"].AsString());
  } catch (const std::exception& error) {
    Log::Info(Format("The leaflet's video address cannot be read: {0}", error.what()));
    s_videoPath.clear();
  }
  videoPlayer->Control().Stop();
  openMediaRoutine = StartRoutine(ExecOpenVideoFile());
}

// A video that never becomes ready keeps the indicator turning until the panel is closed.
Routine ViewLeafletUGUI::ExecOpenVideoFile() {
  _prepared = false;
  _display->SetEnabled(true);
  _display->SetPlayer(videoPlayer);
  videoPlayer->OpenMedia(s_videoPath, false);
  texture_videoImg->SetActive(false);
  sprite_videoProgressBar->SetActive(true);
  texture_videoImgBG->SetActive(true);
  _backdrop = Tween::Value(this, 0.f, kBackdropAlpha, kBackdropSeconds, [this](float alpha) {
                LeafletViewer::ChangeColorAlpha(texture_videoImgBG, alpha);
              }).SetEase(Ease::OutBack);
  RoutineHandle turning = StartRoutine(LeafletViewer::TurnIndicator(sprite_videoProgressBar));
  co_await Until([this] { return _prepared; });
  turning.Stop();
  sprite_videoProgressBar->SetActive(false);
  bottomAdver->StartOpenMedia(GlobalConfig::GetInstance()->_f_leafletCoolTime());
  Log::Debug(Format("videoPlayer is prepared !  texture.w:{0}  h:{1}", videoPlayer->Control().Width(),
                    videoPlayer->Control().Height()));
  texture_videoImg->SetActive(true);
  LeafletViewer::ChangeColorAlpha(texture_videoImg, 1);
  // The desktop player sends the video's sound out itself, so there is no audio source to route its track to: the
  // track is switched on here and plays with the picture.
  videoPlayer->SetMuted(false);
  videoPlayer->Control().Play();
  do {
    co_await Seconds(1);
  } while (videoPlayer->Control().IsPlaying());
}

void ViewLeafletUGUI::HeardPlayer(Ref<MediaPlayer>, EventType type, MediaPlayer::ErrorCode error) {
  if (type == EventType::FirstFrameReady) _prepared = true;
  // Without this line a video that cannot play would leave no trace but the turning indicator.
  if (type == EventType::Error) Log::Info(Format("The leaflet's video could not play: {0}", EnumName(error)));
}

void ViewLeafletUGUI::OpenFullImg() {
  Log::Debug("ViewLeaflet>OpenFullImg !");
  const Json thumb = leafletJsonData["thumb_url"];
  if (!thumb.IsString() || thumb.AsString().empty()) return ShowMessageBox(kNoThumb);
  openMediaRoutine = StartRoutine(ExecOenFullImg(thumb.AsString()));
}

// One step, run as it starts: the picture shows with the celebration that OpenMedia starts beside it.
Routine ViewLeafletUGUI::ExecOenFullImg(std::string s_imgURL) {
  LeafletViewer::ShowFullImage(texture_videoImg, texture_videoImgBG, s_imgURL);
  co_return;
}

// The picture's card, two levels above it, is what a tap must land on; the earn bar lies inside it. The card is flat
// and faces the screen, so a hit test of its rectangle answers what a ray through the pointer would.
Routine ViewLeafletUGUI::ExecClickOutsideRoutine() {
  co_await Seconds(kTapGraceSeconds);
  const Ref<SceneObject> card = texture_videoImg->Parent()->Parent();
  while (true) {
    co_await NextFrame();
    const Input::Pointer& pointer = Input::Primary();
    if (!pointer.released) continue;
    if (!card->Require<RectTransform>()->ContainsScreenPoint(pointer.position)) break;
    if (leafletType == LEAFLET_TYPE::VIDEO) continue;
    TappedPicture();
    break;
  }
  LaunchPanel(false, false);
}

void ViewLeafletUGUI::TappedPicture() {
  const int limit = GlobalConfig::GetInstance()->i_arEarnLimitedDist;
  if (f_selectedLealfetDistance > static_cast<float>(limit)) return ShowNotice(Format(kTooFar, limit));
  bottomAdver->EarnLeaflet(LeafletID());
  LeafletViewer::ShowEffects(perfectCleanEffect, false);
}

std::string ViewLeafletUGUI::LeafletID() const {
  const Json id = leafletJsonData["idx"];
  return id.IsNumber() ? std::to_string(id.AsInt64()) : id.AsString();
}

}  // namespace Trovi
