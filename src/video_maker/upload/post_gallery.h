#pragma once

namespace Trovi {

// The preview, its two popups and the upload panel, each over a clip of the server's as if the camera had made it.
void AddVideoMakerPostToGallery();

}  // namespace Trovi
