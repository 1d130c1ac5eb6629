#pragma once

namespace Trovi {

// Registers the picture components and their gallery page.
void RegisterImagesModule();

}  // namespace Trovi
