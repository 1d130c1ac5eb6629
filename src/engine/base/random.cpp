#include "engine/base/random.h"

#include <random>

#include "engine/base/per_run.h"

namespace engine::Random {
namespace {

struct Source {
  std::mt19937_64 bits{std::random_device()()};
};

// In [0, 1). The standard distributions are not used, as their results differ between libraries.
double Unit() { return static_cast<double>(PerRun<Source>().bits() >> 11) * 0x1p-53; }

}  // namespace

void Seed(uint64_t seed) { PerRun<Source>().bits.seed(seed); }

int Range(int min, int max) {
  return static_cast<int>(min + static_cast<int64_t>(Unit() * (static_cast<double>(max) - min)));
}

float Range(float min, float max) { return static_cast<float>(min + Unit() * (static_cast<double>(max) - min)); }
float Value() { return Range(0.f, 1.f); }

}  // namespace engine::Random
