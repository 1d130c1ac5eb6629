#pragma once

#include <memory>

#include "engine/scene/mixer.h"

namespace engine {

// The machine's default sound output. It looks for one at the first sound, and stays silent when there is none.
std::shared_ptr<Speaker> MakeQtSpeaker();

}  // namespace engine
