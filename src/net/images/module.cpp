/*
 * Makes the picture components known to the engine and adds a gallery page that shows them with
 * bundled art, so that no download is needed. The page puts the loader side by side in its loaded,
 * waiting and failed states.
 */
#include "net/images/module.h"

#include "engine/scene/gallery.h"
#include "engine/scene/resources.h"
#include "net/images/quarno_clickable_obj.h"
#include "net/images/quarno_image_loader.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"

namespace Trovi {
namespace {

// Lets a bundled picture pose as a downloaded one.
std::string Pooled(const std::string& art) {
  // The art path doubles as the address: the texture is pooled under it, and the same path is
  // returned for SetUrl.
  SnapShotDownloadManager::OfScene()->PullList()[art].Texture = Resources::LoadTexture(art);
  return art;
}

void ShowPictures() {
  const auto page = SceneObject::Instantiate("gallery/net/Pictures");
  page->Child<UrlPicture>("Coupon_Img")->SetUrl(Pooled("art/scenes/town"));
  page->Child<UrlPicture>("Avatar_Img")->SetUrl(Pooled("art/brand/app_icon"));
  page->Child<QuarnoImageLoader>("Loaded_Img")->UpdateThumbnail(Resources::LoadTexture("art/scenes/splash"));
  page->Child<QuarnoImageLoader>("Waiting_Img")->ReadyDataLoadingUI();
  // A null texture stands for a failed download.
  page->Child<QuarnoImageLoader>("Failed_Img")->UpdateThumbnail(nullptr);
}

}  // namespace

void RegisterImagesModule() {
  RegisterComponents<SnapShotDownloadManager, UrlPicture, QuarnoImageLoader, QuarnoClickableObj>();
  AddToGallery({"net/pictures", &ShowPictures});
}

}  // namespace Trovi
