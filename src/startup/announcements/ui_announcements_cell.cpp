#include "startup/announcements/ui_announcements_cell.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

namespace Trovi {
namespace {

constexpr float kUnfoldedMinHeight = 400;

}  // namespace

void UIAnnouncementsCell::Awake() {
  _announceTypeText = Child<Text>("AnnounceType_Text");
  _announceTitleText = Child<Text>("AnnounceTitle_Text");
  _announceDateText = Child<Text>("AnnounceDate_Text");
  _upArrowImg = Child("Up_Arrow");
  _downArrowImg = Child("Down_Arrow");
  _detailPanel = Child("Detail_Panel");
  _detailTitleText = Child<Text>("DetailTitle_Text");
  _detailContentsText = Child<Text>("DetailContents_Text");
  _layoutElement = Child<RectTransform>("Content");
  _upDownToggle = Child<Toggle>("UpDown_Toggle");
  _upDownToggle->OnValueChanged.Add(this, &UIAnnouncementsCell::ChangeToggle);
}

// A recycled cell takes the fold of the row it now shows: kept as it was, it would open a row that the player never
// opened, because another row it showed before was.
void UIAnnouncementsCell::SetData(const AnnouncementData& item, Ref<UIAnnouncementsPopUp> popup, int dataIndex) {
  _announcementData = item;
  _popup = popup;
  _dataIndex = dataIndex;
  _announceTypeText->SetPlainText(item.noti_type);
  _announceTitleText->SetPlainText(item.title);
  _announceDateText->SetPlainText(item.date);
  _detailTitleText->SetPlainText(item.title);
  _detailContentsText->SetPlainText(item.contents);
  const bool folded = !popup->IsUnfolded(dataIndex);
  _upDownToggle->SetIsOnWithoutNotify(folded);
  ShowFolded(folded);
}

void UIAnnouncementsCell::ChangeToggle(bool on) {
  ShowFolded(on);
  if (!_popup) return;
  const float needed = _layoutElement->PreferredSize().y;
  _popup->SetUnfolded(_dataIndex, on ? 0 : std::max(kUnfoldedMinHeight, needed));
}

void UIAnnouncementsCell::ShowFolded(bool folded) {
  _detailPanel->SetActive(!folded);
  _downArrowImg->SetActive(folded);
  _upArrowImg->SetActive(!folded);
}

}  // namespace Trovi
