#include <map>
#include <set>
#include <typeinfo>

#include "app/bench/bench_scenario.h"
#include "app/marks.h"
#include "core/popup/ui_popup_manager.h"
#include "core/scene/scene_controller.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"
#include "engine/qt/frame_costs.h"
#include "engine/scene/background.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"

namespace Trovi {
namespace {

// Frames the opening is counted over: the one that opens it, and the next, which starts and lays it out.
constexpr int kOpeningFrames = 2;
// An entry's scene and background work are done well within this.
constexpr double kSettleLimit = 60;

std::set<const SceneObject*> TopLevelObjects() {
  std::set<const SceneObject*> objects;
  for (const Ref<SceneObject>& object : SceneObject::Root().Children()) objects.insert(object.Get());
  return objects;
}

std::string TopPopupName() {
  const auto popups = UIPopupManager::Instance();
  const Ref<UIPopupBase> top = popups ? popups->GetLastPopUp() : nullptr;
  return top && top->Object()->ActiveInHierarchy() ? ShortTypeName(typeid(*top)) : std::string();
}

// What a gallery entry put up besides popups goes again.
void RemoveAddedObjects(const std::set<const SceneObject*>& before, const SceneObject& keep) {
  for (const Ref<SceneObject>& object : SceneObject::Root().Children()) {
    if (!before.contains(object.Get()) && object.Get() != &keep) object->Destroy();
  }
}

// No scene is on its way in and no background work is open.
bool Settled() { return !Scenes::IsLoading() && Background::IsIdle(); }

}  // namespace

// The gallery holds a sample of every screen. Each is opened from the home page in turn; where that brings up a
// popup not opened before, in the scene that was there, the frames of its opening are its cost. Whatever an entry left
// goes, and is torn down, before the next; an entry that brought a scene in, even the same one again, leaves that scene
// to the way home.
Routine BenchScenario::OpenPopups() {
  std::map<std::string, double> firstOpenings;
  std::set<std::string> opened;
  if (const std::string shown = TopPopupName(); !shown.empty()) opened.insert(shown);
  for (const GalleryEntry& entry : GalleryEntries()) {
    const std::set<const SceneObject*> before = TopLevelObjects();
    const int arrivals = Scenes::Arrivals();
    PrintMark("entry " + entry.name);
    FrameCosts::Current().Begin();
    Guarded([&] { entry.open(); });
    for (int frame = 0; frame < kOpeningFrames; ++frame) co_await NextFrame();
    std::vector<double> costs = FrameCosts::Current().End();
    const std::string popup = TopPopupName();
    // A popup that a scene brings up as it comes in is not timed there: those frames hold the scene's loading.
    const bool sceneAsked = Scenes::IsLoading() || Scenes::Arrivals() != arrivals;
    const double givenUp = WallSeconds() + kSettleLimit;
    if (!popup.empty() && !sceneAsked && opened.insert(popup).second) {
      double total = 0;
      for (const double cost : costs) total += cost;
      firstOpenings[popup] = total;
      PrintMark("popup " + popup + " ms=" + std::to_string(total * 1000) + " entry=" + entry.name);
    }
    co_await Until([&] { return Settled() || WallSeconds() > givenUp; });
    if (!Settled()) {
      PrintMark("bench-error the gallery entry " + entry.name + " left work going for " + std::to_string(kSettleLimit) +
                " s");
      co_return;
    }
    if (Scenes::Arrivals() == arrivals) RemoveAddedObjects(before, *Object());
    co_await BackHome();
    // What the entry left, its popups included, is torn down at the end of a frame: not in the next entry's opening.
    co_await NextFrame();
  }
  std::string slowest;
  for (const auto& [name, seconds] : firstOpenings) {
    if (slowest.empty() || seconds > firstOpenings[slowest]) slowest = name;
  }
  PrintMark("popups count=" + std::to_string(firstOpenings.size()) + " slowest=" + slowest +
            " ms=" + std::to_string(slowest.empty() ? 0 : firstOpenings[slowest] * 1000));
}

}  // namespace Trovi
