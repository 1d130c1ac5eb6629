#pragma once

#include <string>

#include "support/test_clips.h"

namespace Trovi {

// A portrait clip with sound, a red second and a blue one with a key frame only at the start, and a file of noise.
struct FeedTestClips : platform::TestClips {
  FeedTestClips() {
    Make("clip.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Make("red_then_blue.mp4",
         "-f lavfi -i color=c=red:size=64x64:rate=10:duration=1 -f lavfi -i color=c=blue:size=64x64:rate=10:duration=1 "
         "-filter_complex concat=n=2:v=1 -c:v libx264 -g 100 -x264-params scenecut=0 -pix_fmt yuv420p");
    Write("broken.mp4", std::string(4096, '\x5a'));
  }
};

// Made once for the whole test program.
inline const platform::TestClips& SharedTestClips() {
  static const FeedTestClips clips;
  return clips;
}

}  // namespace Trovi
