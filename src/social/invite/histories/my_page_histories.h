#pragma once

#include <string>

#include "core/ui_base.h"
#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/json.h"
#include "engine/scene/texture.h"
#include "records/system.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class QuarnoViewListUGUI;

// Zooms in over a dimmed background with a list of history rows, and out on its exit button; the back key closes it
// at once. The two history panels of my page differ only in their header and rows.
class MyPageHistoryPanel : public UIBase {
 public:
  void Init() override;
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey);
  // Zooms out, then leaves the back-key stack.
  void Hide();

 protected:
  void Start() override;
  void Open(ViewListRows rows, std::string listName);

 private:
  Routine FillLater(ViewListRows rows, std::string listName);
  void Zoom(float value);

  Ref<SceneObject> img_bg;
  Ref<QuarnoViewListUGUI> list_history;
  float f_bgInitAlpha = 0.7f;
};

// The member's leaflet-point earnings and uses, under the present balance.
class UIMyPage_leafletHistory final : public MyPageHistoryPanel {
 public:
  static Ref<UIMyPage_leafletHistory> GetInstance();
  void Init() override;
  // The reply of the leaflet-point history, as received.
  void LaunchPanel(bool show, const Json& reply = {});
  static ViewListRows MakeListData(const Json& reply);

 private:
  Ref<Text> label_point;
};

// The member's notifications, under the count of unread ones.
class UIMyPage_pushHistory final : public MyPageHistoryPanel {
 public:
  static Ref<UIMyPage_pushHistory> GetInstance();
  void Init() override;
  void LaunchPanel(bool show, const API::GetNotificationListResponse& reply = {});
  static ViewListRows MakeListData(const API::GetNotificationListResponse& reply);

 private:
  Ref<Text> label_msgCnt;
};

struct UIMyPage_leafletHistoryListItemData : ViewListItemData {
  std::string s_date;
  std::string s_leafletListStatus;
  std::string s_amount;
  std::string s_historyContent;
};

struct UIMyPage_historyPushListItemData : ViewListItemData {
  std::string s_date;
  std::string s_eventTitle;
  bool b_read = false;
};

// "1" earned, anything else used. The template names the two textures of the icon, `texture_earn` and `texture_use`.
class UIMyPage_leafletHistoryListItem final : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;

 private:
  Ref<Image> img_useIcon;
  Ref<Text> label_iconStatus;
  Ref<Text> label_date;
  Ref<Text> label_historyDesc;
  Ref<Text> label_amount;
  TexturePtr texture_use;
  TexturePtr texture_earn;
  int i_iconWidth = 0;
  int i_iconHeight = 0;
};

// The template names the icon's two sprites, `sprite_readIcon` and `sprite_readYetIcon`.
class UIMyPage_historyPushListItem final : public QuarnoViewListItemUGUI {
 public:
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
};

}  // namespace Trovi
