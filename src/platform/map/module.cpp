/*
 * Registers the map's two components with the engine and defines the smaller one, which writes the
 * configured `tile_attribution` into its object's Text on Start.
 */
#include "platform/map/module.h"

#include "engine/base/per_run.h"
#include "engine/ui/text.h"
#include "platform/configuration.h"
#include "platform/map/map_view.h"

namespace platform {

using namespace engine;

class MapAttribution : public Component {
  void Start() override { GetComponent<Text>()->SetPlainText(Use<Configuration>().Get("tile_attribution").AsString()); }
};

void RegisterMapModule() { RegisterComponents<MapView, MapAttribution>(); }

}  // namespace platform
