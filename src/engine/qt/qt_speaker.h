#pragma once

#include <memory>

#include "engine/scene/mixer.h"

namespace engine {

// The machine's default sound output. It looks for one at the first sound, and stays silent when there is none.
std::shared_ptr<Speaker> MakeQtSpeaker();

// Whether the machine may have a sound output (or, with `capture`, input) at all. Asked before Qt is, whose media
// backend may crash on a machine with no sound at all.
bool MayHaveSound(bool capture = false);

}  // namespace engine
