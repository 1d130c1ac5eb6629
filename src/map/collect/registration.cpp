#include "map/collect/registration.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/collect/collect_popups.h"
#include "map/sector/erect_page.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

constexpr char kBelt[] = R"({"result": "ok", "result_text": "", "belt_index": 0, "belt_list": [
  {"monster_name": "몽글이", "lp_string": "10 LP"}, {"monster_name": "불똥이", "lp_string": "20 LP"},
  {"monster_name": "도토리", "lp_string": "30 LP"}, {"monster_name": "구르미", "lp_string": "40 LP"}]})";
constexpr char kNoBelt[] = R"({"result": "ok", "result_text": "", "belt_index": 0, "belt_list": []})";

void ShowSectors() { OpenBarPage("Erect_Page")->Require<ErectPage>()->Enter(); }

void ShowBonus() {
  UIBonusEffectPopUp::Param().LP = 1500;
  ShowPopup<UIBonusEffectPopUp>(UIBonusEffectPopUp::Param());
}

}  // namespace

Ref<SceneObject> OpenBarPage(const std::string& name) {
  const auto host = SceneObject::Instantiate("gallery/map/CollectPageHost");
  return SceneObject::Instantiate(PathManager::UI_MAINPAGE_PREAFAB_PATH + name, host->Find("PageParent"));
}

Ref<CollectPage> OpenCollectPage() {
  const auto page = OpenBarPage("Collect_Page")->Require<CollectPage>();
  page->After(0.5, {page, [] {
                      if (const auto allow = SceneObject::FindAnywhere("Allow_Btn")) allow->Require<Button>()->Click();
                    }});
  return page;
}

void RegisterCollectPage() {
  RegisterComponents<CollectPage, UIBeltListPopUp, UIBeltListCell, UIBonusEffectPopUp, UICollectPageTutorialPopUp,
                     UICollectPageRightSideBar, UICharacterPin, ErectPage, UIErectPageCell>();
  AddToGallery({"map/collect_page", [] { OpenCollectPage(); }, Stage::SignedIn, 6});
  const Action belt = [] { ShowPopup<UIBeltListPopUp>(); };
  AddToGallery({"map/belt_list", belt, Stage::SignedIn, 1, {{.command = "AI797", .reply = kBelt}}});
  AddToGallery({"map/belt_list_empty", belt, Stage::SignedIn, 1, {{.command = "AI797", .reply = kNoBelt}}});
  AddToGallery({"map/sector_page", &ShowSectors, Stage::SignedIn, 2});
  AddToGallery(
      {"map/sector_page_empty",
       &ShowSectors,
       Stage::SignedIn,
       1,
       {{.command = "AI802", .reply = R"({"result": "ok", "result_text": "", "notice_text": "", "datas": []})"}}});
  AddToGallery({"map/sector_page_loading", &ShowSectors, Stage::SignedIn, 1, {{.command = "AI802", .holdSeconds = 5}}});
  AddToGallery({"map/bonus_effect", &ShowBonus, Stage::SignedIn, 2});
  AddToGallery({"map/collect_tutorial", [] { ShowPopup<UICollectPageTutorialPopUp>(); }, Stage::SignedIn});
}

}  // namespace Trovi
