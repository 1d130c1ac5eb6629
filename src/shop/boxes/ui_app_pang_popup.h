#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/list_rows.h"
#include "net/images/snapshot_download_manager.h"
#include "records/advert.h"

namespace engine {
class Button;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

class UIAppPangPopUp;
using ADData = API::GetMyAdListResponse::ADData;

// One advertiser's offer: its picture, terms and reward, and one button that joins it or claims its points.
class UIAppPangCell final : public UIBase {
 public:
  enum class STATUS_TYPE : uint8_t { Available = 1, Earning, Confirm, Completed };
  static constexpr const char* OWNER_MSG_TAG = "● 광고 게시자 : {0}";
  // The action button's sprite for each status from 0 to 3.
  static constexpr std::array<const char*, 4> _statusImgName{"list_btn", "list_btn_2", "list_btn_2", "list_btn_3"};

  void SetData(const ADData& data, Ref<UIAppPangPopUp> popup);
  void InitTexture();
  void DeInitTexture();

 protected:
  void Awake() override;
  void OnDestroy() override { DeInitTexture(); }

 private:
  void ConfirmClick();
  void CompleteADJoin(const API::ADJoinResponse& response);
  void CompleteADSaving(const API::ADSavingResponse& response);
  void SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& downloaded);

  Ref<RawImage> _thumImg;
  Ref<Text> _title;
  Ref<Text> _day;
  Ref<Text> _lpPoint;
  Ref<Button> _confirmBtn;
  Ref<Image> _confirmImg;
  Ref<Text> _owner;
  Ref<Text> _msg;
  ADData _data;
  Ref<UIAppPangPopUp> _popup;
};

// The advertisers' offers that pay the member points, with the balance; loaded anew at every showing and every
// return to the app.
class UIAppPangPopUp final : public UIPopupBase {
 public:
  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  const std::string& AdvertisingIdentifier() const { return _advertisingIdentifier; }
  const std::vector<ADData>& Offers() const { return _adList.Rows(); }
  void RemoveAd(uint64_t adIdx);
  void ReloadScroll();
  // Keeps the status that a join reported.
  void SetStatus(uint64_t adIdx, uint8_t status);

 private:
  void OnApplicationPause(bool paused) override;
  void LoadAdList();
  void CompleteLoadAdList(const API::GetMyAdListResponse& response);
  void CompleteAdvertisingIdentifier(const std::string& advertisingId, bool trackingEnabled,
                                     const std::string& errorMsg);
  void ChangePlayerValue();
  void CellViewVisibilityChangedDelegate(Ref<Component> cell, int index, bool visible);
  void FillCell(UIAppPangCell& cell, const ADData& row, int index);
  void LoadProfilePicture();
  void ReleaseProfilePicture();
  void SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& downloaded);
  // A popup destroyed while it shows is never hidden, and would keep the picture held in the image cache.
  void OnDestroy() override { ReleaseProfilePicture(); }

  ListRows<ADData, UIAppPangCell> _adList;
  Ref<Text> _lpCount;
  Ref<RawImage> _profileImg;
  std::string _profileUrl;  // the picture held from the image cache
  std::string _advertisingIdentifier;
  Subscription _whileShown;
};

}  // namespace Trovi
