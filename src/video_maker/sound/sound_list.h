#pragma once

#include <string>

#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/tween.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Trovi {

class UIMakeVideo_popupSelectSnd;
class UrlPicture;

// One background sound that the server offers; `i_idx` is its id, sent with the upload.
struct UIMakeVideo_selectSndListItemData : ViewListItemData {
  std::string s_title;
  std::string s_sourceURL;  // the MP3
  std::string s_albumName;
  std::string s_thumbURL;  // the album picture
  std::string s_authName;  // the singer
};

// The sound popup's list: a tap previews the row, and the previewed row is the one marked.
class UIMakeVideo_popupSndViewlist final : public QuarnoViewListUGUI {
 public:
  void Active(bool b_flag) override;
  void OnClickItem(int i_loadIndex) override;
  // The previewed row's check button.
  void OnClickItemFromSelectedIcon(int i_loadIndex);
  void SetPopup(Ref<UIMakeVideo_popupSelectSnd> popup) { popupSelectSnd = std::move(popup); }
  Ref<UIMakeVideo_popupSelectSnd> Popup() const { return popupSelectSnd; }

 private:
  int i_launchSelectedIndex = -1;
  Ref<UIMakeVideo_popupSelectSnd> popupSelectSnd;
};

// A row: title and singer beside the album picture, a play mark and, on the previewed row, the check that chooses it.
class UIMakeVideo_selectSndListItem final : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void UnLoadImg() override;
  void UpdateSelectedListItem(bool b_selected, bool b_isNew) override;
  void AddEvent() override;
  bool ItemClickHandler(bool b_isPressed) override;
  // While its MP3 downloads the row hides its play mark.
  void StartLoadRemoteSnd();
  void CompleteLoadRemoteSnd();

 private:
  void Awake() override;
  Ref<UIMakeVideo_popupSndViewlist> List() const;
  void CheckClicked();

  Ref<Text> label_title;
  Ref<Text> label_author;
  Ref<SceneObject> img_selected;
  Ref<SceneObject> img_bg;
  Ref<UrlPicture> imgLoader;
  Ref<Text> img_playIcon;
  Ref<Button> btn_sndChkIcon;
  const UIMakeVideo_selectSndListItemData* listData = nullptr;
  bool b_marked = false;
  // The template blends its normal and selected colours by `blend` and shows the mark by `markOpacity`.
  Tween _blend;
  Tween _fade;
};

}  // namespace Trovi
