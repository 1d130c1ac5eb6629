#pragma once

#include <cstdint>

// The frame clocks, in seconds since the run began. They move only between frames.
namespace engine::Time {

inline constexpr double kFrame = 1.0 / 60;
// The length of one FixedUpdate, in scaled time.
inline constexpr double kFixedStep = 0.02;

double Now();
double Delta();
double UnscaledNow();
double UnscaledDelta();
int64_t FrameCount();

// Drives Now, Delta, Seconds waits, tweens, animators and particles from the next frame on. 0 stops them.
double Scale();
void SetScale(double scale);

// For the frame loop.
void Advance(double unscaledSeconds);

}  // namespace engine::Time
