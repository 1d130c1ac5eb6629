#include "social/hashtag/older/hashtag_thumb_item.h"

#include "core/view_list/quarno_view_list.h"
#include "net/images/quarno_image_loader.h"

namespace Trovi {

void HashtagThumbItem::Awake() {
  QuarnoViewListItemUGUI::Awake();
  imgLoader = Object()->GetComponentInChildren<QuarnoImageLoader>();
}

bool HashtagThumbItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  // A row of a page being closed can be asked once more after its picture has gone.
  if (!imgLoader) return false;
  const auto& rows = _viewList()->GetDataAry();
  if (!rows || i_loadIndex < 0 || i_loadIndex >= std::ssize(*rows)) return false;
  const std::optional<std::string> url = ThumbUrlOf(*rows->at(static_cast<size_t>(i_loadIndex)));
  if (!url) return false;
  s_thumbURL = *url;
  imgLoader->StartLoadThumbnail(s_thumbURL);
  return true;
}

}  // namespace Trovi
