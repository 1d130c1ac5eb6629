/*
 * Queues scene loads and carries them out one at a time. Load only appends to the per-run state;
 * AdvanceLoads polls the backend for the front entry until its template is compiled, then swaps
 * the scenes and announces the new one. Entries behind the front wait, also while it is held back.
 */
#include "engine/scene/scenes.h"

#include <deque>

#include "engine/base/per_run.h"
#include "engine/scene/engine.h"
#include "engine/scene/lifecycle.h"
#include "engine/scene/templates.h"

namespace engine {
namespace {

constexpr float kLoaded = 0.9f;

struct SceneState {
  std::string current;
  std::deque<std::shared_ptr<SceneLoad>> loads;
  int arrivals = 0;
  Event<void(const std::string&)> loaded;
};

std::string PathOf(const std::string& scene) { return "scenes/" + scene; }

}  // namespace

bool Scenes::Exists(const std::string& name) { return Engine::Current().GetBackend().HasTemplate(PathOf(name)); }

std::shared_ptr<SceneLoad> Scenes::Load(std::string name, Activation activation) {
  auto load = std::make_shared<SceneLoad>();
  load->_name = std::move(name);
  load->_mayActivate = activation == Activation::WhenLoaded;
  PerRun<SceneState>().loads.push_back(load);
  return load;
}

void Scenes::Prepare(const std::string& name) {
  if (Exists(name)) Engine::Current().GetBackend().Preload(PathOf(name), Backend::Compiling::Aside);
}

const std::string& Scenes::CurrentName() { return PerRun<SceneState>().current; }
bool Scenes::IsLoading() { return !PerRun<SceneState>().loads.empty(); }
int Scenes::Arrivals() { return PerRun<SceneState>().arrivals; }
Event<void(const std::string&)>& Scenes::OnLoaded() { return PerRun<SceneState>().loaded; }

void Scenes::AdvanceLoads() {
  SceneState& state = PerRun<SceneState>();
  if (state.loads.empty()) return;
  const std::shared_ptr<SceneLoad> load = state.loads.front();
  // Until the run's first scene is there, the window has nothing to draw: it compiles at once.
  const auto compiling = state.current.empty() ? Backend::Compiling::AtOnce : Backend::Compiling::Aside;
  if (!Engine::Current().GetBackend().Preload(PathOf(load->_name), compiling)) {
    // Each pass covers a tenth of the way left to 0.8, so 0 becomes 0.08 and then 0.152, and stays
    // below the 0.9 that means compiled.
    load->_progress = Lerp(load->_progress, kLoaded - 0.1f, 0.1f);  // compiling reports no progress of its own
    return;
  }
  load->_progress = kLoaded;
  // The queue and the local pointer are two holders, so a third is a caller that kept the load.
  // Without one nobody could call AllowActivation any more, and the scene comes in rather than
  // block the queue.
  if (!load->_mayActivate && load.use_count() > 2) return;  // held back by someone who can still allow it

  state.loads.pop_front();
  Lifecycle::Current().ClearScene(false);
  Engine::Current().GetBackend().SceneCleared();
  // Name and count change before the new objects wake, so that code run by their waking already
  // reads the new scene.
  state.current = load->_name;
  ++state.arrivals;
  Templates::InstantiateScene(PathOf(load->_name));
  load->_progress = 1;
  state.loaded(load->_name);
}

}  // namespace engine
