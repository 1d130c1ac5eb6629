/*
 * Checks two pools that lend out media players. In MediaPlayerPullManager a player belongs to an
 * owner object and is destroyed once given back or once its owner is gone. MediaPlayerManager
 * instead grows to ten players and then reuses them, each hand-out replacing the callback of the
 * previous holder. Load, close and error events mark one of its players as free, so the tests feed
 * it events directly or play a real clip to steer which player goes out next.
 */
#include <gmock/gmock.h>

#include "feed/player/media_player_pool.h"
#include "feed/tests/clips.h"
#include "feed/tests/real_time.h"
#include "support/driver.h"

namespace Trovi {
namespace {

using Prop = MediaPlayerManager::MEDIAPLAYER_PROP;
using EventType = MediaPlayer::EventType;

// Carries no data, because only its identity and lifetime matter to the pool.
struct Owner : Tracked {};

class PlayerPool : public testing::Test, public Tracked {
 protected:
  PlayerPool() { RegisterComponents<MediaPlayerPullManager>(); }

  Driver driver;
};

TEST_F(PlayerPool, AnOwnerKeepsItsOnePlayerUntilItGivesItBack) {
  const Ref<MediaPlayerPullManager> pool = SceneObject::Create("Pool")->AddComponent<MediaPlayerPullManager>();
  Owner cell, other;
  const Ref<MediaPlayer> first = pool->Get(cell);
  EXPECT_EQ(pool->Get(cell), first);
  EXPECT_FALSE(first->autoStart || first->autoOpen);
  EXPECT_TRUE(first->IsLooping());
  const Ref<MediaPlayer> second = pool->Get(other);
  EXPECT_NE(second, first);
  EXPECT_NE(second->Object()->Name(), first->Object()->Name());
  EXPECT_EQ(first->Object()->Parent(), pool->Object());

  // Giving back destroys the player instead of parking it: after a step the old Ref is empty, and
  // the same owner gets a different player.
  pool->Release(cell);
  driver.Step();
  EXPECT_FALSE(first);
  const Ref<MediaPlayer> again = pool->Get(cell);
  EXPECT_TRUE(again && again != second);
  // An owner that holds nothing releases nothing, so the count stays at two.
  pool->Release(Owner());
  EXPECT_EQ(pool->Count(), 2);

  pool->Object()->Destroy();
  driver.Step();
  EXPECT_FALSE(MediaPlayerPullManager::Instance());
  EXPECT_FALSE(again);
}

TEST_F(PlayerPool, APlayerWhoseOwnerWentWithoutGivingItBackGoesAtTheNextHandOut) {
  const Ref<MediaPlayerPullManager> pool = SceneObject::Create("Pool")->AddComponent<MediaPlayerPullManager>();
  Ref<MediaPlayer> orphan;
  {
    const Owner gone;
    orphan = pool->Get(gone);
  }
  const Owner next;
  // This hand-out sweeps out the orphan, which leaves only the player of next.
  pool->Get(next);
  driver.Step();
  EXPECT_FALSE(orphan);
  EXPECT_EQ(pool->Count(), 1);
}

TEST_F(PlayerPool, TheRunsPoolMakesTenAndThenTakesTheLongestHeld) {
  auto& pool = *MediaPlayerManager::GetInstance();
  EXPECT_EQ(pool.Object()->Name(), "MediaPlayerManagerObj");
  // Slots 0 to 9 count calls to the first ten holders, slot 10 those to the eleventh.
  std::vector<int> heard(11);
  std::vector<Ref<MediaPlayer>> players;
  for (int holder = 0; holder < 10; ++holder) {
    players.push_back(pool.GetMediaPlayer(nullptr, {this, [&heard, holder] { ++heard[holder]; }}));
    driver.Step();
  }
  EXPECT_EQ(pool.Entries().size(), 10u);
  EXPECT_EQ(players[0]->Object()->Name(), "mediaPlayerInfo_0");
  EXPECT_TRUE(players[0]->autoStart && players[0]->IsLooping());
  EXPECT_FALSE(players[0]->autoOpen || players[0]->IsMuted());
  EXPECT_EQ(players[0]->Volume(), 1);

  // The eleventh takes the first hand-out's player, and its first holder hears no more of it.
  const Prop quiet = Prop::CreatePlayerProp().SetMute(true).SetLoop(false);
  const Ref<MediaPlayer> eleventh = pool.GetMediaPlayer(&quiet, {this, [&heard] { ++heard[10]; }});
  EXPECT_EQ(eleventh, players[0]);
  EXPECT_EQ(pool.Entries().size(), 10u);
  pool.OnMediaPlayerEvent(eleventh, EventType::Started, MediaPlayer::ErrorCode::None);
  EXPECT_EQ(heard[0], 0);
  EXPECT_EQ(heard[10], 1);
  // A reused player keeps the settings it was made with.
  EXPECT_FALSE(eleventh->IsMuted());
  EXPECT_TRUE(eleventh->IsLooping());

  // A player that has loaded, closed or failed is free, and goes out before the longest held.
  pool.OnMediaPlayerEvent(players[6], EventType::Error, MediaPlayer::ErrorCode::LoadFailed);
  EXPECT_EQ(heard[6], 1);
  // By age alone players[1] would go out here, since players[0] was just handed out again.
  EXPECT_EQ(pool.GetMediaPlayer(nullptr, nullptr), players[6]);
  pool.ReleaseMediaPlayer(players[3]);
  // The entry outlives the release; only its callback is cleared.
  EXPECT_EQ(pool.FindMediaPlayerInfo(players[3])->cb_func, nullptr);
}

// The hand-out closes the video of the player it takes, and that close is no sign that the new holder is done with it.
TEST_F(PlayerPool, APlayerTakenFromAnOpenVideoStaysWithItsNewHolder) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  auto& pool = *MediaPlayerManager::GetInstance();
  int heardByFirst = 0;
  const Ref<MediaPlayer> player = pool.GetMediaPlayer(nullptr, {this, [&heardByFirst] { ++heardByFirst; }});
  player->OpenMedia(SharedTestClips() / "clip.mp4", false);
  ASSERT_TRUE(PlayUntil(driver, [&] { return pool.FindMediaPlayerInfo(player)->b_completeLoad; }));

  // Loading may already have called the first holder, so the count is compared with this value and
  // not with zero.
  const int heardBefore = heardByFirst;
  EXPECT_EQ(pool.GetMediaPlayer(nullptr, nullptr), player) << "loaded, so free";
  EXPECT_FALSE(player->Control().IsOpen());
  EXPECT_EQ(heardByFirst, heardBefore) << "the first holder hears nothing of the close";
  EXPECT_NE(pool.GetMediaPlayer(nullptr, nullptr), player) << "held by its second holder";
}

}  // namespace
}  // namespace Trovi
