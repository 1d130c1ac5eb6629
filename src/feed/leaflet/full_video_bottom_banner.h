#pragma once

#include <optional>
#include <string>

#include "api/leaflet.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "records/map_data.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class QuarnoButtonScale;
class QuarnoElasticScaleUGUI;
class UrlPicture;

// The strip below the leaflet videos: one leaflet event, and an earn button that unlocks after the cool time.
class FullVideoBottomBanner final : public Component {
 public:
  using LeafletData = API::GetMapDataResponse::LeafletData;
  using EventData = API::GetMapDataResponse::EventData;

  static constexpr double kSlideOutSeconds = 0.35;
  static constexpr double kSlideInDelay = 0.4;
  static constexpr double kSlideInSeconds = 0.55;

  void LaunchPanel(bool show);
  void DataProvider(const LeafletData* bannerData);
  void EarnLeaflet();
  void CompleteIssueLeaflet(const API::IssueLeafletResponse& reply);
  void AfterEarnLeaflet(const API::IssueLeafletResponse& reply, const std::string& leafletID);
  std::optional<EventData> GetEventData(const std::string& id) const;
  void ApplyCoolTime();
  void HitCoinEffect();
  void CompleteFlyEarnCoin(int) {}
  void RotateIndicate();
  // The event picture asked for last is no longer shown when it comes.
  void StopLoadMainImg();
  void SnapDownLoaded(const std::string& url, TexturePtr texture);

  // The events that the banner's leaflets belong to.
  void SetMapData(API::GetMapDataResponse mapData) { _mapData = std::move(mapData); }
  const std::optional<std::string>& LoadLeafletID() const { return s_loadLeafletID; }
  const std::optional<std::string>& LinkURL() const { return s_linkURL; }
  float CoverFill() const;
  bool CanEarn() const;

 private:
  void Awake() override;
  void OpenLink();
  void StartLoadMainImg(const std::string& url);
  void Arrive();
  void UnlockEarnButton();
  void ShowCover(float fill);

  Ref<Text> label_title, label_date, label_saleInfo, label_guide;
  Ref<Button> btn_getEarn, btn_close, btn_link;
  Ref<SceneObject> img_getEarnDeactive;  // its `fillAmount` is the share of the button it covers
  Ref<UrlPicture> img_adver;
  Ref<SceneObject> img_progressBar;
  Ref<QuarnoButtonScale> obj_leafletInfoScale;
  Ref<QuarnoElasticScaleUGUI> elasticScale;
  std::optional<std::string> s_linkURL;
  std::optional<std::string> s_loadLeafletID;
  Vector3 v3_initPos, v3_hidePos;
  API::GetMapDataResponse _mapData;
  Tween _slide, _bounce, _cover;
  int _coinBursts = 0;
};

// A companion of the leaflet video screens that does nothing.
class FullVideoListBottomCoupon final : public Component {};

// The frame and earn-button look of an event's leaflet grade: 0 normal, 1 bronze, 2 silver.
int LeafletGradeIndex(std::string_view grade);

}  // namespace Trovi
