/*
 * Fills one grid row of video thumbnails and reports which video was pressed. Awake collects the
 * slots, SetData gives each one a record and a data index or hides it, and InitTexture loads the
 * pictures of the slots that hold a record. SetData loads no picture itself, so InitTexture has to
 * follow it; DeInitTexture clears the pictures but keeps the records.
 */
#include "social/hashtag/ui_three_video_list_cell.h"

#include "core/config/global_config.h"
#include "core/popup/ui_popup_base.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"

namespace Trovi {

void UIThreeVideoListCell::Awake() {
  UIBase::Awake();
  // Counting stops at the first missing number: with "Video_1", "Video_2" and "Video_4" the row
  // has two slots.
  for (int number = 1;; ++number) {
    const Ref<SceneObject> slot = Object()->Find(VIDEO + std::to_string(number));
    if (!slot) break;
    VideoCellData data;
    data.slot = slot;
    data.image = slot->Child<UrlPicture>("Thumb_Img");
    data.button = slot->Require<Button>();
    data.publicStateIcon = slot->Child<Text>("PublicState_Icon");
    data.playStateIcon = slot->Child<Text>("PlayState_Icon");
    data.countText = slot->Child<Text>("Count_Text");
    // The press handler keeps an index, since a pointer into _slots could dangle when push_back
    // moves the elements.
    const size_t slotIndex = _slots.size();
    data.button->OnClick.Add(this, [this, slotIndex] { Click(slotIndex); });
    if (data.image)
      data.image->OnLoaded.Add(this, [slot](const TexturePtr& texture) { slot->Set("failed", !texture); });
    _slots.push_back(std::move(data));
  }
}

void UIThreeVideoListCell::OnDestroy() {
  DeInitTexture();
  UIBase::OnDestroy();
}

void UIThreeVideoListCell::SetData(const std::array<const VideoRecord*, 4>& inputDataArray,
                                   const std::array<int, 4>& dataIndexArray, uint64_t index, PARENT_TYPE parentType,
                                   CELL_VIEW_TYPE viewType, Ref<UIPopupBase> parentPopUp) {
  _parentType = parentType;
  _viewType = viewType;
  _index = index;
  _parentPopUp = std::move(parentPopUp);
  for (size_t i = 0; i < _slots.size(); ++i) {
    VideoCellData& slot = _slots[i];
    // Slots beyond the four inputs are treated as empty and hidden.
    const VideoRecord* input = i < inputDataArray.size() ? inputDataArray[i] : nullptr;
    slot.slot->SetActive(input != nullptr);
    slot.tagId = index;
    if (!input) {
      // Without a record, InitTexture and Click both pass over the slot.
      slot.record.reset();
      slot.dataIndex = -1;
      continue;
    }
    // A copy, so the row does not depend on how long the caller's record lives.
    slot.record = *input;
    slot.dataIndex = dataIndexArray[i];
    ShowVideo(slot);
  }
}

// The member pages show the play mark, the views and the public mark; the hashtag grid the picture alone.
void UIThreeVideoListCell::ShowVideo(VideoCellData& slot) {
  const bool userView = _viewType == CELL_VIEW_TYPE::USER_TYPE;
  for (const Ref<Text>& part : {slot.playStateIcon, slot.countText, slot.publicStateIcon}) {
    if (part) part->Object()->SetActive(userView);
  }
  if (!userView) return;
  // A record without the flag compares unequal to "true" and so shows as public.
  const bool secret = slot.record->secret_flag == "true";
  if (slot.playStateIcon) slot.playStateIcon->Object()->Set("name", "play_arrow");
  if (slot.publicStateIcon) slot.publicStateIcon->Object()->Set("name", secret ? "lock" : "public");
  if (slot.countText) slot.countText->SetPlainText(std::to_string(slot.record->video.view_cnt));
}

void UIThreeVideoListCell::InitTexture() {
  for (VideoCellData& slot : _slots) {
    if (!slot.record || !slot.image) continue;
    // The mark may be left from the slot's previous picture; OnLoaded sets it anew.
    slot.slot->Set("failed", false);
    slot.image->SetUrl(GlobalConfig::GetInstance()->ContentsURLPrefix + slot.record->video.thumb_url);
  }
}

void UIThreeVideoListCell::DeInitTexture() {
  for (VideoCellData& slot : _slots) {
    if (slot.image) slot.image->Clear();
  }
}

void UIThreeVideoListCell::Click(size_t slotIndex) {
  if (slotIndex < _slots.size() && _slots[slotIndex].record && OnVideoClickMsg) {
    OnVideoClickMsg(_slots[slotIndex].dataIndex);
  }
}

}  // namespace Trovi
