/*
 * Opens the feed on the home page's list, through a paging source that the opener gets a reference
 * to.
 */
#include "feed/full_screen/video_list_params.h"

namespace Trovi {

Ref<UIFullVideoListPopUp::GetVidesListParam> OpenHomeVideoFeed(const HomeVideoList& list, int dataIndex) {
  auto param = std::make_shared<UIFullVideoListPopUp::GetVidesListParam>();
  param->DataType = list.dataType;
  param->AddVideos(list.videos);
  // The next request adds one first, so a list holding page 2 goes on with page 3.
  param->CurPage = list.curPage;
  param->TotalCount = list.totalCount;
  param->TotalPage = list.totalPage;
  UIFullVideoListPopUp::Open(param, dataIndex, true);
  return Ref<UIFullVideoListPopUp::GetVidesListParam>(param.get());
}

}  // namespace Trovi
