#pragma once

#include <string>

#include "core/view_list/quarno_view_list_item.h"
#include "feed/spread/spread_video_record.h"
#include "net/data_module/load_data_api.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class QuarnoImageLoader;

// One thumbnail of a my-page grid: the picture, the new mark, the view count, the public or private icon, and the
// upload reward's badge with its claim button.
class UIMyPageThumbnailListItem : public QuarnoViewListItemUGUI {
 public:
  enum class REWARD_STATUS { WAITING, WAITING_TO_RECEIVE, RECEIVED, NO_REWARD, NO_REWARD_CONFIRMED };

  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  // A press on the claim button is the button's, not the row's: else a claim would also open the video list.
  bool ItemClickHandler(bool b_isPressed) override;
  // Hides the new mark of the member's own video once it was opened.
  void IncreaseViewCount();

  REWARD_STATUS RewardStatus() const { return rewardStatus; }
  int Idx() const { return i_idx; }

 protected:
  virtual void Reset();
  virtual void UpdatePublicIcon(const UISpreadVideoListItemData& record);
  virtual bool HoldsRewardButton() const { return true; }
  void UpdateRewardState(const UISpreadVideoListItemData& record);

  Ref<QuarnoImageLoader> img_loader;
  Ref<SceneObject> img_publicIcon;
  Ref<SceneObject> img_playIcon;
  Ref<Text> label_playCnt;
  Ref<Button> btn_reward;
  Ref<Text> label_rewardBtn;
  Ref<SceneObject> img_newIcon;
  Ref<SceneObject> obj_waitImg;
  Ref<SceneObject> obj_receiveImg;
  Ref<SceneObject> obj_rewardImg;
  Ref<SceneObject> obj_noRewardImg;
  REWARD_STATUS rewardStatus = REWARD_STATUS::WAITING;
  int i_idx = -1;
  int i_mbNo = 0;
  std::string s_thumbURL;

 private:
  void HideBadges();
  void PressReward();
  void GetReward();
  // Applied to the video that was pressed, by the claim that was sent, wherever its row is now.
  void CompleteGetReward(bool success, const Json& reply, const std::string& text, int idx, LOAD_DATA_API code);

 protected:
  SpreadVideo Record() const;
};

// A banner of the event tab: no view count, no public icon, and a claim button that stays as it is.
class UIMyPageEventBannerThumbnailListItem final : public UIMyPageThumbnailListItem {
 protected:
  void Reset() override;
  void UpdatePublicIcon(const UISpreadVideoListItemData& record) override;
  bool HoldsRewardButton() const override { return false; }
};

}  // namespace Trovi
