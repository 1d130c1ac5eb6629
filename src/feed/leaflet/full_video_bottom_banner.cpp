/*
 * Slides in a banner for one leaflet, holds its earn button back for a cool time and claims the
 * leaflet from the server. DataProvider fills the banner and stores the leaflet's id, which
 * LaunchPanel needs before it slides anything in, so the data must come first. The end of the
 * slide starts the cool time, and the end of that unlocks the button. A press sends the stored id,
 * and the reply hides the banner and updates the member's points.
 */
#include "feed/leaflet/full_video_bottom_banner.h"

#include "core/config/global_config.h"
#include "core/motion/button_scale.h"
#include "core/motion/elastic_motion.h"
#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "net/data_module/data_module.h"
#include "net/images/url_picture.h"
#include "platform/addresses.h"

namespace Trovi {
namespace {

constexpr float kHideDrop = 500;
constexpr double kBounceDelay = 0.6;
constexpr double kBounceSeconds = 0.35;
constexpr double kCoverFadeSeconds = 0.5;
// Sixteen steps make a full turn.
constexpr float kIndicatorStep = -22.5f;
constexpr char kNoEvent[] = "이벤트가 존재하지 않습니다!";

}  // namespace

// The match is exact, so an empty, unknown or lower-case grade gives 0.
int LeafletGradeIndex(std::string_view grade) {
  if (grade == "BRONZE") return 1;
  if (grade == "SILVER") return 2;
  return 0;
}

void FullVideoBottomBanner::Awake() {
  label_title = Child<Text>("Title_Text");
  label_date = Child<Text>("Date_Text");
  label_saleInfo = Child<Text>("Sale_Text");
  label_guide = Child<Text>("Guide_Text");
  btn_getEarn = Child<Button>("GetEarn_Btn");
  btn_close = Child<Button>("Close_Btn");
  btn_link = Child<Button>("Link_Btn");
  img_getEarnDeactive = Child("GetEarnDeactive_Img");
  img_adver = Child<UrlPicture>("Adver_Img");
  img_progressBar = Child("ProgressBar_Img");
  obj_leafletInfoScale = Child<QuarnoButtonScale>("LeafletInfo");
  elasticScale = Object()->GetComponent<QuarnoElasticScaleUGUI>();

  img_progressBar->SetActive(false);
  // Taken as the banner is made, not at its start: the panel's start runs first and already sends the banner to its
  // hidden place, which would not be known yet.
  v3_initPos = Object()->LocalPosition();
  v3_hidePos = v3_initPos + Vector3(0, -kHideDrop, 0);

  btn_getEarn->OnClick.Add(this, &FullVideoBottomBanner::EarnLeaflet);
  btn_link->OnClick.Add(this, &FullVideoBottomBanner::OpenLink);
  btn_close->OnClick.Add(this, [this] { LaunchPanel(false); });
  // The coin effect flies only when a leaflet is earned, so at this point there is none to stop.
}

// The address comes from the server, so only a web page is opened.
void FullVideoBottomBanner::OpenLink() {
  if (s_linkURL) platform::OpenWebPage(*s_linkURL);
}

void FullVideoBottomBanner::DataProvider(const LeafletData* bannerData) {
  if (!bannerData) {
    Log::Info("== FullVideoBottomBanner>DataProvider  exception param jsonBannerData is null ! ");
    for (const auto& label : {label_title, label_date, label_saleInfo}) label->SetPlainText("");
    img_adver->Clear();
    s_linkURL.reset();
    s_loadLeafletID.reset();
    StopLoadMainImg();
    return;
  }
  // The ids are compared as text, and without a matching event the banner keeps what it showed
  // before.
  const std::optional<EventData> event = GetEventData(std::to_string(bannerData->eventId));
  if (!event) return;

  label_title->SetPlainText(event->title);
  label_date->SetPlainText(event->untilDate);
  label_saleInfo->SetPlainText(event->contents);
  label_guide->SetPlainText(event->duplication);
  // Drops the listener of the previous picture, since StartLoadMainImg adds a new one at each call
  // and they would pile up.
  StopLoadMainImg();
  s_linkURL = event->pageUrl;
  s_loadLeafletID = std::to_string(bannerData->idx);
  Object()->Set("grade", LeafletGradeIndex(event->leafletGrade));

  // A finished slide-out has switched the banner off.
  if (!Object()->ActiveSelf()) Object()->SetActive(true);
  Tween::StopAll(img_adver->Object().Get());
  // A picture is freed with its last hold, so the one cleared here leaves nothing to unload.
  img_adver->Clear();
  StartLoadMainImg(event->img);
}

std::optional<FullVideoBottomBanner::EventData> FullVideoBottomBanner::GetEventData(const std::string& id) const {
  for (const EventData& event : _mapData.eventList) {
    if (std::to_string(event.id) == id) return event;
  }
  return std::nullopt;
}

void FullVideoBottomBanner::StartLoadMainImg(const std::string& url) {
  img_adver->Object()->SetActive(false);
  // The listener is added before the address is set, so a picture that arrives during SetUrl is
  // not missed.
  img_adver->OnLoaded.Add(this, [this, url](TexturePtr texture) { SnapDownLoaded(url, std::move(texture)); });
  img_adver->SetUrl(url);
  // A picture already in hand after SetUrl is shown at once, without waiting for the listener.
  if (img_adver->GetTexture()) img_adver->Object()->SetActive(true);
}

// The picture shows once it has come; a failed download leaves it hidden.
void FullVideoBottomBanner::SnapDownLoaded(const std::string& /*url*/, TexturePtr texture) {
  img_adver->Object()->SetActive(texture != nullptr);
}

// Removes every listener of the picture's load event, not just the one added by StartLoadMainImg.
void FullVideoBottomBanner::StopLoadMainImg() { img_adver->OnLoaded.Clear(); }

void FullVideoBottomBanner::LaunchPanel(bool show) {
  // Both motions stop before a new one starts: a slide-out left running would switch the banner
  // off at its end, even after it was asked to show again.
  _slide.Stop();
  _bounce.Stop();
  if (!show) {
    // The banner stays active while it slides and is switched off only on arrival, or the motion
    // would not be seen.
    _slide = Tween::MoveLocal(Object(), v3_hidePos, kSlideOutSeconds)
                 .SetEase(Ease::OutBack)
                 .OnComplete({this, [this] { Object()->SetActive(false); }});
    return;
  }
  Object()->SetActive(true);
  // The full lock takes the button's presses; the button itself is switched off only as the cool time starts.
  _cover.Stop();
  ShowCover(1);
  Object()->SetLocalPosition(v3_hidePos);
  // With no leaflet stored, the banner waits at its hidden place under a full cover, and no cool
  // time starts.
  if (!s_loadLeafletID) return;

  _slide = Tween::MoveLocal(Object(), v3_initPos, kSlideInSeconds)
               .SetDelay(kSlideInDelay)
               .SetEase(Ease::OutBack)
               .OnComplete({this, &FullVideoBottomBanner::ApplyCoolTime});
  // Serves as a delayed start: the callback runs at each step of the tween, and the flag lets only
  // the first one play the elastic motion.
  _bounce = Tween::Run(this, kBounceSeconds,
                       {this,
                        [this, started = false](float) mutable {
                          if (std::exchange(started, true) || !elasticScale) return;
                          elasticScale->PlayButtonAni(-1, -1, -1, 1);
                        }})
                .SetDelay(kBounceDelay);
}

// Opacity is set along with the fill, because a fade stopped halfway in UnlockEarnButton would
// leave the cover partly transparent.
void FullVideoBottomBanner::ShowCover(float fill) {
  img_getEarnDeactive->Set("fillAmount", fill);
  img_getEarnDeactive->Set("opacity", 1);
}

float FullVideoBottomBanner::CoverFill() const { return img_getEarnDeactive->Get("fillAmount").AsFloat(); }

// Tells the button's own switch, not the cover's state, so it can be true during the slide-in
// while the full cover still takes the presses.
bool FullVideoBottomBanner::CanEarn() const { return btn_getEarn->Interactable(); }

void FullVideoBottomBanner::ApplyCoolTime() {
  btn_getEarn->SetInteractable(false);
  _cover.Stop();
  const double coolTime = GlobalConfig::GetInstance()->_f_leafletCoolTime();
  // The cover drains slowly at both ends: with a cool time of 4 seconds the fill is 0.875 after
  // one second and 0.5 after two.
  _cover = Tween::Value(this, 1.f, 0.f, coolTime, [this](float fill) { img_getEarnDeactive->Set("fillAmount", fill); })
               .SetEase(Ease::InOutQuad)
               .OnComplete({this, &FullVideoBottomBanner::UnlockEarnButton});
}

void FullVideoBottomBanner::UnlockEarnButton() {
  // The button works from here on, without waiting for the fade. The fade is kept in the same
  // handle as the cool time, so LaunchPanel can stop whichever is running.
  btn_getEarn->SetInteractable(true);
  _cover = Tween::Value(this, 0.f, 1.f, kCoverFadeSeconds, [this](float alpha) {
             img_getEarnDeactive->Set("opacity", alpha);
           }).SetEase(Ease::OutQuad);
}

void FullVideoBottomBanner::EarnLeaflet() {
  // A missing id and one that is not a whole number both end in the notice, and nothing is sent.
  const std::optional<int64_t> leaflet = s_loadLeafletID ? ParseInt<int64_t>(*s_loadLeafletID) : std::nullopt;
  if (!leaflet) {
    ShowNotice(kNoEvent);
    SoundCenter::GetInstance()->PlaySound("Sounds/Common/WarningSnd");
    return;
  }
  auto& api = GetApi<API::IssueLeaflet>();
  api.RequestData().spot_idx = *leaflet;
  api.CompleteMsg = {this, &FullVideoBottomBanner::CompleteIssueLeaflet};
  api.Request();
}

void FullVideoBottomBanner::CompleteIssueLeaflet(const API::IssueLeafletResponse& reply) {
  AfterEarnLeaflet(reply, s_loadLeafletID.value_or(""));
}

void FullVideoBottomBanner::AfterEarnLeaflet(const API::IssueLeafletResponse& reply, const std::string&) {
  LaunchPanel(false);
  // The coin effect hangs from the banner's parent, so switching the banner off after its
  // slide-out does not cut it short. The count rises by one for each burst, and only when the
  // effect is found.
  if (const auto stage = Object()->Parent()) {
    if (const auto coins = stage->Child("Particle")) coins->Set("bursts", ++_coinBursts);
  }
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(reply.my_leaflet_point);
  // Only an exact "Y" puts the event on the list of removed ones, under its id as text.
  if (reply.ad_delete == "Y") DataModule::GetInstance()->AddRemoveEventList(std::to_string(reply.event_idx));
  if (!reply.notice_msg.empty()) ShowMessageBox(reply.notice_msg);
  SoundCenter::GetInstance()->PlaySound("Sounds/Common/DropCoinSnd");
}

void FullVideoBottomBanner::HitCoinEffect() {
  if (obj_leafletInfoScale) obj_leafletInfoScale->OnHoverForce(true, 1, 0, 0.4f, 0.4f);
}

void FullVideoBottomBanner::RotateIndicate() {
  // The step is multiplied onto the present rotation, so repeated calls add up instead of setting
  // the same angle again.
  img_progressBar->SetLocalRotation(img_progressBar->LocalRotation() *
                                    Quaternion::Euler(Vector3(0, 0, kIndicatorStep)));
}

}  // namespace Trovi
