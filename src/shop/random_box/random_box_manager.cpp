#include "shop/random_box/random_box_manager.h"

#include <algorithm>

#include "api/random_box.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/date_time.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "net/command/web_net_manager.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "shop/boxes/ui_ad_notice_popup.h"
#include "shop/boxes/ui_probability_popup.h"
#include "shop/boxes/ui_random_box_open_popup.h"

namespace Trovi {

void RandomBoxManager::RequestGetRandomBoxes() {
  _response.reset();
  StopAllRoutines();
  auto& api = GetApi<API::GetRandomBoxes>();
  api.RequestData().is_contain_empty_error = "true";
  api.CompleteMsg = {this, &RandomBoxManager::CompleteGetRandomBoxes};
  api.Request();
}

void RandomBoxManager::CompleteGetRandomBoxes(const API::GetRandomBoxesResponse& response) {
  _deltaAcc = 0;
  _response = response;
  // A reply without a box has no cool-down to count: it stands for no reply.
  if (const auto* box = Box()) StartRoutine(CheckRemainTime(box->remain_time));
}

const API::GetRandomBoxesResponse::RandomBoxData* RandomBoxManager::Box() const {
  return _response && !_response->randomboxes.empty() ? &_response->randomboxes.front() : nullptr;
}

Routine RandomBoxManager::CheckRemainTime(int remainTime) {
  _deltaAcc = remainTime > 0 ? 0 : kReady;
  if (remainTime <= 0) co_return;

  UpdateRandomboxStateCallback();
  // The reply's own frame counts too: each step adds the frame that is running, then waits for the next.
  while (_deltaAcc <= remainTime) {
    _deltaAcc += static_cast<float>(Time::Delta());
    co_await NextFrame();
  }
  _deltaAcc = kReady;
  UpdateRandomboxStateCallback();
}

bool RandomBoxManager::IsEventOpen() const {
  const auto start = DateTime::Parse(Box()->start_time);
  const auto end = DateTime::Parse(Box()->end_time);
  const DateTime now = DateTime::UtcNow();
  return start && end && *start <= now && now <= *end;
}

std::optional<std::string> RandomBoxManager::Refusal() const {
  if (!Box()) return "아직 랜덤 박스 준비가 안되었습니다. \n잠시 후 에 이용해 주세요.";
  if (!IsEventOpen()) return "랜덤 박스 이벤트가 오픈 되지 않았습니다.";
  if (_deltaAcc < 0) return std::nullopt;
  // A frame longer than a second at the count's end would show a negative wait; from 0 up, / and % are floor and mod.
  const int left = std::max(0, Box()->remain_time - static_cast<int>(_deltaAcc));
  return Format("다음 기회까지 {0:00}분 {1:00}초남았습니다", left / 60, left % 60);
}

bool RandomBoxManager::IsRandomBox(bool reason) {
  const auto refusal = Refusal();
  if (refusal && reason) ShowNotice(*refusal);
  return !refusal;
}

void RandomBoxManager::OpenRandomBox() {
  if (!IsRandomBox(true)) return;
  auto& param = UIRandomBoxOpenPopUp::Param();
  param.BoxID = ID();
  ShowPopup<UIRandomBoxOpenPopUp>(param);
}

// The box follows the rewarded advert; the notice also shows the prizes' published chances.
void RandomBoxManager::OfferRandomBox() {
  if (!IsRandomBox(true)) return;
  auto& notice = UIADNoticePopUp::Param();
  notice.Message =
      "<color=#E20000>상품권</color>을 획득할 수 있는 기회!\n*<color=#E20000>광고시청</color> 후 자동으로 진행됩니다.";
  notice.ShowProbabiltyBtn = true;
  notice.WatchADCallback = {this, [this] {
                              RewardedAdManager::Instance()->ShowRewardedAd({this, &RandomBoxManager::OpenRandomBox});
                            }};
  notice.ProbabilityBtnCallback = Action::Unowned([] { ShowPopup<UIProbabilityPopUp>(); });
  ShowPopup<UIADNoticePopUp>(notice);
}

}  // namespace Trovi
