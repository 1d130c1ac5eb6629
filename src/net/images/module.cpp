#include "net/images/module.h"

#include "engine/scene/gallery.h"
#include "net/images/quarno_clickable_obj.h"
#include "net/images/quarno_image_loader.h"
#include "net/images/snapshot_download_manager.h"
#include "net/images/url_picture.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/shop_tables.h"

namespace Trovi {
namespace {

std::string MallPicture(uint64_t category) {
  const auto* row = Row<LeafletMallDataTable>(category);
  return row && !row->subCategory.empty() ? row->subCategory.front().img : "";
}

void ShowPictures() {
  const auto page = SceneObject::Instantiate("gallery/net/Pictures");
  page->Child<UrlPicture>("Coupon_Img")->SetUrl(MallPicture(1));
  page->Child<UrlPicture>("Avatar_Img")->SetUrl(MallPicture(2));
  page->Child<QuarnoImageLoader>("Loaded_Img")->StartLoadThumbnail(MallPicture(4));
  page->Child<QuarnoImageLoader>("Waiting_Img")->ReadyDataLoadingUI();
  page->Child<QuarnoImageLoader>("Failed_Img")->UpdateThumbnail(nullptr);
}

}  // namespace

void RegisterImagesModule() {
  RegisterComponents<SnapShotDownloadManager, UrlPicture, QuarnoImageLoader, QuarnoClickableObj>();
  AddToGallery({"net/pictures", &ShowPictures, GalleryEntry::Stage::SignedIn});
}

}  // namespace Trovi
