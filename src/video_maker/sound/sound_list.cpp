/*
 * Shows the rows of the sound popup and passes taps on them to the popup, which holds the preview
 * and the choice. A tap on a row records it as previewed, starts its sound and restyles the rows;
 * the check button goes another way, through the list to the popup's choosing. Rows are bound to
 * data by LoadImg and released by UnLoadImg, and on binding they read the previewed index and the
 * download state back from the popup, so the list must be given its popup first.
 */
#include "video_maker/sound/sound_list.h"

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/images/url_picture.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"

namespace Trovi {

namespace {
constexpr double kBlendSeconds = 0.5;
constexpr double kMarkSeconds = 0.6;
}  // namespace

void UIMakeVideo_popupSndViewlist::Active(bool b_flag) { QuarnoViewListUGUI::Active(b_flag); }

void UIMakeVideo_popupSndViewlist::OnClickItem(int i_loadIndex) {
  if (!popupSelectSnd) return;
  popupSelectSnd->SetPreviewRow(i_loadIndex);
  // Also cancels a download still running for another row and gives that row its play mark back.
  popupSelectSnd->PlayPreviewSnd(i_loadIndex);
  // Restyles only the row objects the list holds now; a row bound later compares its index with
  // the popup's in LoadImg.
  for (const Ref<QuarnoViewListItemUGUI>& item : a_itemAry) {
    if (item) item->UpdateSelectedListItem(item->_i_loadIndex() == i_loadIndex, true);
  }
  QuarnoViewListUGUI::OnClickItem(i_loadIndex);
  i_launchSelectedIndex = -1;
}

void UIMakeVideo_popupSndViewlist::OnClickItemFromSelectedIcon(int i_loadIndex) {
  if (popupSelectSnd) popupSelectSnd->ChooseFromCheck(i_loadIndex);
}

void UIMakeVideo_selectSndListItem::Awake() {
  label_title = Child<Text>("label_title");
  label_author = Child<Text>("label_author");
  img_selected = Child("img_selected");
  img_bg = Child("img_bg");
  imgLoader = Child<UrlPicture>("imgLoader");
  img_playIcon = Child<Text>("img_playIcon");
  btn_sndChkIcon = Child<Button>("btn_sndChkIcon");
}

bool UIMakeVideo_selectSndListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  label_title->SetPlainText("");
  label_author->SetPlainText("");
  img_selected->SetActive(false);
  return true;
}

Ref<UIMakeVideo_popupSndViewlist> UIMakeVideo_selectSndListItem::List() const {
  return _viewList().As<UIMakeVideo_popupSndViewlist>();
}

void UIMakeVideo_selectSndListItem::AddEvent() {
  btn_sndChkIcon->OnClick.Add(this, &UIMakeVideo_selectSndListItem::CheckClicked);
}

void UIMakeVideo_selectSndListItem::CheckClicked() {
  if (const auto list = List()) list->OnClickItemFromSelectedIcon(_i_loadIndex());
}

bool UIMakeVideo_selectSndListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto list = List();
  // Borrowed from the list's data, not owned, so UnLoadImg sets it back to null.
  listData = dynamic_cast<const UIMakeVideo_selectSndListItemData*>(list->GetDataAry()->at(i_loadIndex).get());
  if (!listData) return false;
  label_title->SetPlainText(listData->s_title);
  label_author->SetPlainText(listData->s_authName);
  if (!listData->s_thumbURL.empty()) imgLoader->SetUrl(listData->s_thumbURL);
  const auto popup = list->Popup();
  // False because binding is no fresh tap: the mark shows at full opacity at once instead of
  // fading in.
  UpdateSelectedListItem(popup && popup->GetSelectedPrevSndIndex() == i_loadIndex, false);
  // A row bound again while its MP3 downloads would otherwise offer a play mark for a sound not there yet.
  if (popup) img_playIcon->Object()->SetActive(!popup->IsDownloading(i_loadIndex));
  return true;
}

void UIMakeVideo_selectSndListItem::UnLoadImg() {
  QuarnoViewListItemUGUI::UnLoadImg();
  listData = nullptr;
  imgLoader->Clear();
}

void UIMakeVideo_selectSndListItem::UpdateSelectedListItem(bool b_selected, bool b_isNew) {
  // Both tweens stop first, or one still running would go on writing over the values set below.
  _blend.Stop();
  _fade.Stop();
  img_playIcon->SetPlainText(b_selected ? "pause" : "play_arrow");
  // Only the previewed row's check can be pressed, so a sound is previewed before it is chosen
  // there.
  btn_sndChkIcon->SetInteractable(b_selected);
  img_selected->SetActive(b_selected);
  if (!b_selected) {
    b_marked = false;
    Object()->Set("blend", 0);
    Object()->Set("markOpacity", 0);
    return;
  }
  const auto set = [this](const char* property) {
    return Callback<void(float)>(this, [this, property](float value) { Object()->Set(property, value); });
  };
  // Tapping the previewed row again keeps the blend at 1, while the mark still runs its 0.6 second
  // fade; a newly tapped row runs both tweens.
  if (b_marked) {
    Object()->Set("blend", 1);
  } else {
    _blend = Tween::Run(this, kBlendSeconds, set("blend")).SetEase(Ease::OutBack);
  }
  if (b_isNew) {
    _fade = Tween::Run(this, kMarkSeconds, set("markOpacity"));
  } else {
    Object()->Set("markOpacity", 1);
  }
  b_marked = true;
}

bool UIMakeVideo_selectSndListItem::ItemClickHandler(bool b_isPressed) {
  const auto list = List();
  if (!list || !list->IsClickPossibleItem()) return false;
  return QuarnoViewListItemUGUI::ItemClickHandler(b_isPressed);
}

void UIMakeVideo_selectSndListItem::StartLoadRemoteSnd() { img_playIcon->Object()->SetActive(false); }
void UIMakeVideo_selectSndListItem::CompleteLoadRemoteSnd() { img_playIcon->Object()->SetActive(true); }

}  // namespace Trovi
