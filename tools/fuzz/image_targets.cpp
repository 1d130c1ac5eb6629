// The image-target data set, as the recognition scene loads it from the copy on the phone. A set that loads must be
// safe to match in a camera frame (the croissant's own picture, so that its features are found there) and must save
// a file that loads back to the same bytes.
//
// The file ends in a check over the rest, which a mutated file fails at once. An input whose first byte is odd is a
// file without its check, which is added here, so that the reader behind the check is reached too; an even byte takes
// the rest as it stands.

#include "engine/vision/image_targets.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

using namespace engine;

namespace {

// FNV-1a, the check the data set file ends in.
uint32_t Check(ByteView bytes) {
  uint32_t hash = 2166136261u;
  for (const uint8_t byte : bytes) hash = (hash ^ byte) * 16777619u;
  return hash;
}

Bytes FileOf(const uint8_t* data, size_t size) {
  Bytes file(data + 1, data + size);
  if ((data[0] & 1) == 0) return file;
  const uint32_t check = Check(file);
  const auto* bytes = reinterpret_cast<const uint8_t*>(&check);
  file.insert(file.end(), bytes, bytes + sizeof check);
  return file;
}

const Texture& Frame() {
  static const TexturePtr frame = [] {
    std::ifstream in(TROVI_FUZZ_FRAME, std::ios::binary);
    const Bytes file{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    TexturePtr decoded = Texture::Decode(file);
    if (!decoded) std::abort();
    return decoded;
  }();
  return *frame;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::optional<ImageTargetSet> set = ImageTargetSet::Load(FileOf(data, size));
  if (!set) return 0;
  if (const auto found = set->Match(Frame())) {
    TargetPose(*found, 1, 0.2f, {static_cast<float>(Frame().Width()), static_cast<float>(Frame().Height())}, 60);
  }
  const Bytes saved = set->Save();
  const std::optional<ImageTargetSet> again = ImageTargetSet::Load(saved);
  if (!again || again->Save() != saved || again->Names() != set->Names()) std::abort();
  return 0;
}
