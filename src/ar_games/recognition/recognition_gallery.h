#pragma once

namespace Trovi {

void AddRecognitionGallery();

}  // namespace Trovi
