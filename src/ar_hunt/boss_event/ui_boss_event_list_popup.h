#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/scene/texture.h"
#include "engine/ui/list_rows.h"
#include "net/images/snapshot_download_manager.h"
#include "records/boss.h"

namespace engine {
class RawImage;
class Text;
}  // namespace engine

namespace Trovi {

// One boss event in the list: its banner, the player's rank and score in it, and its period. A tap opens the event;
// its rank button opens the ranking.
class UIBossEventListCell final : public UIBase {
 public:
  using BossEvent = API::GetBossEventListResponse::EventData;

  static constexpr char RANK_TEXT[] = "나의랭킹 : {0}위";
  static constexpr char NO_RANK_TEXT[] = "참여 이력이 없습니다.";
  static constexpr char SCORE_TEXT[] = "{0:#,###}";
  static constexpr char START_DATE_TEXT[] = " 시작";
  static constexpr char EVENT_DATE_TEXT[] = "이벤트 기간 : {0}~{1}";

  static bool IsRunning(const BossEvent& eventData);
  static std::string MyRankText(const BossEvent& eventData);
  // Empty when the player has no rank.
  static std::string MyScoreText(const BossEvent& eventData);

  void SetData(const BossEvent& eventData, TexturePtr texture);
  // A banner that arrived later: taken when it is this event's.
  void InitTexture(const std::string& imgURL, TexturePtr texture);
  void RankClick();
  void BossEventInfoClick();

  const BossEvent& EventData() const { return _eventData; }

 private:
  void Awake() override;

  Ref<RawImage> _bannerImg;
  Ref<Text> _titleText;
  Ref<Text> _myRankText;
  Ref<Text> _myScoreText;
  Ref<Text> _eventDateText;
  Ref<Text> _comingSoonDateText;
  BossEvent _eventData;
};

// Every boss event that the event status holds, one cell each, with their banners. It asks the server for nothing
// but the banners.
class UIBossEventListPopUp final : public UIPopupBase {
 public:
  static inline const std::string CELL_PATH = "UIBossEventListPopUp/UIBossEventListCell";

  void Init() override;
  void Show();
  void CloseClick();
  // The banner advert stands at the foot of the screen, above every popup, and would cover the foot of one opened
  // over the list: it shows only while nothing is open above the list.
  void OtherPopUpShow(Ref<UIPopupBase> popup) override;
  void OtherPopUpHide(Ref<UIPopupBase> popup) override;

 private:
  void OnDestroy() override;
  void Fill();
  void FillCell(UIBossEventListCell& cell, const UIBossEventListCell::BossEvent& event, int index);
  void RequestBanners(const std::vector<UIBossEventListCell::BossEvent>& events);
  void DownloadComplete(const SnapShotDownloadManager::DownLoadCompleteData& download);
  void ReleaseBanners();

  ListRows<UIBossEventListCell::BossEvent, UIBossEventListCell> _events;
  std::map<std::string, TexturePtr> _bannerTextureDic;
  std::set<std::string> _askedList;  // every address handed to the cache, delivered or not
  std::vector<Ref<UIPopupBase>> _popupsAbove;
};

}  // namespace Trovi
