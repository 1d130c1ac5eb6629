#pragma once

#include <string>

#include "support/test_clips.h"

namespace Trovi {

// A portrait clip with sound and a file of noise.
struct FeedTestClips : platform::TestClips {
  FeedTestClips() {
    Make("clip.mp4",
         "-f lavfi -i testsrc2=size=180x320:rate=30:duration=3 -f lavfi -i sine=frequency=440:duration=3 "
         "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
    Write("broken.mp4", std::string(4096, '\x5a'));
  }
};

// Made once for the whole test program.
inline const platform::TestClips& SharedTestClips() {
  static const FeedTestClips clips;
  return clips;
}

}  // namespace Trovi
