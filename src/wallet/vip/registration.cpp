/*
 * Registers the VIP popup as a component, provides a counters object that passes each new total on
 * to VipCheckManager, and adds gallery entries for the popup and the level-up effect.
 */
#include "wallet/vip/registration.h"

#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "wallet/vip/ui_vip_info_popup.h"
#include "wallet/vip/vip_check_manager.h"

namespace Trovi {
namespace {

struct VipTotals final : API::VipCounters {
  void SetGradeUpValue(GRADE_UP_TYPE type, uint32_t value, bool effectPlay) override {
    VipCheckManager::Instance()->SetGradeUpValue(type, value, effectPlay);
  }
};

}  // namespace

void RegisterVip() {
  RegisterComponents<UIVipInfoPopUp>();
  Provide<API::VipCounters>(std::make_shared<VipTotals>());

  AddToGallery({"wallet/vip", [] { ShowPopup<UIVipInfoPopUp>(); }, GalleryEntry::Stage::SignedIn});
  // EffectPlay returns at once until VipCheckManager::Init has found the effect's anchor.
  AddToGallery({"wallet/vip_level_up", [] { VipCheckManager::Instance()->EffectPlay(); }, GalleryEntry::Stage::Home});
}

}  // namespace Trovi
