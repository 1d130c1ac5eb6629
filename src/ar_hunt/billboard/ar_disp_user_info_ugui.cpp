#include "ar_hunt/billboard/ar_disp_user_info_ugui.h"

#include <algorithm>

#include "core/util/image_util.h"
#include "engine/base/log.h"
#include "engine/world/collider.h"
#include "engine/world/renderer.h"

namespace Quarno {

void ARDispUserInfoUGUI::Awake() {
  obj_sprite_img = Child("Sprite_Img");
  sprite_img = obj_sprite_img->GetComponent<SpriteRenderer>();
  _videoImgObj = Object()->Find("Video_Img");
  boxCollider = Object()->GetComponent<BoxCollider>();
}

void ARDispUserInfoUGUI::Start() {
  if (_videoImgObj) _videoImgObj->SetActive(false);
}

// The picture's reference goes back to the cache with the billboard, which would otherwise keep it pooled for good.
void ARDispUserInfoUGUI::OnDestroy() {
  if (_loadingUrl.empty()) return;
  if (const auto cache = SnapShotDownloadManager::Instance()) {
    cache->Release(_loadingUrl, {this, &ARDispUserInfoUGUI::SnapDownLoaded});
  }
}

void ARDispUserInfoUGUI::LoadImg(const std::string& url) {
  _loadingUrl = url;
  if (const TexturePtr texture =
          SnapShotDownloadManager::OfScene()->Get(url, {this, &ARDispUserInfoUGUI::SnapDownLoaded})) {
    SetImg({.URL = url, .Texture = texture});
  }
}

void ARDispUserInfoUGUI::SnapDownLoaded(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  if (download.Texture) SetImg(download);
}

// A side beyond the limit is squeezed to it, without keeping the picture's proportions; the stored texture stays the
// one downloaded.
void ARDispUserInfoUGUI::SetImg(const SnapShotDownloadManager::DownLoadCompleteData& download) {
  // A failed download carries no texture, whose sizes below would crash the app.
  if (!download.Texture) return;
  const int width = std::min(download.Texture->Width(), kMaxSide);
  const int height = std::min(download.Texture->Height(), kMaxSide);
  const bool squeezed = width == kMaxSide || height == kMaxSide;
  const TexturePtr shown = squeezed ? ImageUtil::ResizeTexture(download.Texture, width, height) : download.Texture;
  sprite_img->SetSprite(Sprite(shown));
  sprite_img->SetPivot({0.5f, 0.5f});
  texture_img = download.Texture;
  // Any other picture is seen only inside the sprite mask, the quad's round cut, under the play mark; an event leaflet
  // is drawn whole, and leaves the mark as it is.
  obj_sprite_img->Set("round", !IsEventLeaflet);
  if (!IsEventLeaflet && _videoImgObj) _videoImgObj->SetActive(true);
  ResizeBoxCollider();
}

void ARDispUserInfoUGUI::ResizeBoxCollider() {
  const Sprite sprite = sprite_img->GetSprite();
  // Before its first picture the billboard has no sizes to read, and reading them would crash the app.
  if (!sprite.GetTexture()) return;
  const auto& texture = *sprite.GetTexture();
  boxCollider->Size = Vector3{static_cast<float>(texture.Width() / kPixelsPerBoxUnit),
                              static_cast<float>(texture.Height() / kPixelsPerBoxUnit), 0};
}

void ARDispUserInfoUGUI::Show(bool b_showFlag, bool /*b_loadImg*/) { Object()->SetActive(b_showFlag); }

void ARDispUserInfoUGUI::HideObj() {
  if (!Object()) return Log::Info("HideObj null");
  Object()->SetActive(false);
}

void ARDispUserInfoUGUI::UpdateColliderEnable(bool enable) { boxCollider->SetEnabled(enable); }

Vector3 ARDispUserInfoUGUI::GetContentObjYPos() const { return obj_sprite_img->LocalPosition(); }

}  // namespace Quarno
