#pragma once

#include "startup/announcements/ui_announcements_popup.h"

namespace engine {
class Toggle;
}

namespace Trovi {

// One announcement: its kind, title and date, unfolding to its whole text.
class UIAnnouncementsCell final : public UIBase {
 public:
  void SetData(const AnnouncementData& item, Ref<UIAnnouncementsPopUp> popup, int dataIndex);
  // On is folded.
  void ChangeToggle(bool on);

 private:
  void Awake() override;
  void ShowFolded(bool folded);

  Ref<Toggle> _upDownToggle;
  AnnouncementData _announcementData;
  Ref<UIAnnouncementsPopUp> _popup;
  int _dataIndex = -1;
};

}  // namespace Trovi
