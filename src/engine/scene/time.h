#pragma once

#include <cstdint>

// The frame clocks, in seconds since the run began. They move only between frames.
namespace engine::Time {

inline constexpr double kFrame = 1.0 / 60;
// The length of one FixedUpdate, in scaled time.
inline constexpr double kFixedStep = 0.02;

// Ambient motion, which plays on a screen where nothing else moves (a figure breathing, a turning sweep), steps this
// often rather than at every frame. Each draw of a 3D screen costs more than all else a still screen does, on a phone's
// battery and on a software renderer alike (the map's, some 130 ms of CPU here), so a still map draws its world once a
// second rather than sixty times.
inline constexpr double kAmbientStep = 1;

double Now();
// Now, down to a whole ambient step.
double AmbientNow();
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
