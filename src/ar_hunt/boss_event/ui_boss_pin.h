#pragma once

#include <optional>

#include "engine/base/per_run.h"
#include "map/screen_pins/ui_map_pin_base.h"
#include "records/boss.h"

namespace Trovi {

class CollectPage;
class UIMapPopUp;

// A boss spot on a map drawn among the 2D screens, with the event's range around it. A press opens the start popup
// with the event's ranking, as the map's own boss pin does.
class UIBossPin final : public UIMapPinBase {
 public:
  static constexpr char CIRCLE_IMG[] = "Circle_Img";
  static inline const std::string PIN_PATH = "ui/prefab/mappin/UIBossPin/UIBossPin";

  // What the pin needs of the page whose map it stands on.
  class Page : public Tracked {
   public:
    virtual ~Page() = default;
    virtual Ref<platform::MapView> Map() const = 0;
    // The player's last place (x the longitude) while the page shows its map state; nothing otherwise.
    virtual std::optional<Vector2> MapStateOwnerPos() const = 0;
  };

  // The map popup as such a page: its map, and its player while it is in its map state.
  class MapPopUpPage final : public Page {
   public:
    explicit MapPopUpPage(Ref<UIMapPopUp> popup) : _popup(popup) {}
    Ref<platform::MapView> Map() const override;
    std::optional<Vector2> MapStateOwnerPos() const override;

   private:
    Ref<UIMapPopUp> _popup;
  };

  // The bar's collect page as such a page: its map, and its player once it shows its map state.
  class CollectPageView final : public Page {
   public:
    explicit CollectPageView(Ref<CollectPage> page) : _page(page) {}
    Ref<platform::MapView> Map() const override;
    std::optional<Vector2> MapStateOwnerPos() const override;

   private:
    Ref<CollectPage> _page;
  };

  struct UIBossPinParam : UIMapPinBaseParam {
    API::GetBossEventListResponse::EventData EventData;
    API::GetBossEventListResponse::BossData BossData;
    Ref<Page> CollectPage;
  };
  static UIBossPinParam& Param() { return PerRun<UIBossPinParam>(); }

  void Init(const UIMapPinBaseParam& param) override;
  void UpdatePos() override;
  PIN_TYPE Type() const override { return PIN_TYPE::BOSS_TYPE; }
  void OnDown() override;
  void CompleteGetBossEventRankList(const API::GetBossEventRankListResponse& response);

  float Radius() const { return _radius; }

 private:
  void Awake() override;

  API::GetBossEventListResponse::EventData _eventData;
  API::GetBossEventListResponse::BossData _bossData;
  Ref<Page> _collectPage;
  Ref<RectTransform> _circleImg;
  float _radius = 0;  // km
};

}  // namespace Trovi
