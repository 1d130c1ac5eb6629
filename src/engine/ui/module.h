#pragma once

namespace engine {

// Registers the widgets and their gallery pages, and starts handing out pointer events.
void RegisterUiModule();

}  // namespace engine
