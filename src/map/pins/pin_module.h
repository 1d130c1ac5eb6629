#pragma once

namespace Trovi {

// The pins' components and gallery entries; the map's module calls it. A scene with a map also needs
// `Group { objectName: "MapPins"; script: "MapPinPullManager MapObjectClickManager" }`.
void RegisterMapPins();

}  // namespace Trovi
