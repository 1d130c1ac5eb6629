// A monster's timeline of clip moments. One that reads must write a file that reads back to the same text, and
// playing each clip through must be safe.

#include <cstdlib>

#include "ar_hunt/timeline/ani_event_data_component.h"

using namespace Trovi;

namespace {

constexpr const char* kClips[] = {"Idle", "Attack", "Damage", "Die", "Skill"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AniEventDataComponent timeline;
  if (!timeline.Parse(std::string_view(reinterpret_cast<const char*>(data), size))) return 0;
  for (const char* clip : kClips) {
    timeline.Play(clip);
    for (float at = 0; at <= 2; at += 0.25f) timeline.AnimatorUpdate(at);
  }
  const std::string written = timeline.Write();
  AniEventDataComponent again;
  if (!again.Parse(written) || again.Write() != written) std::abort();
  return 0;
}
