/*
 * Registers the component types of the collect and sector screens, then adds gallery entries that
 * open those screens in a chosen state. An entry pairs an opening function with, for the belt,
 * empty and loading states, a canned answer matched by command name, so one opener serves several
 * entries. The collect page openers build on OpenCollectPage, which itself builds on OpenBarPage,
 * and queue their later steps as delayed callbacks on the page it returns.
 */
#include "map/collect/registration.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "main/home/videos/video_thumb_url.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/collect/collect_popups.h"
#include "map/screen_pins/older_map_tools.h"
#include "map/screen_pins/older_screen_pins.h"
#include "map/sector/erect_page.h"
#include "map/sector/ui_estimated_actuin_area_popup.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// The popup moves the first entry into its header and numbers what is left, so these four give 몽글이
// in the header and rows 1 to 3 below it.
constexpr char kBelt[] = R"({"result": "ok", "result_text": "", "belt_index": 0, "belt_list": [
  {"monster_name": "몽글이", "lp_string": "10 LP"}, {"monster_name": "불똥이", "lp_string": "20 LP"},
  {"monster_name": "도토리", "lp_string": "30 LP"}, {"monster_name": "구르미", "lp_string": "40 LP"}]})";
constexpr char kNoBelt[] = R"({"result": "ok", "result_text": "", "belt_index": 0, "belt_list": []})";

// The older screen pins around the player on the collect page's map: a monster, a summoned one, an airdrop, the
// player's figure, and a token spot with its range, below the others.
void ShowScreenPins() {
  const auto page = OpenCollectPage();
  page->After(3,
              {page, [page] {
                 const auto layer = page->Child("ScreenPins");
                 // Read inside the delayed callback, so the pins gather round the position known
                 // by then and not the one at opening; x is the longitude and y the latitude.
                 const Vector2 player = page->GetNormalState()->LastOwnerPos();
                 // The parameter is taken by reference to its base, because a pin's Init may cast
                 // it back to its own derived type, as UICharacterPin does; a copy would lose the
                 // derived fields. The pins placed this way share one latitude, 0.0012 north of
                 // the player, and differ only in their offset east.
                 const auto place = [&](UIMapPinBase::UIMapPinBaseParam& param, const std::string& path, float east) {
                   param.Lng = player.x + east;
                   param.Lat = player.y + 0.0012;
                   param.MapTransform = layer->GetComponent<RectTransform>();
                   SceneObject::Instantiate(path, layer)->Require<UIMapPinBase>()->Init(param);
                 };
                 auto& monster = UIMonsterPin::Param();
                 monster.SerialNo = 2;
                 monster.Idx = 1;
                 monster.LeafletPoint = 5000;
                 place(monster, UIMonsterPin::PIN_PATH, -0.0015f);
                 auto& summoned = UIRandomMonsterPin::Param();
                 summoned.Idx = 2;
                 place(summoned, UIRandomMonsterPin::PIN_PATH, 0);
                 UIMapPinBase::UIMapPinBaseParam airdrop;
                 place(airdrop, UIRandomTokenPin::PIN_PATH, 0.0015f);
                 auto& character = UICharacterPin::Param();
                 // The pin's Init appends this to PathManager::UI_PREAFAB_PATH, so it must stay
                 // relative to that path.
                 character.Name = "mappin/UICharacterPin/UICharacterPinAnim";
                 // Set by hand, since place would lift the figure into the row of the other pins;
                 // it stays on the player's own latitude.
                 character.Lng = player.x - 0.0012;
                 character.Lat = player.y;
                 character.MapTransform = layer->GetComponent<RectTransform>();
                 SceneObject::Instantiate(UICharacterPin::PIN_PATH, layer)->Require<UICharacterPin>()->Init(character);
                 auto& token = UITokenPin::Param();
                 token.URL = VideoThumbUrl("/pictures/store/mart.png");
                 token.TokenData = {.st_no = 12, .evt_idx = 102, .distance = 130, .st_evt_type = "STORE_DEFAULT"};
                 token.CollectPage = page;
                 // Its picture comes at its own size, so it stands apart from the others.
                 token.Lng = player.x + 0.0006;
                 // This puts the token 0.0033 south of the upper row: 0.0012 above the player plus
                 // 0.0021 below.
                 token.Lat = player.y - 0.0021;
                 token.MapTransform = layer->GetComponent<RectTransform>();
                 SceneObject::Instantiate(UITokenPin::PIN_PATH, layer)->Require<UITokenPin>()->Init(token);
               }});
}

// The flat view, switched to once the live map has taken over.
void ShowFlatCollectPage() {
  const auto page = OpenCollectPage();
  page->After(2, {page, [page] {
                    // The click runs the handler that the side bar binds in its Start, so it has
                    // to come after that; if no button is found, the page keeps its first view.
                    if (const auto button = SceneObject::FindAnywhere(UICollectPageRightSideBar::MAP_BUTTON))
                      button->Require<Button>()->Click();
                  }});
}

void ShowSectors() { OpenBarPage("Erect_Page")->Require<ErectPage>()->Enter(); }

void ShowBonus() {
  // The parameter object is shared for the whole run and keeps this value until the next write.
  // The popup shows 1500 as 1,500.
  UIBonusEffectPopUp::Param().LP = 1500;
  ShowPopup<UIBonusEffectPopUp>(UIBonusEffectPopUp::Param());
}

}  // namespace

Ref<SceneObject> OpenBarPage(const std::string& name) {
  // The host comes first because the page is created under its PageParent.
  const auto host = SceneObject::Instantiate("gallery/map/CollectPageHost");
  return SceneObject::Instantiate(PathManager::UI_MAINPAGE_PREAFAB_PATH + name, host->Find("PageParent"));
}

GalleryEntry::Answer NoSectorsAnswer() {
  return {.command = "AI802", .reply = R"({"result": "ok", "result_text": "", "notice_text": "", "datas": []})"};
}

Ref<CollectPage> OpenCollectPage() {
  const auto page = OpenBarPage("Collect_Page")->Require<CollectPage>();
  // One attempt only: if no Allow_Btn is there at that moment, nothing is tapped. The page is
  // returned before this runs, and the callers' own delays of 2 and 3 fall after it.
  page->After(0.5, {page, [] {
                      if (const auto allow = SceneObject::FindAnywhere("Allow_Btn")) allow->Require<Button>()->Click();
                    }});
  return page;
}

void RegisterCollectPage() {
  RegisterComponents<CollectPage, UIBeltListPopUp, UIBeltListCell, UIBonusEffectPopUp, UICollectPageTutorialPopUp,
                     UICollectPageRightSideBar, UICharacterPin, ErectPage, UIErectPageCell,
                     UIEstimatedActuinAreaPopUp>();
  RegisterComponents<UIMonsterPin, UIRandomMonsterPin, UITokenPin, UIRandomTokenPin, LocationServiceAntiCheat,
                     OakTest>();
  AddToGallery({"map/collect_page", [] { OpenCollectPage(); }, Stage::SignedIn, 6});
  AddToGallery({"map/collect_page_flat", &ShowFlatCollectPage, Stage::SignedIn, 6});
  const Action belt = [] { ShowPopup<UIBeltListPopUp>(); };
  // The popup requests its list as soon as it is shown, so the reply travels with the entry.
  AddToGallery({"map/belt_list", belt, Stage::SignedIn, 1, {{.command = "AI797", .reply = kBelt}}});
  AddToGallery({"map/belt_list_empty", belt, Stage::SignedIn, 1, {{.command = "AI797", .reply = kNoBelt}}});
  AddToGallery({"map/belt_list_loading", belt, Stage::SignedIn, 1, {{.command = "AI797", .holdSeconds = 5}}});
  AddToGallery({"map/screen_pins", &ShowScreenPins, Stage::SignedIn, 5});
  AddToGallery({"map/sector_page", &ShowSectors, Stage::SignedIn, 2});
  AddToGallery({"map/sector_page_empty", &ShowSectors, Stage::SignedIn, 1, {NoSectorsAnswer()}});
  AddToGallery({"map/sector_page_loading", &ShowSectors, Stage::SignedIn, 1, {{.command = "AI802", .holdSeconds = 5}}});
  AddToGallery({"map/bonus_effect", &ShowBonus, Stage::SignedIn, 2});
  AddToGallery({"map/collect_tutorial", [] { ShowPopup<UICollectPageTutorialPopUp>(); }, Stage::SignedIn});
  const Action auction = [] { ShowPopup<UIEstimatedActuinAreaPopUp>(); };
  AddToGallery({"map/sector_auction", auction, Stage::SignedIn, 2});
  // The auction popup and the sector page both use AI802, so the same empty answer serves both.
  AddToGallery({"map/sector_auction_empty", auction, Stage::SignedIn, 1, {NoSectorsAnswer()}});
  AddToGallery({"map/sector_auction_loading", auction, Stage::SignedIn, 1, {{.command = "AI802", .holdSeconds = 5}}});
}

}  // namespace Trovi
