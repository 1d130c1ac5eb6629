#include "ar_hunt/billboard/registration.h"

#include "ar_hunt/billboard/ar_disp_user_info_ugui.h"
#include "core/player/player_info.h"
#include "engine/scene/gallery.h"
#include "main/home/videos/video_thumb_url.h"

namespace Trovi {
namespace {

// A member's picture as a billboard on the hunt's stage; its own picture, or a neighbour's where it has none.
void ShowBillboard() {
  SceneObject::Instantiate("gallery/hunt/MonsterStage");
  const auto billboard = SceneObject::Instantiate("object/ar/ARDispUserInfo", SceneObject::FindAnywhere("Stage"))
                             ->Require<Quarno::ARDispUserInfoUGUI>();
  billboard->Object()->SetLocalPosition({0, 1.2f, 0});
  std::string url = PlayerInfo::GetInstnace()->_s_profileImageUrl();
  if (url.empty()) url = VideoThumbUrl("/pictures/avatar/cat.png");
  billboard->LoadImg(url);
}

}  // namespace

void RegisterArBillboard() {
  RegisterComponents<Quarno::ARDispUserInfoUGUI>();
  AddToGallery({"hunt/ar_billboard", &ShowBillboard, GalleryEntry::Stage::SignedIn, 2});
}

}  // namespace Trovi
