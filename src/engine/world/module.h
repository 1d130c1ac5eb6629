#pragma once

namespace engine {

// Lets templates use the components of this folder, and puts them into the frame loop.
void RegisterWorldModule();

}  // namespace engine
