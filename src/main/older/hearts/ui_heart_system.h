#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "api/battery.h"
#include "core/events/event_dispatcher.h"
#include "engine/base/date_time.h"
#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/scene/routine.h"
#include "main/older/hearts/have_heart_file.h"
#include "net/command/call.h"

namespace engine {
class Image;
}

namespace Trovi {

// The older main screen's gauge of up to three hearts, one more every charging cycle. The count comes from the
// server's battery status; the count and the start of the cycle under way are kept in a file, so that paying a heart
// before the status has come still has a record to pay from.
class UIHeartSystem final : public EventDispatcher {
 public:
  static constexpr char S_LOAD_CONFIGDATA[] = "loadConfigEvent";
  static constexpr char S_INCRESE_HEART[] = "increaseHeartEvent";
  static constexpr char S_PAY_HEAERT[] = "payHeartEvent";
  static constexpr char S_UPDATE_BATTERS_STATE[] = "updateBatteryState";
  static constexpr int32_t i_maxHeartCnt = 3;
  static constexpr char s_saveHaveHeartPathKey[] = "haveHeartInfoPath_new";

  struct HaveHeartInfo : HaveHeartRecord {
    void PayHeart() { i_haveHeartCnt = std::max(0, i_haveHeartCnt - 1); }
    void IncreaseHeart() { i_haveHeartCnt = std::min(i_maxHeartCnt, i_haveHeartCnt + 1); }
    std::string ToString() const;
  };
  using OnChangeValue = Event<>;

  // Made on first use, on an object that outlives scene loads.
  static Ref<UIHeartSystem> GetInstance();

  void PayHeart();
  void IncreaseHeart() { AddHeartCount(1); }
  // From 0 to below 1: how far the heart being charged has come; 0 when all are there.
  float GetChargeHeartPercent() const;
  // Image i is full below the count and empty from it on; the one at the count shows the charge.
  void DispHeartUI(const std::vector<Ref<Image>>& images) const;
  // Takes the count from "battery_quantity"; anything else is told in the message box and changes nothing.
  void UpdateBatterySync(const Json& json);
  void OnAfterLoginEvent(const CustomEvent& event);

  int32_t _i_haveHeartCnt() const { return i_haveHeartCnt; }
  void _i_haveHeartCnt(int32_t count);
  bool _b_unlimitedBatteryEvent() const { return b_unlimitedBatteryEvent; }
  bool IsLoadCompleted() const { return b_loadCompleted; }
  // Seconds per heart: one value for every heart system, replaced by each status reply's cycle.
  static int32_t& i_needChargeHeartTime() { return PerRun<ChargeCycle>().seconds; }
  const std::string& SavePath() const { return s_saveHaveHeartPath; }
  // The server's clock as it stands now, from its time at the last status load.
  DateTime CurrentServerTime() const;

  OnChangeValue ChangeValueCallBack;

 private:
  struct ChargeCycle {
    int32_t seconds = 1800;
  };

  void Awake() override;
  void Start() override;

  void LoadStatus();
  void CompleteGetBatteryStatus(const API::GetBatteryStatusResponse& reply);
  void LoadSaveHeartInfo();
  void SaveHeartInfo();
  void RestartTick();
  Routine ChkChargeRemainTime();
  void AddHeartsFromTime(double seconds);
  void AddHeartCount(int32_t count);
  DateTime date_lastUsedSystemTime() const;

  bool b_unlimitedBatteryEvent = false;
  int32_t i_haveHeartCnt = 0;
  std::string s_saveHaveHeartPath;
  double d_elapseSeconds = 0;
  std::optional<HaveHeartInfo> cacheHeartInfo;
  DateTime date_serverSystemTime;
  DateTime date_clientSystemTime;
  RoutineHandle ExecChkChargeRemainTimeCoroutine;
  bool b_loadCompleted = false;
  // Its own request: the battery manager waits for the same status, and the shared command's one handler would give
  // its reply to whichever asked last, leaving the other without a count.
  Call<API::GetBatteryStatus> _status;
};

}  // namespace Trovi
