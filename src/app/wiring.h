#pragma once

namespace Trovi {

// The one place where the floors are connected: registers every module, and gives the lower floors what they need of
// the higher ones. Call it once in a run, after the engine has started and the phone's services are provided.
void ConnectApp();

// Opens the first scene and starts listening for the back key.
void StartApp();

}  // namespace Trovi
