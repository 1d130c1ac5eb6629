#include <algorithm>

#include <gmock/gmock.h>

#include "core/popup/ui_popup_manager.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "main/events/event_banner_manager.h"
#include "social/hashtag/popularity_hash_tag_manager.h"
#include "social/hashtag/ui_hash_tag_popup.h"
#include "social/hashtag/ui_hash_tag_search_cell.h"
#include "social/hashtag/ui_hash_tag_search_popup.h"
#include "social/hashtag/ui_hash_tag_search_sub_popup.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using testing::ElementsAre;

class HashtagSearch : public AppTest {
 protected:
  HashtagSearch() { StartAtHome(); }

  Ref<UIHashTagSearchPopUp> OpenHome() {
    const auto popup = ShowPopup<UIHashTagSearchPopUp>();
    app->WaitForIdle();
    app->WaitFor("#몬스터");
    return popup;
  }

  std::string GridTitle() const {
    const auto grid = UIPopupManager::Instance()->GetOpenPopup<UIHashTagPopUp>();
    return grid ? grid->Object()->Get("title").AsString() : "(no grid)";
  }

  static bool Resting(const RecyclingList& strip) {
    return !strip.IsSnapping() && !strip.IsGliding() && strip.Velocity() == 0 && !strip.IsDragging();
  }

  static std::vector<std::string> FoundNames(const Ref<UIHashTagSearchSubPopUp>& popup) {
    std::vector<std::string> names;
    for (const auto& tag : popup->Found()) names.push_back(tag.name);
    return names;
  }
};

// The popular tags are loaded once a scene: reopening shows them at once. A row shows at most eight of the ten
// videos its tag received, and all of them lead to the tag's grid, titled "#" and the name.
TEST_F(HashtagSearch, PopularTagsShowTheirFirstVideosAndLeadToTheirGrid) {
  OpenHome();
  app->WaitUntil([] { return PopularityHashTagManager::Instance()->SendQueue().empty(); });
  const auto rows =
      app->Find("UIHashTagSearchPopUp/ScrollView")->Require<RecyclingList>()->VisibleCells<UIHashTagSearchCell>();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows[0]->TagId(), "3");
  RecyclingList& strip = *rows[0]->Object()->Child<RecyclingList>("ScrollView");
  EXPECT_EQ(rows[0]->GetNumberOfCells(strip), UIHashTagSearchCell::MAX_CELL_VIEW);
  EXPECT_EQ(PopularityHashTagManager::Instance()->HashtagListData("3")->VideoDataList.size(), 10u);

  // A thumbnail is fitted whole into its box, its shape kept.
  const auto thumb = strip.VisibleCells<UIHashTagCell>().at(0)->Object()->Child<RawImage>("Thumb_Img");
  app->WaitUntil([&] { return thumb->GetTexture() != nullptr; });
  const Vector2 box = thumb->Object()->Parent()->Require<RectTransform>()->Size();
  const Vector2 size = thumb->Object()->Require<RectTransform>()->Size();
  const TexturePtr texture = thumb->GetTexture();
  const float scale = std::min(box.x / texture->Width(), box.y / texture->Height());
  EXPECT_NEAR(size.x, texture->Width() * scale, 1) << box.x << " x " << box.y;
  EXPECT_NEAR(size.y, texture->Height() * scale, 1) << texture->Width() << " x " << texture->Height();

  app->Tap(strip.VisibleCells<UIHashTagCell>().at(1)->Object());
  app->WaitFor("UIHashTagPopUp");
  app->WaitForIdle();
  EXPECT_EQ(GridTitle(), "#몬스터");
  EXPECT_EQ(server.LastRequest("AI765").Value("tag_id"), "3");
  EXPECT_EQ(server.LastRequest("AI765").Value("page"), "0");
  HidePopup<UIHashTagPopUp>();
  HidePopup<UIHashTagSearchPopUp>();
  app->WaitUntilGone("UIHashTagSearchPopUp");

  OpenHome();
  EXPECT_EQ(server.Count("AI734"), 1);

  // An up or down drag that starts on a strip moves the tag list around it.
  const RecyclingList& tags = *app->Find("UIHashTagSearchPopUp/ScrollView")->Require<RecyclingList>();
  app->Drag("Thumb_Img", {0, 200});
  app->WaitUntil([&] { return tags.ScrollPosition() > 100; }, 5);
}

// An empty field opens nothing; a word opens the results, which search at once. The same word is not sent again, a
// new one empties the list first, and a result opens its grid titled with the bare name.
TEST_F(HashtagSearch, AWordFindsTagsOnceAndAResultOpensItsGrid) {
  OpenHome();
  app->Tap("Search_Btn");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UIHashTagSearchSubPopUp"));

  app->Type("UIHashTagSearchPopUp/InputField", "산");
  app->Tap("UIHashTagSearchPopUp/Search_Btn");
  app->WaitFor("UIHashTagSearchSubPopUp");
  app->WaitForIdle();
  const auto found = UIPopupManager::Instance()->GetOpenPopup<UIHashTagSearchSubPopUp>();
  EXPECT_EQ(server.LastRequest("AI702").Value("keyword"), "산");
  EXPECT_THAT(FoundNames(found), ElementsAre("산책"));
  app->Tap("UIHashTagSearchSubPopUp/Search_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 1);

  app->Type("UIHashTagSearchSubPopUp/InputField", "없는말");
  app->Tap("UIHashTagSearchSubPopUp/Search_Btn");
  app->WaitFor("찾는 해시태그가 없어요");
  EXPECT_TRUE(found->Found().empty());
  EXPECT_TRUE(found->Child("Empty_Text")->ActiveSelf());

  app->Type("UIHashTagSearchSubPopUp/InputField", "야");
  app->Tap("UIHashTagSearchSubPopUp/Search_Btn");
  EXPECT_FALSE(found->Child("Empty_Text")->ActiveSelf());
  app->WaitFor("야경");
  EXPECT_THAT(FoundNames(found), ElementsAre("야경", "야식"));
  app->Tap("야식");
  app->WaitFor("UIHashTagPopUp");
  app->WaitForIdle();
  EXPECT_EQ(GridTitle(), "야식");
  EXPECT_EQ(server.LastRequest("AI765").Value("tag_id"), "9");
}

// Only the search buttons search: leaving a field with a word in it, by the Enter key, opens and sends nothing.
TEST_F(HashtagSearch, LeavingTheFieldSearchesNothing) {
  OpenHome();
  app->Type("UIHashTagSearchPopUp/InputField", "산");
  app->Press(Key::Enter);
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UIHashTagSearchSubPopUp"));

  UIHashTagSearchSubPopUp::Open("야");
  app->WaitFor("야경");
  app->Type("UIHashTagSearchSubPopUp/InputField", "산");
  app->Press(Key::Enter);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 1);
}

// A word goes to the server as it was typed, however long.
TEST_F(HashtagSearch, ALongWordIsSentWhole) {
  OpenHome();
  std::string word;
  for (int i = 0; i < 10; ++i) word += "긴해시태그";
  app->Type("UIHashTagSearchPopUp/InputField", word);
  app->Tap("UIHashTagSearchPopUp/Search_Btn");
  app->WaitFor("UIHashTagSearchSubPopUp");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI702").Value("keyword"), word);
}

// Opened again while it is open, the results popup searches again and lists each tag once.
TEST_F(HashtagSearch, ResultsShownTwiceListEachTagOnce) {
  UIHashTagSearchSubPopUp::Open("야");
  app->WaitForIdle();
  const auto found = UIHashTagSearchSubPopUp::Open("야");
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI702"), 2);
  EXPECT_THAT(FoundNames(found), ElementsAre("야경", "야식"));
}

// With five banners the sixth indicator hides; an indicator jumps to its banner, and a banner reached by dragging
// turns its indicator on.
TEST_F(HashtagSearch, TheBannerIndicatorsFollowTheStrip) {
  const auto popup = OpenHome();
  app->WaitUntil([] { return !EventBannerManager::Instance()->BannerDataList().empty(); });
  auto& banners = static_cast<UIHashTagEventBannerScrollData&>(
      popup->Source(UIHashTagSearchPopUp::HASH_TAG_UI_TYPE::EVENT_BANNER_TYPE));
  const auto group = app->Find("BannerToggle_Group")->Require<ToggleGroup>();
  const auto toggles = group->Toggles();
  ASSERT_EQ(toggles.size(), 6u);
  EXPECT_TRUE(toggles[4]->Object()->ActiveSelf());
  EXPECT_FALSE(toggles[5]->Object()->ActiveSelf());
  EXPECT_EQ(group->SelectedIndex(), 0);

  app->Tap(toggles[2]->Object());
  app->WaitForIdle();
  EXPECT_EQ(banners.SnapIndex(), 2);
  RecyclingList& strip = *app->Find("Banner_Scroll")->Require<RecyclingList>();
  EXPECT_EQ(strip.NearestIndex(), 2);

  app->Drag("Banner_Scroll", {-400, 0}, 30);
  app->WaitUntil([&] { return Resting(strip) && banners.SnapIndex() == 3; }, 5);
  EXPECT_EQ(group->SelectedIndex(), 3);

  // A slow short drag rests on the banner it left; a flick moves exactly one, however far the finger went, and so does
  // a short drag that is still moving as the finger lets go.
  const struct {
    float by;
    int frames;
    int banner;
  } drags[] = {{-40, 90, 3}, {-300, 3, 4}, {1000, 3, 3}, {1000, 2, 2}, {-50, 30, 3}};
  for (const auto& drag : drags) {
    app->Drag("Banner_Scroll", {drag.by, 0}, drag.frames);
    app->WaitUntil([&] { return Resting(strip) && banners.SnapIndex() == strip.NearestIndex(); }, 5);
    EXPECT_EQ(banners.SnapIndex(), drag.banner) << drag.by << " in " << drag.frames;
    EXPECT_EQ(group->SelectedIndex(), drag.banner) << drag.by << " in " << drag.frames;
  }
}

}  // namespace
}  // namespace Trovi
