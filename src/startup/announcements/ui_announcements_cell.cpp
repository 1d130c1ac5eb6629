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
  _upDownToggle = Child<Toggle>("UpDown_Toggle");
  _upDownToggle->OnValueChanged.Add(this, &UIAnnouncementsCell::ChangeToggle);
}

// A recycled cell takes the fold of the row it now shows.
void UIAnnouncementsCell::SetData(const AnnouncementData& item, Ref<UIAnnouncementsPopUp> popup, int dataIndex) {
  _announcementData = item;
  _popup = popup;
  _dataIndex = dataIndex;
  Child<Text>("AnnounceType_Text")->SetPlainText(item.noti_type);
  Child<Text>("AnnounceTitle_Text")->SetPlainText(item.title);
  Child<Text>("AnnounceDate_Text")->SetPlainText(item.date);
  Child<Text>("DetailTitle_Text")->SetPlainText(item.title);
  Child<Text>("DetailContents_Text")->SetPlainText(item.contents);
  const bool folded = !popup->IsUnfolded(dataIndex);
  _upDownToggle->SetIsOnWithoutNotify(folded);
  ShowFolded(folded);
}

void UIAnnouncementsCell::ChangeToggle(bool on) {
  ShowFolded(on);
  if (!_popup) return;
  const float needed = Child<RectTransform>("Content")->PreferredSize().y;
  _popup->SetUnfolded(_dataIndex, on ? 0 : std::max(kUnfoldedMinHeight, needed));
}

void UIAnnouncementsCell::ShowFolded(bool folded) {
  Child("Detail_Panel")->SetActive(!folded);
  Child("Down_Arrow")->SetActive(folded);
  Child("Up_Arrow")->SetActive(!folded);
}

}  // namespace Trovi
