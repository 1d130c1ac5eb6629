#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/media/recorder.h"

namespace platform {

// The phone's microphone: Use<Microphone>(). While it captures, the last seconds of its sound are kept, and a
// recording reads them by position (engine::AudioInput).
class Microphone : public engine::SoundSource {
 public:
  // The devices it can capture from; empty when the phone lists none.
  virtual std::vector<std::string> Devices() const = 0;
  // Starts capturing from the default device at that rate, one channel; false, and logged, when it cannot.
  virtual bool Start(int rate) = 0;
  virtual void End() = 0;
  virtual bool IsRecording() const = 0;
};

// The voice of a phone with no microphone of its own: a hummed tune of syllables, made by the unscaled clock, so that
// a recording made on it has sound where a player's voice would be.
std::shared_ptr<Microphone> MakeSynthesisedMicrophone();

}  // namespace platform
