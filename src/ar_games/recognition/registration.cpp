#include "ar_games/recognition/registration.h"

namespace Trovi {

void RegisterRecognition() {}

}  // namespace Trovi
