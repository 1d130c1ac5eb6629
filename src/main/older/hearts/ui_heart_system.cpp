#include "main/older/hearts/ui_heart_system.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/singleton.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/ui/image.h"
#include "platform/files.h"

namespace Trovi {
namespace {

int32_t ReadCount(const Json& json) {
  const Json& value = json["battery_quantity"];
  if (!json.Has("battery_quantity")) throw std::runtime_error("battery_quantity is missing");
  if (value.IsNumber() && value.AsDouble() == std::floor(value.AsDouble())) {
    const int64_t count = value.AsInt64();
    if (count >= INT32_MIN && count <= INT32_MAX) return static_cast<int32_t>(count);
  }
  if (value.IsString()) {
    const std::string text = value.AsString();
    int32_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error == std::errc() && end == text.data() + text.size()) return count;
  }
  throw std::runtime_error(Format("battery_quantity is not a whole number: {0}", value.Dump()));
}

}  // namespace

std::string UIHeartSystem::HaveHeartInfo::ToString() const {
  return Format("UIHeartSystem i_haveHeartCnt:{0} date_chargeStartTime:{1}", i_haveHeartCnt,
                date_chargeTime.ToString());
}

Ref<UIHeartSystem> UIHeartSystem::GetInstance() { return RunLongComponent<UIHeartSystem>("UIHeartSystem"); }

void UIHeartSystem::Awake() {
  s_saveHaveHeartPath =
      Files::Combine(Use<DataFolders>().persistent, GlobalConfig::GetEncryptFileNameString(s_saveHaveHeartPathKey));
}

void UIHeartSystem::Start() {
  b_loadCompleted = false;
  LoadStatus();
}

void UIHeartSystem::OnAfterLoginEvent(const CustomEvent&) { LoadStatus(); }

void UIHeartSystem::LoadStatus() {
  date_serverSystemTime = GlobalConfig::GetInstance()->_serverSystemTime();
  date_clientSystemTime = DateTime::Now();
  _status.CompleteMsg = {this, &UIHeartSystem::CompleteGetBatteryStatus};
  _status.Request();
}

DateTime UIHeartSystem::CurrentServerTime() const {
  return date_serverSystemTime + (DateTime::Now() - date_clientSystemTime);
}

// No last use is known here, so a load, a sync and a fresh record start the cycle at the server's present time: a
// start of year one would have the first tick fill every heart at once, and a saved start would be of a count that
// the server has replaced.
DateTime UIHeartSystem::date_lastUsedSystemTime() const { return CurrentServerTime(); }

void UIHeartSystem::CompleteGetBatteryStatus(const API::GetBatteryStatusResponse& reply) {
  // A cycle of 0 s would divide the charge by zero; the last known cycle stays.
  if (reply.charging_time > 0) i_needChargeHeartTime() = static_cast<int32_t>(reply.charging_time);
  b_unlimitedBatteryEvent = ToLower(reply.event_flag) == "true";
  DispatchEvent(S_UPDATE_BATTERS_STATE);
  LoadSaveHeartInfo();
  // Held at the most a signed count takes: a larger unsigned one would turn into a negative count.
  i_haveHeartCnt = static_cast<int32_t>(std::min<uint32_t>(reply.battery_quantity, INT32_MAX));
  cacheHeartInfo->i_haveHeartCnt = i_haveHeartCnt;
  cacheHeartInfo->date_chargeTime = date_lastUsedSystemTime();
  b_loadCompleted = true;
  RestartTick();
  DispatchEvent(S_LOAD_CONFIGDATA);
}

// A file that is missing gets a full record. One that cannot be read is told and leaves the record in memory; with
// none there yet it gets a full record too, since the status reply and a payment need one to write to.
void UIHeartSystem::LoadSaveHeartInfo() {
  if (Files::Exists(s_saveHaveHeartPath)) {
    try {
      cacheHeartInfo = HaveHeartInfo{HaveHeartFile::Decode(Files::Read(s_saveHaveHeartPath))};
      return;
    } catch (const std::exception& error) {
      ShowMessageBox(Format("UIHeartSystem>LoadSaveHeartInfo exception :{0}", error.what()));
      if (cacheHeartInfo) return;
    }
  }
  cacheHeartInfo = HaveHeartInfo{{.i_haveHeartCnt = i_maxHeartCnt, .date_chargeTime = date_lastUsedSystemTime()}};
  SaveHeartInfo();
}

void UIHeartSystem::SaveHeartInfo() {
  try {
    Files::Write(s_saveHaveHeartPath, HaveHeartFile::Encode(*cacheHeartInfo));
  } catch (const std::exception& error) {
    ShowMessageBox(Format("UIHeartSystem>SaveHeartInfo exception:{0}", error.what()));
  }
}

void UIHeartSystem::RestartTick() {
  ExecChkChargeRemainTimeCoroutine.Stop();
  ExecChkChargeRemainTimeCoroutine = StartRoutine(ChkChargeRemainTime());
}

Routine UIHeartSystem::ChkChargeRemainTime() {
  d_elapseSeconds = std::max(0.0, (date_serverSystemTime - cacheHeartInfo->date_chargeTime).TotalSeconds());
  for (;; co_await Seconds(1)) {
    if (i_haveHeartCnt >= i_maxHeartCnt) {
      d_elapseSeconds = 1;
    } else if (d_elapseSeconds >= i_needChargeHeartTime()) {
      AddHeartsFromTime(d_elapseSeconds);
      d_elapseSeconds = 1;
    } else {
      d_elapseSeconds += 1;
    }
  }
}

void UIHeartSystem::AddHeartsFromTime(double seconds) {
  auto count =
      static_cast<int32_t>(std::floor(static_cast<float>(seconds) / static_cast<float>(i_needChargeHeartTime())));
  count = std::min(i_maxHeartCnt - i_haveHeartCnt, count);
  if (count > 0) AddHeartCount(count);
}

void UIHeartSystem::AddHeartCount(int32_t count) {
  Log::Debug(Format("UIMainHeart>InCreaseHeartCnt :{0}", count));
  if (!cacheHeartInfo) LoadSaveHeartInfo();  // a heart added before the first status would write to no record
  i_haveHeartCnt = std::clamp(i_haveHeartCnt + count, 0, i_maxHeartCnt);
  cacheHeartInfo->i_haveHeartCnt = i_haveHeartCnt;
  cacheHeartInfo->date_chargeTime = CurrentServerTime();
  SaveHeartInfo();
  DispatchEvent(S_INCRESE_HEART);
}

void UIHeartSystem::PayHeart() {
  if (!cacheHeartInfo) {
    LoadSaveHeartInfo();
    // Before the first status the count is no count yet: paid from, it would show no hearts while the file keeps some.
    i_haveHeartCnt = cacheHeartInfo->i_haveHeartCnt;
  }
  cacheHeartInfo->PayHeart();
  i_haveHeartCnt = std::max(0, i_haveHeartCnt - 1);
  SaveHeartInfo();
  DispatchEvent(S_PAY_HEAERT);
}

float UIHeartSystem::GetChargeHeartPercent() const {
  if (i_haveHeartCnt >= i_maxHeartCnt) return 0;
  // Below 1: a charge long due, before the tick adds its hearts, would draw the next heart full.
  return static_cast<float>(std::clamp(d_elapseSeconds / i_needChargeHeartTime(), 0.0, 0.999));
}

void UIHeartSystem::DispHeartUI(const std::vector<Ref<Image>>& images) const {
  for (size_t i = 0; i < images.size(); ++i) images[i]->SetFillAmount(std::cmp_less(i, i_haveHeartCnt) ? 1.f : 0.f);
  // Only an image that is there: a negative count from a sync, or a shorter row, would index past the list.
  if (i_haveHeartCnt >= 0 && i_haveHeartCnt < i_maxHeartCnt && std::cmp_less(i_haveHeartCnt, images.size()))
    images[static_cast<size_t>(i_haveHeartCnt)]->SetFillAmount(GetChargeHeartPercent());
}

void UIHeartSystem::UpdateBatterySync(const Json& json) {
  int32_t count = 0;
  try {
    count = ReadCount(json);
  } catch (const std::exception& error) {
    return ShowMessageBox(error.what());
  }
  if (!cacheHeartInfo) LoadSaveHeartInfo();  // a sync before the first status would write to no record
  i_haveHeartCnt = count;
  cacheHeartInfo->i_haveHeartCnt = count;
  cacheHeartInfo->date_chargeTime = date_lastUsedSystemTime();
  SaveHeartInfo();
  DispatchEvent(S_LOAD_CONFIGDATA);
}

void UIHeartSystem::_i_haveHeartCnt(int32_t count) {
  if (count == i_haveHeartCnt) return;
  i_haveHeartCnt = count;
  ChangeValueCallBack();
}

}  // namespace Trovi
