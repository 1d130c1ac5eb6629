#pragma once

#include <string>

namespace Trovi {

// What zbarimg reads as a CODE_128 barcode in a picture of the screen as it is now; empty when it finds none. With
// KEEP_SCREEN set, the picture is copied there too.
std::string BarcodeOnScreen();

}  // namespace Trovi
