/*
 * Registers the component classes of the older main screens, supplies the scenario player's
 * effects, and lists the screens in the gallery. Each gallery entry pairs a name with a function
 * that opens the screen, and some add canned or delayed server replies to bring about an empty or
 * loading state. The helpers before the registration function cover screens that need more than a
 * plain popup call, such as a wait for a reply or a step that a tap would normally cause.
 */
#include "main/older/registration.h"

#include <optional>

#include "api/system.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "core/older/senario_player.h"
#include "core/older/test_components.h"
#include "core/popup/ui_popup_manager.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/scene/gallery.h"
#include "engine/ui/toggle.h"
#include "main/older/developer/temp.h"
#include "main/older/events/event_manager.h"
#include "main/older/hearts/ui_heart_system.h"
#include "main/older/hearts/ui_main_heart_gauge_popup.h"
#include "main/older/hearts/ui_main_heart_obj.h"
#include "main/older/news/ui_news_popup.h"
#include "main/older/panels/ui_main_popup_ctl.h"
#include "main/older/panels/ui_main_popups.h"
#include "main/older/pibbo/pibbo_menu_carrier.h"
#include "main/older/pibbo/ui_main_pibbo_menu.h"
#include "main/older/points/ui_histroy_leaflet_point_popup.h"
#include "main/older/quiz/tutorial_qui.h"
#include "main/older/rolling/ui_alpha_fade_in.h"
#include "main/older/rolling/ui_main_rolling_msg.h"
#include "main/older/rolling/ui_notice_board_popup.h"
#include "main/older/rolling/ui_notice_controller.h"
#include "main/older/tutorial/tutorial_popups.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

// The news tab shows the rows that have come by the time it is chosen, so it is chosen once they are there.
void ShowNewsTab() {
  const auto popup = ShowPopup<UINewsPopUp>();
  // The handler is added beside any others on the reply, and is tied to the popup it acts on.
  GetApi<API::GetNotificationList>().CompleteMsg.Add(
      {popup.Get(), [popup](const auto&) { popup->Child<Toggle>("News_Tab")->SetIsOn(true); }});
}

// The four kinds of panel share one template; `genre` picks which of them LaunchPanel shows.
void OpenPanel(UIMainPopupCTL::POPUP_GENRE genre) {
  SceneObject::Instantiate("ui/prefab/older/UIMainPopupCTL")->GetComponent<UIMainPopupCTL>()->LaunchPanel(genre);
}

// The scenario player's effects come from the scene's effect pool, drawn under every screen.
struct PooledEffects final : ScenarioEffects {
  void Play(std::string_view name, Vector3 worldPosition) override {
    // The pool is looked up at each play and not kept, so this object holds nothing that belongs
    // to a scene. Where there is no pool, the effect is dropped.
    const auto pool = EffectManager::Instance();
    if (!pool) return;
    // The sorting order goes into the shared parameter object, whose address is then passed on, so
    // it must be set before Play.
    ParticlePullSystem::Param().SortingOrder = 0;
    pool->Play(name, worldPosition, &ParticlePullSystem::Param());
  }
};

// The pages after the quiz, as the result's OK button opens them once the quiz has wired its panels; at the last
// page, its button.
void ShowQuizPages(bool atTheEnd) {
  const auto quiz = TutorialQUI::GetInstance();
  quiz->LaunchPanel(true);
  // The delay gives TutorialQUI::Start time to subscribe to the result panel; an event raised
  // sooner would reach nobody.
  quiz->After(0.1, {quiz.Get(), [quiz, atTheEnd] {
                      // Hidden by hand, because the tap on the welcome panel's OK button that
                      // normally hides it never comes.
                      quiz->Child("WelcomePanel")->SetActive(false);
                      const auto result = quiz->Child<TutorialResultPanel>("ResultPanel");
                      // Raises the event itself, which leads to OnClickResult and so to the page
                      // list. ShowResult is bypassed, so no reward is asked for and the quiz is
                      // not marked as completed.
                      result->OnClickBtn(result);
                      const auto pages = quiz->Child<QuarnoViewListUGUI>("Pages");
                      // The slide comes after the event above, whose handler fills the list with
                      // its rows.
                      if (atTheEnd) pages->SlideCuePoint(pages->_f_minMoveCuePoint(), 0.3f);
                    }});
}

// As the main menu's first showing would.
void ShowEventImage() {
  // The handler is called directly with an event made here, so no main menu has to be on screen to
  // send it.
  const auto panel = SceneObject::Instantiate("ui/prefab/older/UIEventImagePanel")->GetComponent<EventManager>();
  panel->OnShowMainMenuHandler(CustomEvent("showMainMenu"));
}

// Over the home page; `openAfter` seconds in, once the mascot has landed, its menu opens as a tap would open it.
void ShowPibboMenu(std::optional<double> openAfter) {
  const auto menu = SceneObject::Instantiate("ui/prefab/older/UIMainPibboMenu")->GetComponent<UIMainPibboMenu>();
  // An empty `openAfter` leaves the menu closed. The timer belongs to the menu itself.
  if (openAfter) menu->After(*openAfter, {menu.Get(), &UIMainPibboMenu::ToggleMenu});
}

}  // namespace

// The component types and the effects come first, since the gallery functions below create objects
// that rely on them. A new component of these screens belongs in one of these lists.
void RegisterOlderMain() {
  RegisterComponents<UIHeartSystem, UIMainHeartObj, UIMainHeartGaugePopUp, UINewsPopUp, UINewsCell>();
  RegisterComponents<UINoticeController, UIAlphaFadeIn, UIMainRollingMsg, UINoticeBoardPopUp>();
  RegisterComponents<UIMainPopupCTL, UIMainPopupSnd, UIMainPopupAdver, UIMainPopupSpreadSample, UIMainPopupShared,
                     UIMainPopupAddFriend>();
  RegisterComponents<UIHistroyLeafletPointPopUp, UIHistroyLeafletPointCell, EventManager>();
  RegisterComponents<TutorialQUI, TutorialWelcomePanel, TutorialQuestionPanel, TutorialAnswerPanel, TutorialResultPanel,
                     TutorialDescListItem>();
  RegisterComponents<UITutorialMenuPopUp, UITutorialPopUp, UISprinkledPageTutorialPopUp, UIMainTutorial, SenarioPlayer,
                     AnimationUtils>();
  RegisterComponents<Temp, Temp2, TempListCell, TestCell, ClientSocket, UIMainPibboMenu, PibboMenuCarrier>();
  Provide<ScenarioEffects>(std::make_shared<PooledEffects>());

  constexpr auto kSignedIn = GalleryEntry::Stage::SignedIn;
  AddToGallery({"main/older_news", [] { ShowPopup<UINewsPopUp>(); }, GalleryEntry::Stage::Home, 2});
  AddToGallery({"main/older_news_notifications", &ShowNewsTab, kSignedIn, 2});
  // Uses the same opener as the entry before, but the canned `AI209` reply succeeds with an empty
  // `data` array, so the tab is shown without rows.
  AddToGallery({"main/older_news_notifications_empty",
                &ShowNewsTab,
                kSignedIn,
                2,
                {{.command = "AI209", .reply = R"({"result": "ok", "result_text": "", "data": []})"}}});
  // This entry and the next open the same popup and differ only in `Ticker`.
  AddToGallery({"main/older_notice_ticker", [] { ShowPopup<UINoticeBoardPopUp>({.Ticker = true}); }, kSignedIn, 3});
  AddToGallery({"main/older_rolling_title", [] { ShowPopup<UINoticeBoardPopUp>({.Ticker = false}); }, kSignedIn, 3});
  using enum UIMainPopupCTL::POPUP_GENRE;
  AddToGallery({"main/older_sound_panel", [] { OpenPanel(SETTING); }, kSignedIn});
  AddToGallery({"main/older_advert_panel", [] { OpenPanel(ADVER); }, kSignedIn, 1.5});
  AddToGallery({"main/older_spread_sample_panel", [] { OpenPanel(SPREAD_SAMPLE); }, kSignedIn});
  AddToGallery({"main/older_point_history", [] { ShowPopup<UIHistroyLeafletPointPopUp>(); }, kSignedIn, 1.5});
  // The canned reply gives a balance of 0, no entries and no further page. Its `next_page` is the
  // text "false", not a JSON boolean.
  AddToGallery({"main/older_point_history_empty",
                [] { ShowPopup<UIHistroyLeafletPointPopUp>(); },
                kSignedIn,
                1.5,
                {{.command = "AI205", .reply = R"({"result": "ok", "result_text": "", "my_leaflet_point": 0,
                              "page_info": {"next_page": "false", "end_cursor": ""}, "data": []})"}}});
  // The reply is held back for 5 seconds, so the popup can be seen before its data arrives.
  AddToGallery({"main/older_point_history_loading",
                [] { ShowPopup<UIHistroyLeafletPointPopUp>(); },
                kSignedIn,
                1,
                {{.command = "AI205", .holdSeconds = 5}}});
  AddToGallery({"main/older_event_image", &ShowEventImage, kSignedIn, 2});
  // The quiz appears only while its completion flag is unset; once that is saved, LaunchPanel
  // destroys the object instead. ResetCompleteTutorialData clears the flag.
  AddToGallery({"main/older_quiz_tutorial", [] { TutorialQUI::GetInstance()->LaunchPanel(true); }, {}, 1.5});
  AddToGallery({"main/older_quiz_pages", [] { ShowQuizPages(false); }, {}, 1.5});
  AddToGallery({"main/older_quiz_pages_end", [] { ShowQuizPages(true); }, {}, 1.5});
  AddToGallery({"main/older_tutorial_menu", [] { ShowPopup<UITutorialMenuPopUp>(); }, kSignedIn});
  AddToGallery({"main/older_tutorial_pictures", [] { ShowPopup<UITutorialPopUp>(); }});
  AddToGallery({"main/older_sprinkled_tutorial", [] { ShowPopup<UISprinkledPageTutorialPopUp>(); }});
  AddToGallery(
      {"main/older_tutorial_overlay", [] { SceneObject::Instantiate("ui/prefab/older/UIMainTutorialOverlay"); }});
  AddToGallery({"main/older_list_check", [] { SceneObject::Instantiate("ui/prefab/older/Temp2"); }});
  constexpr auto kHome = GalleryEntry::Stage::Home;
  AddToGallery({"main/older_pibbo_menu", [] { ShowPibboMenu({}); }, kHome, 2});
  // Both this entry and the next open the menu after 0.8 seconds; only their last number differs,
  // 1 here and 2 there.
  AddToGallery({"main/older_pibbo_menu_opening", [] { ShowPibboMenu(0.8); }, kHome, 1});
  AddToGallery({"main/older_pibbo_menu_open", [] { ShowPibboMenu(0.8); }, kHome, 2});
  AddToGallery({"main/older_hearts", [] { ShowPopup<UIMainHeartGaugePopUp>(); }, kSignedIn, 2});
}

}  // namespace Trovi
