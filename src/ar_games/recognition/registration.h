#pragma once

namespace Trovi {

// The store token popup and the object-recognition game.
void RegisterRecognition();

}  // namespace Trovi
