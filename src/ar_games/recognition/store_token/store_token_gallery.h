#pragma once

namespace Trovi {

void AddStoreTokenGallery();

}  // namespace Trovi
