#include "shop/viewer/view_leaflet_bottom_adver.h"

#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "shop/viewer/ui_view_leaflet_popup.h"

namespace Trovi {
namespace {

constexpr char kEmptyEvent[] = "이벤트가 비었습니다.";
constexpr char kWarningSound[] = "Sounds/Common/WarningSnd";
constexpr char kEarnSound[] = "Sounds/BG/EarnLeafletPointSnd";
constexpr char kCoinSound[] = "Sounds/Common/DropCoinSnd";
constexpr char kDeactiveImage[] = "sprite_bg_deactive";

void Play(const char* sound) { SoundCenter::GetInstance()->PlaySound(sound); }

const char* Flag(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string FullPictureAddress(std::string url) {
  static constexpr std::string_view kThumb = "thumb-";
  for (size_t at = url.find(kThumb); at != std::string::npos; at = url.find(kThumb, at)) url.erase(at, kThumb.size());
  return url;
}

void ViewLeafletBottomAdverUGUI::Awake() {
  btn_earnLeaflet = Child<Button>("btn_earnLeaflet");
  btn_linkURL = Child<Button>("btn_linkURL");
  Img_earnDisable = Child("Img_earnDisable");
  texture_logo = Child<RawImage>("texture_logo");
  text_storeName = Child<Text>("text_storeName");
  text_contents = Child<Text>("text_contents");
  text_title = Child<Text>("text_title");
  text_dateLimit = Child<Text>("text_dateLimit");
  for (const auto& text : {text_storeName, text_contents, text_title, text_dateLimit}) text->SetPlainText("");
  // Until a viewer gives an address the link button would open nothing (see SetLinkURL).
  btn_linkURL->Object()->SetActive(false);
}

void ViewLeafletBottomAdverUGUI::SetLinkURL(std::string url) {
  s_linkURL = std::move(url);
  btn_linkURL->Object()->SetActive(!s_linkURL.empty());
}

void ViewLeafletBottomAdverUGUI::ShowLeaflet(const std::string& title, const std::string& logoURL) {
  text_title->SetPlainText(title);
  LoadLogoImg(logoURL);
}

void ViewLeafletBottomAdverUGUI::Start() {
  btn_earnLeaflet->OnClick.Add(this, [this] { OnClickBtnAtBottomAdver(btn_earnLeaflet); });
  btn_linkURL->OnClick.Add(this, [this] { OnClickBtnAtBottomAdver(btn_linkURL); });
}

void ViewLeafletBottomAdverUGUI::OnClickBtnAtBottomAdver(const Ref<Button>& uiBtn) {
  if (uiBtn == btn_earnLeaflet) return EarnLeaflet(s_currentLoadLeafletID);
  // The address comes from the advertiser, so only a web page is opened.
  if (uiBtn == btn_linkURL) platform::OpenWebPage(s_linkURL);
}

void ViewLeafletBottomAdverUGUI::LaunchPanel(bool b_show) {
  b_showFlag = b_show;
  if (b_show) return;
  StopAllRoutines();
  StopLoadLogoImg();
  Object()->SetActive(false);
}

void ViewLeafletBottomAdverUGUI::ArmLock() {
  // A drain still running from an earlier leaflet would free the button before this one's first frame.
  _coolDown.Stop();
  // The overlay leaves the button's top and bottom edges uncovered; switched off, a tap there earns nothing either.
  btn_earnLeaflet->SetInteractable(false);
  Img_earnDisable->SetActive(true);
  Img_earnDisable->Set("fillAmount", 1);
}

bool ViewLeafletBottomAdverUGUI::IsLocked() const { return Img_earnDisable->ActiveSelf(); }

float ViewLeafletBottomAdverUGUI::LockFill() const { return Img_earnDisable->Get("fillAmount").AsFloat(); }

// A second start drains from full again; an overlay that an earlier drain switched off stays off.
void ViewLeafletBottomAdverUGUI::StartOpenMedia(float f_coolTime) {
  _coolDown.Stop();
  _coolDown = Tween::Value(this, 1.f, 0.f, f_coolTime, [this](float fill) { Img_earnDisable->Set("fillAmount", fill); })
                  .SetEase(Ease::InOutQuad)
                  .OnComplete({this, &ViewLeafletBottomAdverUGUI::UnlockEarnButton});
}

void ViewLeafletBottomAdverUGUI::UnlockEarnButton() {
  btn_earnLeaflet->SetInteractable(true);
  Img_earnDisable->SetActive(false);
  const auto parent = btn_earnLeaflet->Object()->Parent();
  const Ref<SceneObject> deactive = parent ? parent->Find(kDeactiveImage) : nullptr;
  if (!deactive) return;
  _deactiveFade.Stop();
  _deactiveFade = Tween::Value(this, 0.f, 1.f, kDeactiveFadeSeconds, [deactive](float alpha) {
                    deactive->Set("opacity", alpha);
                  }).SetEase(Ease::OutQuad);
}

void ViewLeafletBottomAdverUGUI::EarnLeaflet(const std::string& s_loadLeafletID) {
  const std::optional<int64_t> leaflet = ParseInt<int64_t>(s_loadLeafletID);
  // An id that is no number names no leaflet either: reading it as one would throw and leave the tap unanswered.
  if (s_loadLeafletID.empty() || !leaflet) {
    // The notice speaks of an empty event; the log keeps what the id really was.
    if (!s_loadLeafletID.empty()) Log::Info("The leaflet id is not a number: " + s_loadLeafletID);
    ShowNotice(kEmptyEvent);
    return Play(kWarningSound);
  }
  auto& api = GetApi<API::IssueLeaflet>();
  api.RequestData().spot_idx = *leaflet;
  api.CompleteMsg = {this, &ViewLeafletBottomAdverUGUI::CompleteIssueLeaflet};
  api.Request();
  Play(kEarnSound);
}

void ViewLeafletBottomAdverUGUI::CompleteIssueLeaflet(const API::IssueLeafletResponse& response) {
  AfterEarnLeaflet(response, std::to_string(GetApi<API::IssueLeaflet>().RequestData().spot_idx));
}

// The reply's balance is the member's new one; it replaces what the app held, which no other reply to this command
// updates, so the TP shown would otherwise stay short of the points just earned.
void ViewLeafletBottomAdverUGUI::AfterEarnLeaflet(const API::IssueLeafletResponse& response, const std::string&) {
  PlayerInfo::GetInstnace()->SetHaveLeafletPoint(response.my_leaflet_point);
  ArmLock();
  HidePopup<UIViewLeafletPopUp>();
  Play(kCoinSound);
}

void ViewLeafletBottomAdverUGUI::LoadLogoImg(const std::string& s_url) {
  StopLoadLogoImg();
  if (s_url.empty()) return texture_logo->Object()->SetActive(false);
  StartLoadLogoImg(FullPictureAddress(s_url));
}

void ViewLeafletBottomAdverUGUI::StartLoadLogoImg(const std::string& s_url) {
  loadImgRoutine = std::make_unique<PictureDownload>(
      s_url, HttpRequest{}.timeOut, PictureDownload::Done{this, [this, s_url](TexturePtr texture, const std::string&) {
                                                            LogoArrived(s_url, texture);
                                                          }});
}

void ViewLeafletBottomAdverUGUI::LogoArrived(const std::string& s_url, const TexturePtr& texture) {
  const std::unique_ptr<PictureDownload> done = std::move(loadImgRoutine);
  if (!texture) {
    const bool answered = done->Status() != 0;
    return Log::Debug(
        Format("StoreListItem>StartLoadLogoImg exception ! isNetworkingError :{0} isHttpError:{1}  s_url:{2}",
               Flag(done->Failed() && !answered), Flag(done->Failed() && answered), s_url));
  }
  texture_logo->SetTexture(texture);
  texture_logo->Object()->SetActive(true);
}

void ViewLeafletBottomAdverUGUI::StopLoadLogoImg() { loadImgRoutine.reset(); }

}  // namespace Trovi
