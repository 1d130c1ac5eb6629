#pragma once

#include <optional>
#include <string>

#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"

namespace Trovi {

class QuarnoImageLoader;

// A cell of the hashtag pages' lists that shows one picture: the address of the row it is bound to.
class HashtagThumbItem : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;

 protected:
  // None for a row that has no picture to show.
  virtual std::optional<std::string> ThumbUrlOf(const IViewListItemData& row) = 0;

  Ref<QuarnoImageLoader> imgLoader;
  std::string s_thumbURL;
};

}  // namespace Trovi
