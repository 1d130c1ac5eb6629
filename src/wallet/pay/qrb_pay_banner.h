#pragma once

#include <array>
#include <map>
#include <string>

#include "engine/scene/texture.h"
#include "main/events/ui_event_banner_cell.h"
#include "platform/prelude.h"

namespace engine {
class Text;
}

namespace Trovi {

class UIBase;

// A part of a main page that the page drives through its own start, enable, destroy and disable. Its routines run on
// the page, so they end whenever the page is hidden.
class QRBPayPanelBase : public Tracked {
 public:
  explicit QRBPayPanelBase(Ref<UIBase> parent) : _parent(std::move(parent)) {}
  virtual ~QRBPayPanelBase() = default;

  virtual void Start() {}
  virtual void OnEnable() {}
  virtual void OnDestroy() {}
  virtual void OnDisable() {}

 protected:
  Ref<UIBase> _parent;
};

// The strip of event banners of the pay page and the home page: one banner at a time, its number, and a move to the
// next every 8 seconds. The page needs a child "ADBannerPanel" with the list and a text "BannerCount_Text".
class QRBPayBanner final : public QRBPayPanelBase {
 public:
  enum class BannerRange { Min, Max };

  static constexpr char BANNER_COUNT_TEXT[] = "BannerCount_Text";
  static constexpr char AD_BANNER_PANEL[] = "ADBannerPanel";
  static constexpr double MAX_BANNER_MOVE_TIME = 8.0;

  explicit QRBPayBanner(Ref<UIBase> parent);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  void SetTexture(const std::string& url, TexturePtr texture);
  void UpdateBannerCounter();
  void StopLoading();
  void ChangeBannerIdx(int bannerIdx);

 private:
  int BannerCount() const;
  void ShowCounter(int shownIndex);
  void InitializeBannerRange();
  void StartWatcher();
  Routine UpdateBanner();
  Routine CheckScrollerPosition();
  Routine UpdateBannerMovingTime();

  Ref<RecyclingList> _scroller;
  ListRows<EventBannerManager::BannerData, UIEventBannerCell> _banners;
  Ref<Text> _bannerCounterText;
  float _cellWidth = 0;
  int _curBannerIdx = 0;
  std::map<int, std::array<double, 2>> _bannerRangeDic;
  double _bannerMoveTimer = MAX_BANNER_MOVE_TIME;
  RoutineHandle _watcher;
  RoutineHandle _timer;
};

}  // namespace Trovi
