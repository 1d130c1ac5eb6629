/*
 * Registers the account screens' components and adds gallery entries that open these screens in
 * chosen states. An entry pairs a name with an action and the stage it needs, and some also script
 * the server's reply. The actions run when an entry is opened, not at registration, so they can
 * read the signed-in player.
 */
#include "startup/settings/registration.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/background.h"
#include "engine/scene/gallery.h"
#include "engine/ui/toggle.h"
#include "startup/account/ui_change_nickname_popup.h"
#include "startup/account/ui_change_password_popup.h"
#include "startup/account/ui_change_phone_number_popup.h"
#include "startup/announcements/ui_announcements_cell.h"
#include "startup/profile/ui_change_profile_popup.h"
#include "startup/profile/ui_my_info_popup.h"
#include "startup/profile/ui_my_profile.h"
#include "startup/profile/ui_my_profile_popup.h"
#include "startup/profile/ui_myinfo_or_other_menu_popup.h"
#include "startup/settings/ui_configuration_popup.h"
#include "startup/withdrawal/ui_withdrawal_popup.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

void AddSettingsEntries() {
  AddToGallery({"startup/settings_account", [] { ShowPopup<UIConfigurationPopUp>(); }, Stage::SignedIn});
  // Opened from the home page, where the advert strip comes with it.
  AddToGallery({"startup/settings_banner", [] { ShowPopup<UIConfigurationPopUp>(); }, Stage::Home, 2});
  // The second tab is reached by switching its toggle on, as a press would: the listener wired in
  // the popup's Init then calls ChangePanel.
  AddToGallery({"startup/settings_game",
                [] { ShowPopup<UIConfigurationPopUp>()->Child<Toggle>("GameConfiguration_Toggle")->SetIsOn(true); },
                Stage::SignedIn});
  AddToGallery({"startup/change_password", [] { ShowPopup<UIChangePasswordPopUp>(); }, Stage::SignedIn});
  AddToGallery({"startup/change_phone_number", [] { ShowPopup<UIChangePhoneNumberPopUp>(); }, Stage::SignedIn});
  // Goes straight to the code layer and hands it a phone number as its parameter, so no number has
  // to be typed first.
  AddToGallery({"startup/change_phone_number_code",
                [] {
                  ShowPopup<UIChangePhoneNumberPopUp>()->ChangeLayer(UIChangePhoneNumberPopUp::LAYER_TYPE::CERTIRY_TYPE,
                                                                     {"01098765432"});
                },
                Stage::SignedIn});
  AddToGallery({"startup/withdrawal", [] { ShowPopup<UIWithdrawalPopUp>(); }, Stage::SignedIn});
  // Opens the popup and moves it directly to the CERT_NO_REQUEST state.
  AddToGallery({"startup/withdrawal_code",
                [] { ShowPopup<UIWithdrawalPopUp>()->ChangeState(UIWithdrawalPopUp::STATE::CERT_NO_REQUEST); },
                Stage::SignedIn});
}

// The announcements, with the second one unfolded once its page has come.
Routine ShowUnfoldedAnnouncement() {
  // Open work until the unfolding, which would otherwise reach a popup gone with its entry.
  const PendingWork unfolding = PendingWork::Lasting();
  // The popup may be closed during either wait below, so it is tested again after each one before
  // use.
  const auto popup = ShowPopup<UIAnnouncementsPopUp>();
  // Waits for at least two announcements; with none or one it goes on waiting until the popup is
  // gone, which also ends the wait.
  co_await Until([&] { return !popup || popup->NotificationList().size() > 1; });
  if (!popup) co_return;
  co_await NextFrame();
  if (!popup) co_return;
  // Two announcements in the list do not prove two cells on view, so the count is checked again
  // before index 1 is read.
  const auto cells = popup->Child<RecyclingList>("Announcement_List")->VisibleCells<UIAnnouncementsCell>();
  // Off is the unfolded position of this toggle.
  if (cells.size() > 1) cells[1]->Child<Toggle>("UpDown_Toggle")->SetIsOn(false);
}

void AddProfileEntries() {
  AddToGallery({"startup/my_profile", [] { ShowPopup<UIMyProfilePopUp>(); }, Stage::SignedIn, 2});
  AddToGallery({"startup/change_nickname", [] { ShowPopup<UIChangeNickNamePopUp>({}); }, Stage::SignedIn});
  AddToGallery({"startup/change_profile_picture",
                [] {
                  // The shared parameter must be filled before the popup opens with it, as the
                  // profile popup's picture button does.
                  UIChangeProfilePopUp::Param().URL = PlayerInfo::GetInstnace()->_s_profileImageUrl();
                  ShowPopup<UIChangeProfilePopUp>(UIChangeProfilePopUp::Param());
                },
                Stage::SignedIn, 2});
  AddToGallery({"startup/my_info", [] { ShowPopup<UIMyInfoPopUp>(); }, Stage::SignedIn, 2});
  AddToGallery({"startup/my_info_menu", [] { ShowPopup<UIMyinfoOrOtherMenuPopUp>(); }, Stage::SignedIn});
  // One action serves the plain, empty and loading entries, which differ in what the server is
  // made to answer.
  const Action announcements = [] { ShowPopup<UIAnnouncementsPopUp>(); };
  AddToGallery({"startup/announcements", announcements, Stage::SignedIn, 2});
  // The scripted reply is a success with an empty data array, so the list opens with nothing in
  // it.
  AddToGallery({"startup/announcements_empty",
                announcements,
                Stage::SignedIn,
                2,
                {{.command = "AI209", .reply = R"({"result": "ok", "result_text": "", "data": []})"}}});
  // Holding the reply for 5 seconds keeps the popup in its waiting state long enough to be seen.
  AddToGallery(
      {"startup/announcements_loading", announcements, Stage::SignedIn, 1, {{.command = "AI209", .holdSeconds = 5}}});
  // The routine runs on the popup manager because it opens the popup itself, so there is no popup
  // yet to start it on.
  AddToGallery({"startup/announcement_unfolded",
                [] { UIPopupManager::Instance()->StartRoutine(ShowUnfoldedAnnouncement()); }, Stage::SignedIn, 2});
}

}  // namespace

void RegisterAccountScreens() {
  // Holds each popup the entries open, and also UIAnnouncementsCell and UIMyProfile, which no
  // entry opens by itself. A new screen needs its type here and its entry in one of the two
  // functions called below.
  RegisterComponents<UIConfigurationPopUp, UIChangeNickNamePopUp, UIChangePasswordPopUp, UIChangePhoneNumberPopUp,
                     UIWithdrawalPopUp, UIMyProfilePopUp, UIChangeProfilePopUp, UIAnnouncementsPopUp,
                     UIAnnouncementsCell, UIMyProfile, UIMyInfoPopUp, UIMyinfoOrOtherMenuPopUp>();
  AddSettingsEntries();
  AddProfileEntries();
}

}  // namespace Trovi
