#include "social/hashtag/older/hashtag_thumb_item.h"

#include "core/view_list/quarno_view_list.h"
#include "net/images/quarno_image_loader.h"

namespace Trovi {

// Found as the list sets the cell up rather than as it wakes: a list fills cells on a page that is hidden, as when the
// page was left before its rows came, and those cells wake only once the page shows.
bool HashtagThumbItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  imgLoader = Object()->GetComponentInChildren<QuarnoImageLoader>();
  return true;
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
