/*
 * Draws one thumbnail cell of the my-page grid and carries the claim of its upload reward. A cell
 * can show one video after another: LoadImg binds it to the record at its current row and has to
 * undo what the earlier video left behind. A claim goes from PressReward through GetReward to
 * CompleteGetReward, which looks the video up by its idx, writes the result into the shared record
 * and redraws the cell only if it still shows that video. The event banner cell switches parts off
 * through the virtual methods.
 */
#include "social/pages/my_page_thumbnail_item.h"

#include "core/overlay/message_box.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/older_page.h"

namespace Trovi {
namespace {

using RECORD_STATUS = UISpreadVideoListItemData::REWARD_STATUS;

// For a claim the server accepted but whose result could not be applied to the list.
constexpr char kRewardUnapplied[] = "영상 리워드 지급처리에 오류가 있습니다 !";

}  // namespace

bool UIMyPageThumbnailListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_loader = Object()->Find<QuarnoImageLoader>("img_loader");
  img_publicIcon = Object()->Find("img_publicIcon");
  img_playIcon = Object()->Find("img_playIcon");
  label_playCnt = Object()->Find<Text>("label_playCnt");
  btn_reward = Object()->Find<Button>("btn_reward");
  label_rewardBtn = Object()->Find<Text>("label_rewardBtn");
  img_newIcon = Object()->Find("img_newIcon");
  obj_waitImg = Object()->Find("obj_waitImg");
  obj_receiveImg = Object()->Find("obj_receiveImg");
  obj_rewardImg = Object()->Find("obj_rewardImg");
  obj_noRewardImg = Object()->Find("obj_noRewardImg");
  if (btn_reward) btn_reward->OnClick.Add(this, &UIMyPageThumbnailListItem::PressReward);
  Reset();
  HideBadges();
  return true;
}

// Null when the list has no rows, when the row index lies outside them, or when the row holds
// another kind of data.
SpreadVideo UIMyPageThumbnailListItem::Record() const {
  const auto& rows = _viewList()->GetDataAry();
  const int row = _i_loadIndex();
  if (!rows || row < 0 || row >= static_cast<int>(rows->size())) return nullptr;
  return std::dynamic_pointer_cast<UISpreadVideoListItemData>(rows->at(static_cast<size_t>(row)));
}

bool UIMyPageThumbnailListItem::ItemClickHandler(bool b_isPressed) {
  if (Quarno::PointerIsOn(btn_reward ? btn_reward->Object() : nullptr)) return false;
  return QuarnoViewListItemUGUI::ItemClickHandler(b_isPressed);
}

bool UIMyPageThumbnailListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const SpreadVideo record = Record();
  if (!record) return false;
  // Taken over before the early return below, so that a claim or a view goes to this row's video
  // even when the picture is unchanged.
  i_idx = record->i_idx;
  i_mbNo = record->i_mbNo;
  // A cell that never showed a picture takes one too, refresh or not: else a new cell scrolled in would stay blank.
  if (!b_refreshFlag && record->s_thumbURL == s_thumbURL) return true;
  s_thumbURL = record->s_thumbURL;
  Reset();
  if (img_loader) img_loader->StartLoadThumbnail(s_thumbURL);
  if (img_newIcon) img_newIcon->SetActive(record->b_isNew);
  UpdateRewardState(*record);
  UpdatePublicIcon(*record);
  return true;
}

void UIMyPageThumbnailListItem::Reset() {
  HideBadges();
  if (img_publicIcon) img_publicIcon->SetActive(false);
  if (img_newIcon) img_newIcon->SetActive(false);
  // A claim of the earlier video may have left the button disabled when the cell moved on; the new
  // video needs it enabled.
  if (btn_reward && HoldsRewardButton()) btn_reward->SetInteractable(true);
}

void UIMyPageThumbnailListItem::HideBadges() {
  for (const auto& badge : {obj_waitImg, obj_receiveImg, obj_rewardImg, obj_noRewardImg}) {
    if (badge) badge->SetActive(false);
  }
  if (label_rewardBtn) label_rewardBtn->SetText("");
}

void UIMyPageThumbnailListItem::UpdatePublicIcon(const UISpreadVideoListItemData& record) {
  if (label_playCnt) label_playCnt->SetText(Format("{0:#,0}", record.json_data["view_cnt"].AsInt64()));
  if (!img_publicIcon) return;
  // Reset hid the icon, so it is switched on again. The flag is compared as text: "true" gives the
  // lock, anything else the public icon.
  img_publicIcon->SetActive(true);
  // The kit's icon glyphs stand for the public and private sprites.
  img_publicIcon->Set("name", record.json_data["secret_flag"].AsString() == "true" ? "lock" : "public");
}

void UIMyPageThumbnailListItem::UpdateRewardState(const UISpreadVideoListItemData& record) {
  // Hiding all badges first leaves at most one showing, whatever the cell showed before.
  HideBadges();
  const auto show = [](const Ref<SceneObject>& badge) {
    if (badge) badge->SetActive(true);
  };
  const auto label = [this](const std::string& text) {
    if (label_rewardBtn) label_rewardBtn->SetText(text);
  };
  switch (record.rewardStatus) {
    case RECORD_STATUS::NONE:
      break;
    case RECORD_STATUS::WAITING:
      show(obj_waitImg);
      rewardStatus = REWARD_STATUS::WAITING;
      break;
    case RECORD_STATUS::WAITING_RECEIVE:
      show(obj_rewardImg);
      label(Format("{0}LP\n받기", IntegerOf(record.json_data["reward_lp_amount"])));
      rewardStatus = REWARD_STATUS::WAITING_TO_RECEIVE;
      break;
    case RECORD_STATUS::RECEIVED:
      show(obj_receiveImg);
      rewardStatus = REWARD_STATUS::RECEIVED;
      break;
    case RECORD_STATUS::NO_REWARD:
      // Shares the badge of a claimable reward, told apart by its text, because this state too
      // waits for a press: GetReward then sends the confirmation.
      show(obj_rewardImg);
      label("미지급");
      rewardStatus = REWARD_STATUS::NO_REWARD;
      break;
    case RECORD_STATUS::NO_REWARD_CONFIRM:
      show(obj_noRewardImg);
      rewardStatus = REWARD_STATUS::NO_REWARD_CONFIRMED;
      break;
  }
}

void UIMyPageThumbnailListItem::IncreaseViewCount() {
  // The player's number is text, so the cell's number is compared as text: 42 matches "42". No
  // count changes here.
  if (img_newIcon && std::to_string(i_mbNo) == PlayerInfo::GetInstnace()->_s_no()) img_newIcon->SetActive(false);
}

void UIMyPageThumbnailListItem::PressReward() {
  if (!_viewList()->IsClickPossibleItem()) {
    Log::Debug("리스트 드래그 중으로 취소 !");
    return;
  }
  GetReward();
}

void UIMyPageThumbnailListItem::GetReward() {
  // Disabled until the reply comes, so a second press cannot send the claim twice.
  if (HoldsRewardButton() && btn_reward) btn_reward->SetInteractable(false);
  // Only WAITING_TO_RECEIVE claims the LP; any other status sends the confirmation.
  const LOAD_DATA_API code = rewardStatus == REWARD_STATUS::WAITING_TO_RECEIVE
                                 ? LOAD_DATA_API::VIDEO_UPLOAD_REWARD
                                 : LOAD_DATA_API::VIDEO_UPLOAD_NO_REWARD_CONFIRM;
  // The idx and the request code travel with the callback by value, because the cell's own fields
  // may belong to another video when the reply arrives.
  const int idx = i_idx;
  DataModule::GetInstance()->LoadData_new(
      code, {{"idx", idx}},
      {this, [this, idx, code](bool success, const Json& reply,
                               const std::string& text) { CompleteGetReward(success, reply, text, idx, code); }},
      {.showLabel = true});
}

void UIMyPageThumbnailListItem::CompleteGetReward(bool success, const Json& reply, const std::string& /*text*/, int idx,
                                                  LOAD_DATA_API code) {
  // Comes before the success check, so a refused claim can be tried again.
  if (HoldsRewardButton() && btn_reward) btn_reward->SetInteractable(true);
  // The request layer has shown the refusal in the message box already; a second box would say it twice.
  if (!success) return;
  try {
    // Found by its video, not by the row pressed: a page pulled in above meanwhile puts another video on that row.
    const auto list = _viewList().As<UIMyPageThumbnailList>();
    const SpreadVideo record = list ? list->FindRow(idx) : nullptr;
    if (!record) throw std::runtime_error(Format("video {0} is no longer in the list", idx));
    if (code == LOAD_DATA_API::VIDEO_UPLOAD_REWARD) {
      record->json_data.Set("reward_lp_status", "received");
      PlayerInfo::GetInstnace()->SetHaveLeafletPoint(reply["mb_leaflet_point"].AsInt64());
    } else {
      record->json_data.Set("reward_lp_status", "no_reward_confirmed");
    }
    // The cell's redraw reads the record's rewardStatus and not the reward_lp_status just set, so
    // the record must take over the changed json first. The record also keeps the result for when
    // its row is drawn again.
    record->UpdateRewardState(record->json_data);
    // The cell may show another video by now; only the one that shows this video is redrawn.
    if (i_idx == idx) UpdateRewardState(*record);
    ShowMessageBox(reply["result_text"].AsString());
  } catch (const std::exception& error) {
    // A C++ exception carries no stack trace, so the line names the error by its message.
    Log::Info(std::string("::Exception UIMyPageThumbnailListItem>CompleteGEtReward ") + error.what());
    ShowMessageBox(kRewardUnapplied);
  }
}

void UIMyPageEventBannerThumbnailListItem::Reset() {
  UIMyPageThumbnailListItem::Reset();
  if (img_playIcon) img_playIcon->SetActive(false);
}

// The banner records carry a view count of 0, which would otherwise show as "0" beside a public
// icon.
void UIMyPageEventBannerThumbnailListItem::UpdatePublicIcon(const UISpreadVideoListItemData&) {
  if (label_playCnt) label_playCnt->SetText("");
  if (img_publicIcon) img_publicIcon->SetActive(false);
}

}  // namespace Trovi
