/*
 * Opens the maker through its real entry points, drags across the screen and reads the result back
 * from the filter, camera and badge components. The fixture registers what the maker needs, Open()
 * launches it and looks up the components, and Swipe() feeds the drags that change the look.
 * Checks compare the filter list's index and the title label with the look set on the composed
 * picture, so a mismatch between them fails.
 */
#include <gmock/gmock.h>

#include "core/tests/frame_test.h"
#include "engine/scene/screen.h"
#include "video_maker/camera/camera_as_background_expand.h"
#include "video_maker/camera/camera_post_process.h"
#include "video_maker/camera/challenge_effect.h"
#include "video_maker/module.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tests/maker_needs.h"

namespace Trovi {
namespace {

// The camera picture inside an open maker, on its record panel.
class CameraInMakerTest : public FrameTest {
 protected:
  CameraInMakerTest() { RegisterMakerAndItsNeeds(); }

  // An empty `challenge` means a plain launch, so a challenge with empty text cannot be opened
  // through here. Each call replaces `filters` and `camera` with those of the maker just opened.
  Ref<UIMakeVideo> Open(const std::string& challenge = {}) {
    const auto maker = UIMakeVideo::GetInstance();
    if (challenge.empty()) {
      maker->LaunchPanel(true);
    } else {
      maker->LetsParticipateHashtag(challenge);
    }
    driver.Wait(0.5);
    filters = maker->Object()->GetComponentInChildren<UIMakeVideo_cameraPostProcess>();
    camera = maker->Object()->GetComponentInChildren<CameraAsBackgroundExpand>();
    return maker;
  }
  // A swipe across the middle of the screen, `dx` screen pixels to the right.
  void Swipe(float dx) {
    const Vector2 screen = Screen::Size();
    // Starts at the edge opposite the direction of travel, which leaves room for more than half a
    // width: on a screen 400 wide, a `dx` of -202 runs from 399 to 197.
    const Vector2 from{dx < 0 ? screen.x - 1 : 0.f, screen.y * 0.6f};
    driver.Drag(from, from + Vector2(dx, 0), 6);
    driver.Step(2);
  }
  std::string Title() const { return driver.TextOf("label_postprocessModeTitle"); }

  // Unset until Open() has run, so a test calls it before reading either one.
  Ref<UIMakeVideo_cameraPostProcess> filters;
  Ref<CameraAsBackgroundExpand> camera;
};

TEST_F(CameraInMakerTest, EnteringTheRecordPanelShowsTheSwipeHintAndTheFirstLook) {
  Open();
  EXPECT_EQ(Title(), UIMakeVideo_cameraPostProcess::kSwipeHint);
  EXPECT_EQ(filters->ProcessingIndex(), 0);
  EXPECT_EQ(camera->Picture()->Filter(), FilterLook::None);
}

// Only a swipe longer than half the screen's width counts; the list wraps both ways.
TEST_F(CameraInMakerTest, SwipesLongerThanHalfTheScreenChangeTheLookAndWrapAround) {
  Open();
  const float half = Screen::Size().x / 2;
  const int last = static_cast<int>(filters->a_processProfileList.size()) - 1;
  // Exactly half must not count: at a width of 400, 200 pixels leave the index at 0 and 202 move
  // it to 1.
  Swipe(-half);
  EXPECT_EQ(filters->ProcessingIndex(), 0);
  Swipe(-(half + 2));
  EXPECT_EQ(filters->ProcessingIndex(), 1);
  EXPECT_EQ(Title(), "흑백");
  EXPECT_EQ(camera->Picture()->Filter(), FilterLook::Mono);
  Swipe(half + 2);
  // The first swipe right went from 1 back to 0; this one wraps from 0 to the last look.
  Swipe(half + 2);
  EXPECT_EQ(filters->ProcessingIndex(), last);
  EXPECT_EQ(Title(), filters->a_processProfileList[last].s_title);
  Swipe(-(half + 2));
  EXPECT_EQ(filters->ProcessingIndex(), 0);
  EXPECT_EQ(camera->Picture()->Filter(), FilterLook::None);
}

TEST_F(CameraInMakerTest, ComingBackToTheRecordPanelStartsAgainFromTheFirstLook) {
  const auto maker = Open();
  Swipe(-(Screen::Size().x / 2 + 2));
  // Without a look other than the first here, the final check for 0 would prove nothing.
  ASSERT_EQ(filters->ProcessingIndex(), 1);
  maker->ActivePanel(UIMakeVideo::SCENE_STATE::VIEW_RECORD_VIDEO, true);
  driver.Step(2);
  maker->ActivePanel(UIMakeVideo::SCENE_STATE::RECORD_VIDEO, false);
  driver.Wait(0.5);
  EXPECT_EQ(filters->ProcessingIndex(), 0);
  EXPECT_EQ(camera->Picture()->Filter(), FilterLook::None);
}

// The badge of the challenge's own hashtag, else the first; outside a challenge, none.
TEST_F(CameraInMakerTest, TheChallengeMarkTakesItsHashtagsBadge) {
  struct Case {
    std::string hashtag;
    size_t badge;
  };
  for (const Case& c : std::vector<Case>{{"피보챌린지", 2}, {"아무챌린지", 0}}) {
    const auto maker = Open(c.hashtag);
    const auto mark = maker->Object()->GetComponentInChildren<UIMakeVideo_challengeEffect>();
    EXPECT_TRUE(mark->IsShown()) << c.hashtag;
    EXPECT_EQ(mark->ShownTexture(), mark->a_challengeTexture.at(c.badge).texture) << c.hashtag;
    maker->LaunchPanel(false);
    driver.Wait(0.3);
  }
  // Open() would treat the empty hashtag as a plain launch, so the challenge is entered directly,
  // with the same wait.
  const auto untitled = UIMakeVideo::GetInstance();  // a challenge whose hashtag has no text still shows the first
  untitled->LetsParticipateHashtag("");
  driver.Wait(0.5);
  const auto first = untitled->Object()->GetComponentInChildren<UIMakeVideo_challengeEffect>();
  EXPECT_TRUE(first->IsShown());
  EXPECT_EQ(first->ShownTexture(), first->a_challengeTexture.at(0).texture);
  untitled->LaunchPanel(false);
  driver.Wait(0.3);

  // Opened after the challenges, so a mark left over from them would show up here.
  const auto plain = Open();
  const auto mark = plain->Object()->GetComponentInChildren<UIMakeVideo_challengeEffect>();
  EXPECT_FALSE(mark->IsShown());
}

}  // namespace
}  // namespace Trovi
