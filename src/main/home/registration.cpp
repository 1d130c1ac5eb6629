/*
 * Registers the home page's components and adds gallery entries that bring the page into its
 * wallet, video and banner states. An entry pairs an action with, where the look depends on the
 * server, a prepared or delayed reply to one command. The actions find the page through
 * UIHomePage::Current, so the entries ask for the Home stage.
 */
#include "main/home/registration.h"

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "main/home/reward/ui_best_video_cell.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/ui_video_list_cell.h"
#include "main/shortcuts/animation_queue.h"
#include "main/shortcuts/ui_short_cut_cell.h"

namespace Trovi {
namespace {

// Does nothing while there is no current home page.
void OpenTab(SUB_TYPE tab) {
  if (const auto home = UIHomePage::Current()) home->ChangeSubToggle(tab, true);
}

// The gallery's member has no wallet: this makes one, as the create button does, and puts the notice away.
Routine ShowWalletList() {
  OpenTab(SUB_TYPE::ELECTRONIC_WALLET_TYPE);
  const auto home = UIHomePage::Current();
  home->Child<Button>("Create_Btn")->Click();
  // The notice need not be open right after the click, and hiding it too early would leave it
  // lying over the list.
  co_await Until([] { return UIPopupManager::Instance()->GetOpenPopUpCount<UINoticePopUp>() > 0; });
  UIPopupManager::Instance()->Hide<UINoticePopUp>();
}

}  // namespace

void RegisterHome() {
  RegisterComponents<UIHomePage, UIShortCutCell, UIShortcutCell, UIBestVideoCell, UIVideoListCell, UIVideoLoadingCell,
                     AnimationQueue>();

  AddToGallery({"main/home_wallet", [] { OpenTab(SUB_TYPE::ELECTRONIC_WALLET_TYPE); }, GalleryEntry::Stage::Home});
  AddToGallery({"main/home_wallet_list", [] { UIPopupManager::Instance()->StartRoutine(ShowWalletList()); },
                GalleryEntry::Stage::Home, 2});
  // A successful reply without videos, so the empty look shows rather than a refusal. The best
  // videos are asked for with the same command as the video tab, so it serves both.
  constexpr char kNoVideos[] =
      R"({"result": "ok", "result_text": "", "is_page": 1, "total_count": 0, "total_page": 0, "videos": []})";
  const Action videos = [] { OpenTab(SUB_TYPE::VIDEO_TYPE); };
  AddToGallery({"main/home_videos", videos, GalleryEntry::Stage::Home, 2});
  AddToGallery(
      {"main/home_videos_empty", videos, GalleryEntry::Stage::Home, 2, {{.command = "AI762", .reply = kNoVideos}}});
  // The reply is held back for five seconds, which keeps the tab waiting for its videos.
  AddToGallery(
      {"main/home_videos_loading", videos, GalleryEntry::Stage::Home, 1, {{.command = "AI762", .holdSeconds = 5}}});
  // The best videos are asked for again, as on the first visit.
  const Action bestVideos = [] {
    const auto home = UIHomePage::Current();
    // The reward tab must stay first in the array: the cast is unchecked, and another sub-state
    // there would be undefined behaviour.
    if (home)
      static_cast<UIHomePage::UIRewardSubState&>(*home->SubStateArray()[0]).BestVideos().RequestGetBestVideosData();
  };
  AddToGallery({"main/home_best_videos_empty",
                bestVideos,
                GalleryEntry::Stage::Home,
                2,
                {{.command = "AI762", .reply = kNoVideos}}});
  // The request puts the rows into their loading look before it is sent, and the held reply keeps
  // them there.
  AddToGallery({"main/home_best_videos_loading",
                bestVideos,
                GalleryEntry::Stage::Home,
                1,
                {{.command = "AI762", .holdSeconds = 5}}});
  // The home page as a new main scene shows it, before its event banners have come.
  AddToGallery({"main/home_banners_loading",
                [] { Scenes::Load(Scenes::CurrentName()); },
                GalleryEntry::Stage::Home,
                2,
                {{.command = "AI747", .holdSeconds = 8}}});
  // The routine still presses the create button, but the prepared reply names no wallets.
  AddToGallery({"main/home_wallet_list_empty",
                [] { UIPopupManager::Instance()->StartRoutine(ShowWalletList()); },
                GalleryEntry::Stage::Home,
                2,
                {{.command = "AI603", .reply = R"({"result": "ok", "result_text": "", "wallet_data": []})"}}});
  AddToGallery({"main/home_wallet_list_loading",
                [] { UIPopupManager::Instance()->StartRoutine(ShowWalletList()); },
                GalleryEntry::Stage::Home,
                1,
                {{.command = "AI603", .holdSeconds = 5}}});
}

}  // namespace Trovi
