#pragma once

#include "startup/announcements/ui_announcements_popup.h"

namespace engine {
class RectTransform;
class Text;
class Toggle;
}  // namespace engine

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

  Ref<Text> _announceTypeText;
  Ref<Text> _announceTitleText;
  Ref<Text> _announceDateText;
  Ref<Toggle> _upDownToggle;
  Ref<SceneObject> _upArrowImg;
  Ref<SceneObject> _downArrowImg;
  Ref<SceneObject> _detailPanel;
  Ref<Text> _detailTitleText;
  Ref<Text> _detailContentsText;
  Ref<RectTransform> _layoutElement;  // the row's own layout, which grows when unfolded
  AnnouncementData _announcementData;
  Ref<UIAnnouncementsPopUp> _popup;
  int _dataIndex = -1;
};

}  // namespace Trovi
