#pragma once

namespace Trovi {

// The camera picture with a filter and with the challenge badges, and the duet, as the record panel shows them.
void AddCameraGallery();

}  // namespace Trovi
