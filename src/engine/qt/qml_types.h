#pragma once

namespace engine {

// Fills the QML module `engine`. Once a process.
void RegisterQmlTypes();

}  // namespace engine
