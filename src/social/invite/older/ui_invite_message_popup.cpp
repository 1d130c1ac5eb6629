#include "social/invite/older/ui_invite_message_popup.h"

#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace Quarno {

using namespace Trovi;

Ref<UIInviteMessasgePopup> UIInviteMessasgePopup::GetInstance() {
  return BuildOlderPage<UIInviteMessasgePopup>("prefab_inviteMessagePopup", "obj_inviteMessagePopup",
                                               POPUP_PROP::IN_POPUP_CANVAS);
}

void UIInviteMessasgePopup::Init() {
  label_nick = Child<Text>("label_targetNick");
  img_blackBG = Child("img_blackBG");
  tran_containContent = Child("tran_containContent");
  a_launchAlphaGraphics = ImageUtil::GetUGUIGraphicAlphainfo(tran_containContent);
}

void UIInviteMessasgePopup::Start() {
  Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  Child<Button>("btn_ok")->OnClick.Add(this, [this] { Answer(true); });
  Child<Button>("btn_cancel")->OnClick.Add(this, [this] { Answer(false); });
}

void UIInviteMessasgePopup::Answer(bool ok) {
  LaunchPanel(false);
  (ok ? onClickOK : onClickCancel)(this);
}

// The name stands in a bold label of its own, as plain text, so that nothing in it is taken for markup.
void UIInviteMessasgePopup::DataProvider(const std::string& s_nick, const std::string& s_phoneNumber) {
  s_targetPhoneNumber = s_phoneNumber;
  label_nick->SetPlainText(s_nick);
}

void UIInviteMessasgePopup::LaunchPanel(bool b_show) {
  UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  RaiseInPopupLayer();
  PlayLaunch();
}

// The page behind darkens, then the question fades in.
void UIInviteMessasgePopup::PlayLaunch() {
  img_blackBG->SetOpacity(0);
  Tween::Fade(img_blackBG, 0.83f, 0.4).SetEase(Ease::InOutSine);
  ImageUtil::TweenUGUIGraphicAlpha(tran_containContent, true, a_launchAlphaGraphics, 0.4f, 0.2f);
}

}  // namespace Quarno
