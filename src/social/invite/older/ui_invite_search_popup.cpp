#include "social/invite/older/ui_invite_search_popup.h"

#include "core/view_list/quarno_view_list.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"

namespace Quarno {

using namespace Trovi;

Ref<UIInviteSearchPopup> UIInviteSearchPopup::GetInstance() {
  // Its opener shows it at once, so it is not hidden first.
  return BuildOlderPage<UIInviteSearchPopup>("prefab_inviteSearchPopup", "obj_inviteSearchPopup",
                                             POPUP_PROP::IN_POPUP_CANVAS, BuiltPage::Shown);
}

void UIInviteSearchPopup::Init() {
  // No popup camera is set for the list: the desktop draws every canvas in its one window.
  list_searchResult = Child<QuarnoViewListUGUI>("list_searchResult");
  input_friendNick = Child<InputField>("input_friendNick");
  img_searchFieldBG = Child("img_searchFieldBG");
  Child("label_emptyResult")->SetActive(false);
}

void UIInviteSearchPopup::Start() {
  Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  input_friendNick->OnValueChanged.Add(this, &UIInviteSearchPopup::Search);
}

void UIInviteSearchPopup::LaunchPanel(bool b_show) {
  UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  RaiseInPopupLayer();
  SetStage();
}

void UIInviteSearchPopup::SetStage() {
  input_friendNick->SetTextWithoutNotify("");
  input_friendNick->Focus();
  img_searchFieldBG->SetOpacity(0);
  Tween::Fade(img_searchFieldBG, 1, 0.65).SetEase(Ease::InOutSine);
  const bool shownBefore = list_searchResult->_b_initFlag();
  if (shownBefore) list_searchResult->DataProvider(ViewListRows{}, "", 0, false);
  StartRoutine(ShowAllAfter(shownBefore ? 0 : 0.1));
}

Routine UIInviteSearchPopup::ShowAllAfter(double delay) {
  if (delay > 0) co_await Seconds(delay);
  if (list_searchResult->_b_initFlag()) {
    list_searchResult->MeasureListSize();
  } else {
    list_searchResult->Init("inviteSearch");
  }
  Search("");
}

// A name holds the keyword exactly, letter case included; no keyword shows every row.
void UIInviteSearchPopup::Search(const std::string& text) {
  s_searchKeyward = Trim(text);
  ViewListRows rows;
  for (const auto& row : a_listData) {
    if (s_searchKeyward.empty() || row->s_nick.find(s_searchKeyward) != std::string::npos) rows.push_back(row);
  }
  list_searchResult->Active(true);
  list_searchResult->DataProvider(rows, "inviteSearch", 0, false);
  list_searchResult->DataProvider(rows, "inviteSearch", 0, true);
}

}  // namespace Quarno
