/*
 * Gives one video cell two sets of data in turn, as a recycling list would, and checks its picture
 * and loading mark after each step.
 */
#include <gtest/gtest.h>

#include "core/path_manager.h"
#include "engine/scene/texture.h"
#include "engine/ui/raw_image.h"
#include "main/home/ui_home_page.h"
#include "main/home/videos/ui_video_list_cell.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using VideoCell = AppTest;

// A recycled cell must not show the video it showed before while the next one's picture is on its way.
TEST_F(VideoCell, ARecycledCellShowsNoOldPictureAndOnlyTheVideoPictureEndsTheLoadingMark) {
  UIHomePage::UIVideoSubState tab(SceneObject::Create("Video"));
  const auto cell = SceneObject::Instantiate(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + "UIVideoListCell")
                        ->Require<UIVideoListCell>();
  const auto thumb = cell->Child<RawImage>("VideoThumb_Img");
  const auto loading = cell->Child("Loading");
  const TexturePtr first = Texture::Create(4, 6);

  // The picture comes with the data here, so it shows at once and nothing is left to load.
  cell->SetData({.videoThumbURL = "a.png", .videoThumb = first, .nickName = "하나", .dataIndex = 0}, tab);
  EXPECT_EQ(thumb->GetTexture(), first);
  EXPECT_FALSE(loading->ActiveSelf());

  // This video has addresses but no picture yet: the old texture must go and the mark must show.
  cell->SetData({.videoThumbURL = "b.png", .userThumbURL = "u.png", .nickName = "둘", .dataIndex = 1}, tab);
  EXPECT_EQ(thumb->GetTexture(), nullptr);
  EXPECT_TRUE(loading->ActiveSelf());
  // The user's picture arrives first and must leave the mark on, since the video's is still
  // awaited.
  cell->SetUserThumbTexture(Texture::Create(2, 2));
  EXPECT_TRUE(loading->ActiveSelf());
  cell->SetVideoThumbTexture(Texture::Create(4, 6));
  EXPECT_FALSE(loading->ActiveSelf());
  EXPECT_EQ(cell->VideoThumbURL(), "b.png");
}

}  // namespace
}  // namespace Trovi
