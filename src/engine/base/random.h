#pragma once

#include <cstdint>

// Chance for play, never for secrets. Each run starts from a seed of its own unless Seed is called.
namespace engine::Random {

// The same seed gives the same numbers on every machine.
void Seed(uint64_t seed);
// From `min` up to but not including `max`; `min` when they are equal.
int Range(int min, int max);
// Both ends included.
float Range(float min, float max);
// From 0 to 1.
float Value();

}  // namespace engine::Random
