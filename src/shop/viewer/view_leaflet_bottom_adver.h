#pragma once

#include <memory>
#include <string>

#include "api/leaflet.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "net/images/picture_download.h"
#include "records/map_data.h"

namespace engine {
class Button;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// The earn bar of the leaflet viewers: the earn button under a lock that drains while the leaflet's video plays, and
// the earn request. The viewers decide when the drain starts and which leaflet the bar earns.
class ViewLeafletBottomAdverUGUI final : public Component {
 public:
  static constexpr double kDeactiveFadeSeconds = 0.5;

  void OnClickBtnAtBottomAdver(const Ref<Button>& uiBtn);
  // Hiding ends the bar's routines and hides it; showing only records the flag, the viewer shows the object.
  void LaunchPanel(bool b_show);
  // Drains the lock over that many seconds, then frees the earn button.
  void StartOpenMedia(float f_coolTime);
  void EarnLeaflet(const std::string& s_loadLeafletID);
  void CompleteIssueLeaflet(const API::IssueLeafletResponse& response);
  void AfterEarnLeaflet(const API::IssueLeafletResponse& response, const std::string& s_earnLeafletID);
  // An address with "thumb-" in it names the thumbnail: the full picture is asked for instead.
  void LoadLogoImg(const std::string& s_url);
  // Drops the logo on its way; the one shown stays.
  void StopLoadLogoImg();
  void SetStage() {}
  void ApplyLeafletData(const API::GetMapDataResponse::LeafletData&) {}
  void CompleteFlyEarnCoin(int) {}

  // Locks the earn button again: the overlay on and full.
  void ArmLock();
  // The leaflet that the earn button earns, as decimal text; the viewers set it as they open.
  void SetLoadLeafletID(std::string id) { s_currentLoadLeafletID = std::move(id); }
  // The link button shows only with an address to open: with none, its tap would open nothing and say nothing.
  void SetLinkURL(std::string url);
  // The leaflet's title and its advertiser's picture, for the viewers that have them.
  void ShowLeaflet(const std::string& title, const std::string& logoURL);

  bool ShowFlag() const { return b_showFlag; }
  bool IsLocked() const;
  float LockFill() const;
  const std::string& LoadLeafletID() const { return s_currentLoadLeafletID; }

 private:
  void Awake() override;
  void Start() override;
  void UnlockEarnButton();
  // The logo shown stays until this one has come, and stays as it was if it fails.
  void StartLoadLogoImg(const std::string& s_url);
  void LogoArrived(const std::string& s_url, const TexturePtr& texture);

  Ref<Button> btn_earnLeaflet, btn_linkURL;
  Ref<SceneObject> Img_earnDisable;  // its `fillAmount` is the share of the button still locked
  Ref<RawImage> texture_logo;
  Ref<Text> text_storeName, text_contents, text_title, text_dateLimit;
  bool b_showFlag = false;
  std::string s_linkURL;
  std::string s_currentLoadLeafletID;
  std::unique_ptr<PictureDownload> loadImgRoutine;  // the running logo download, or none
  Tween _coolDown, _deactiveFade;
};

// The full picture's address for a thumbnail's: every "thumb-" taken out.
std::string FullPictureAddress(std::string url);

}  // namespace Trovi
