/*
 * Shows a stretch of a video list as one row of thumbnails and passes presses back to the panel.
 * Awake finds the slots, SetData binds them to list positions, SetThumnailTexture fills in
 * pictures that arrive later, and Click plays the video a slot currently stands for.
 */
#include "social/profile/ui_profile_video_cell.h"

#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/raw_image.h"
#include "social/profile/profile_scroller_panel.h"

namespace Trovi {

void UIProfileVideoCell::Awake() {
  UIBase::Awake();
  for (int i = 0; i < UIProfilePopUp::MAX_VIDEO_CELL; ++i) {
    CellData& slot = _slots[static_cast<size_t>(i)];
    slot.Slot = Child(Format("Slot_{0}", i));
    slot.Thumnail = slot.Slot->Child<RawImage>("Thumb_Img");
    // The handler keeps the slot's place in the row, not a video; Click looks up DataIndex at the
    // press, so a recycled row plays what it shows now.
    slot.Slot->Require<Button>()->OnClick.Add(this, [this, i] { Click(i); });
    slot.Slot->SetActive(false);
  }
}

// A recycled row shows nothing until the slot's own thumbnail is held, never the video it showed before.
void UIProfileVideoCell::SetData(ProfileScrollerPanelBase& panel, int startIdx,
                                 const std::vector<API::VideoListData::MyVideoData>& videoList,
                                 const PictureShelf& thumnailDic, const std::string& urlPrefix) {
  _urlPrefix = urlPrefix;
  _panel = &panel;
  Child("Empty_State")->SetActive(startIdx == 0 && videoList.empty());
  for (int i = 0; i < UIProfilePopUp::MAX_VIDEO_CELL; ++i) {
    CellData& slot = _slots[static_cast<size_t>(i)];
    // With 6 videos and startIdx 4, slots 0 and 1 take videos 4 and 5, while slots 2 and 3 are
    // hidden and get -1.
    const int index = startIdx + i;
    const bool shown = index >= 0 && index < static_cast<int>(videoList.size());
    slot.Slot->SetActive(shown);
    if (!shown) {
      slot.DataIndex = -1;
      continue;
    }
    slot.DataIndex = index;
    slot.VideoData = videoList[static_cast<size_t>(index)];
    slot.Thumnail->SetTexture(thumnailDic.Get(urlPrefix + slot.VideoData.thumb_url));
  }
}

void UIProfileVideoCell::SetThumnailTexture(const std::string& url, const TexturePtr& texture) {
  for (CellData& slot : _slots) {
    // A hidden slot still holds the VideoData of an earlier binding, so DataIndex is checked
    // first. Slots that share an address all get the texture.
    if (slot.DataIndex >= 0 && _urlPrefix + slot.VideoData.thumb_url == url) slot.Thumnail->SetTexture(texture);
  }
}

void UIProfileVideoCell::Click(int slot) {
  const int index = _slots.at(static_cast<size_t>(slot)).DataIndex;
  if (_panel && index >= 0) _panel->PlayVideo(index);
}

}  // namespace Trovi
