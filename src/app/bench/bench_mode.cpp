/*
 * Reads a scenario name from the environment and, unless it is unset or empty, starts that
 * scenario on an object kept across scene changes.
 */
#include "app/bench/bench_mode.h"

#include <cstdlib>

#include "app/bench/bench_scenario.h"
#include "engine/scene/scene_object.h"
#include "platform/prelude.h"

namespace Trovi {

void StartBenchScenarioIfAsked() {
  const char* name = std::getenv("TROVI_BENCH");
  if (!name || !*name) return;
  const Ref<SceneObject> player = SceneObject::Create("BenchScenario");
  player->KeepAcrossScenes();
  player->AddComponent<BenchScenario>()->Play(name);
}

}  // namespace Trovi
