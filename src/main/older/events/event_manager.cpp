#include "main/older/events/event_manager.h"

#include <algorithm>
#include <cmath>

#include "core/config/global_config.h"
#include "core/util/image_util.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "platform/addresses.h"
#include "startup/older/ui_sign_up_page.h"

namespace Trovi {
namespace {

struct FirstView {
  bool shown = false;
};

constexpr int64_t kTicksPerMillisecond = 10'000;
constexpr double kDownloadSeconds = 30;

int64_t TicksOf(DateTime time) {
  return static_cast<int64_t>((time - DateTime()).TotalMilliseconds()) * kTicksPerMillisecond;
}

// A damaged stored date would throw out of the check: it reads as never seen, with a log line.
DateTime FromTicks(const std::string& text) {
  int64_t ticks = 0;
  try {
    ticks = std::stoll(text);
  } catch (const std::exception&) {
    Log::Warning(Format("EventManager>IsViewToday unreadable date {0}", text));
  }
  return DateTime().AddMilliseconds(static_cast<double>(std::max<int64_t>(0, ticks) / kTicksPerMillisecond));
}

}  // namespace

bool& EventManager::b_firstViewAfterAppPlay() { return PerRun<FirstView>().shown; }

void EventManager::Awake() {
  obj_panel = Child("obj_panel");
  img_bg = Child("img_bg");
  img_event = Child<RawImage>("img_event");
  btn_link = Child<Button>("btn_link");
  toggle_dontLookLater = Child<Toggle>("toggle_dontLookLater");
  btn_exit = Child<Button>("btn_exit");
  const Vector2 size = img_event->GetComponent<RectTransform>()->Size();
  i_initImgW = static_cast<int>(std::floor(size.x));
  i_initImgH = static_cast<int>(std::floor(size.y));
}

void EventManager::Start() {
  toggle_dontLookLater->OnValueChanged.Add(this, &EventManager::OnChangeDontLookLaterToggle);
  btn_exit->OnClick.Add(this, [this] { LaunchPanel(false); });
  btn_link->OnClick.Add(this, [] { OpenWebPage(GlobalConfig::GetInstance()->s_eventPopupLink); });
}

void EventManager::ShowIfDue() {
  if (IsVisibleEventPopup()) LaunchPanel(true);
}

bool EventManager::IsVisibleEventPopup() {
  const auto config = GlobalConfig::GetInstance();
  if (!UISignUpPage::IsLogined() || config->s_eventPopupID.empty()) return false;
  if (IsNewEventPopup()) {
    config->SetEncryptPrefs(s_dontLookTodayrkey, 0);
    return true;
  }
  if (!IsViewToday()) return true;
  return config->GetEncryptPrefs(s_dontLookTodayrkey, 0) != 1 && !b_firstViewAfterAppPlay();
}

bool EventManager::IsNewEventPopup() const {
  const auto config = GlobalConfig::GetInstance();
  return config->GetEncryptPrefs(s_eventPopupIDKey, "-1") != config->s_eventPopupID;
}

// Less than a whole day since the last showing; a time ahead by less than a day counts too.
bool EventManager::IsViewToday() const {
  const DateTime seen = FromTicks(GlobalConfig::GetInstance()->GetEncryptPrefs(s_lastViewDateKey, "0"));
  const DateTime now = DateTime::Now();
  Log::Info(Format("EventManager>IsViewToday 이벤트 팝업 본 날짜:{0} , 현재날짜:{1}", seen.ToString("yyyy-MM-dd"),
                   now.ToString("yyyy-MM-dd")));
  return (now - seen).Days() == 0;
}

void EventManager::LaunchPanel(bool show) {
  b_showFlag = show;
  if (!show) {
    Tween::StopAll(this);
    Tween::Run(this, 0.3, {this, [this](float value) { Step(1 - value); }})
        .SetEase(Ease::OutBack)
        .OnComplete({this, [this] { obj_panel->SetActive(false); }});
    return;
  }
  b_firstViewAfterAppPlay() = true;
  img_bg->SetActive(false);
  if (!GlobalConfig::GetInstance()->s_eventPopupID.empty()) LoadEventImg();
}

// A plain download of its own, which replaces one still under way. It keeps the HTTP client's usual limit, as a host
// that never answers would otherwise hold it for the whole run.
void EventManager::LoadEventImg() {
  _download = std::make_unique<PictureDownload>(GlobalConfig::GetInstance()->s_eventPopupImgURL, kDownloadSeconds,
                                                PictureDownload::Done{this, &EventManager::CompleteDownload});
}

// A failed download leaves the panel hidden and the event unseen. The HTTP error is an answer other than 2xx, the
// network's error any other failed exchange: no answer, or one cut short.
void EventManager::CompleteDownload(TexturePtr texture, const std::string& error) {
  const int status = _download->Status();
  const bool httpError = status != 0 && (status < 200 || status > 299);
  const bool networkError = _download->Failed() && !httpError;
  Log::Info(Format("EventManager>LoadEventImg done:True networkError:{0} httpError:{1}", networkError, httpError));
  if (networkError || httpError) {
    return Log::Warning(
        Format("::Exception EventManager>LoadEventImg networkError:{0} httpError:{1}", networkError, httpError));
  }
  // An answer that is no picture would leave the panel with nothing to show: it stays hidden as on an error.
  if (!texture) return Log::Warning("::Exception EventManager>LoadEventImg " + error);
  obj_panel->SetActive(true);
  img_bg->SetActive(true);
  img_event->SetTexture(std::move(texture));
  ImageUtil::AdjustImgSize(i_initImgW, i_initImgH, img_event, ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE, true);
  GlobalConfig::GetInstance()->SetEncryptPrefs(s_lastViewDateKey, std::to_string(TicksOf(DateTime::Now())));
  Step(0);
  Tween::Run(this, 0.4, {this, &EventManager::Step})
      .SetEase(Ease::OutBack)
      .OnComplete({this, &EventManager::OnCompleteLaunchHandler});
}

// The eased value overshoots its ends, and so does the dim, as the curve does; colours stop at 0 and 1 by themselves.
void EventManager::Step(float value) {
  img_event->SetColor(Color::White().WithAlpha(value));
  img_bg->SetOpacity(value * kDimAlpha);
}

void EventManager::OnCompleteLaunchHandler() {
  if (b_showFlag)
    GlobalConfig::GetInstance()->SetEncryptPrefs(s_eventPopupIDKey, GlobalConfig::GetInstance()->s_eventPopupID);
}

void EventManager::OnChangeDontLookLaterToggle(bool on) {
  GlobalConfig::GetInstance()->SetEncryptPrefs(s_dontLookTodayrkey, on ? 1 : 0);
}

}  // namespace Trovi
