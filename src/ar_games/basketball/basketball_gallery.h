#pragma once

namespace Trovi {

void AddBasketballGallery();

}  // namespace Trovi
