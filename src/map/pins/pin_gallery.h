#pragma once

namespace Trovi {

// The gallery's map with a pin of every kind on it.
void RegisterPinGallery();

}  // namespace Trovi
