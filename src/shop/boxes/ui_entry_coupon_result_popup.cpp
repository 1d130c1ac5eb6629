/*
 * Plays the result of a coupon draw on top of the shared box-opening popup. Show stores the reply
 * and settles whether a logo has to load before it starts the states. Opening, BeforeClose and the
 * drawing of the item then follow Won(), which reads that stored reply.
 */
#include "shop/boxes/ui_entry_coupon_result_popup.h"

#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/raw_image.h"
#include "engine/world/playable_director.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "shop/adverts/ui_interstitial_ad_popup.h"

namespace Trovi {
namespace {

constexpr char kLaserSound[] = "Sounds/RandomBox/randombox_raser";
constexpr int kTutorialStep = 15;

// A timeline that lacks the track is left alone.
void MuteIfPresent(PlayableDirector& director, const char* track, bool muted) {
  if (director.HasTrack(track)) director.SetMuted(track, muted);
}

}  // namespace

void UIEntryCouponResultPopUp::Init() {
  UIBoxOpeningPopUp::Init();
  Child(PRESENT_FAIL_OPEN_EFFECT)->SetActive(false);
}

void UIEntryCouponResultPopUp::Show(const UIEntryCouponResultPopUpParam& parameter) {
  UIPopupBase::Show();
  AwaitPicture();
  _response = parameter.Response;
  // With a lost draw or no image there is no logo to load, so the picture is marked as in at once
  // instead of being waited for.
  if (_response.entry_result == "failed" || _response.coupon_data.img.empty()) {
    MarkPictureIn();
  } else {
    StartLoadLogoImg(_response.coupon_data.img, kLogoSeconds);
  }
  // Starts last, because the states ask Won() and so need the reply in place.
  ChangeState(STATE::IDLE_STATE);
}

void UIEntryCouponResultPopUp::Opening(BoxOpenState& state) {
  SoundCenter::GetInstance()->PlaySound(kLaserSound);
  const bool won = Won();
  // The timeline carries both endings and one is silenced: on a win the success track plays and
  // the fail track is muted, on a loss the reverse.
  MuteIfPresent(*state.Director(), TIMELINE_OPEN_SUCCESS_EFFECT, !won);
  MuteIfPresent(*state.Director(), TIMELINE_OPEN_FAIL_EFFECT, won);
  state.ItemImage()->Object()->SetActive(won);
}

void UIEntryCouponResultPopUp::BeforeClose() {
  // A loss closes with no advert after it.
  if (!Won()) return;
  ShowPopup<UIInterstitialADPopUp>(
      {.INTERSTITIALAD_TYPE = AdNetworkManager::INTERSTITIALAD_TYPE::ENTRY_TYPE, .ExitApplication = false});
}

void UIEntryCouponResultPopUp::CloseClick() {
  // While this status is 0, closing the popup also moves the tutorial on to its step 15 and turns
  // on its skip button.
  if (PlayerInfo::GetInstnace()->PlayerData.myPage.tutorial_status.main == 0) {
    // A scene without a tutorial manager would throw on the null one, and the popup would never close.
    if (const auto tutorial = PlayTutorialManager::Instance()) {
      tutorial->SetTutorialStepUI(kTutorialStep, true);
      tutorial->SetSkipButton(true);
    }
  }
  Close();
}

}  // namespace Trovi
