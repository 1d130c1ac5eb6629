#include "main/older/registration.h"

#include "api/system.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/ui/toggle.h"
#include "main/older/hearts/ui_heart_system.h"
#include "main/older/hearts/ui_main_heart_gauge_popup.h"
#include "main/older/hearts/ui_main_heart_obj.h"
#include "main/older/news/ui_news_popup.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

// The news tab shows the rows that have come by the time it is chosen, so it is chosen once they are there.
void ShowNewsTab() {
  const auto popup = ShowPopup<UINewsPopUp>();
  GetApi<API::GetNotificationList>().CompleteMsg.Add(
      {popup.Get(), [popup](const auto&) { popup->Child<Toggle>("News_Tab")->SetIsOn(true); }});
}

}  // namespace

void RegisterOlderMain() {
  RegisterComponents<UIHeartSystem, UIMainHeartObj, UIMainHeartGaugePopUp, UINewsPopUp, UINewsCell>();

  constexpr auto kSignedIn = GalleryEntry::Stage::SignedIn;
  AddToGallery({"main/older_news", [] { ShowPopup<UINewsPopUp>(); }, GalleryEntry::Stage::Home, 2});
  AddToGallery({"main/older_news_notifications", &ShowNewsTab, kSignedIn, 2});
  AddToGallery({"main/older_hearts", [] { ShowPopup<UIMainHeartGaugePopUp>(); }, kSignedIn, 2});
}

}  // namespace Trovi
