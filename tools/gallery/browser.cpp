#include "engine/qt/app.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/recycling_list.h"
#include "exhibit.h"
#include "options.h"
#include "stages.h"

namespace gallery {
namespace {

using namespace engine;

constexpr const char* kRowTemplate = "gallery/index/Row";
// Ends a run, where closing the window ends the program.
constexpr int kGoOn = 100;

// What passes from one run of the engine to the next.
struct Visit {
  std::string entry;  // empty for the index
  double indexPosition = 0;
  Vector2 windowSize;

  void GoTo(std::string next) {
    entry = std::move(next);
    windowSize = Screen::Size();
    App::Quit(kGoOn);
  }
};

// The list of entries.
class Index : public Tracked, public ListSource {
 public:
  Index(Visit& visit, std::vector<std::string> names) : _visit(visit), _names(std::move(names)) {
    const Ref<SceneObject> page = SceneObject::Instantiate("gallery/index/Index");
    page->Set("count", _names.size());
    _list = page->Child<RecyclingList>("Entries");
    _list->SetSource(this);
    _list->SetScrollPosition(visit.indexPosition);
  }

 private:
  int GetNumberOfCells(RecyclingList&) override { return static_cast<int>(_names.size()); }
  float GetCellViewSize(RecyclingList&, int) override { return RecyclingList::TemplateSize(kRowTemplate).y; }

  Ref<Component> GetCellView(RecyclingList& list, int index) override {
    const Ref<Button> row = list.TakeCell<Button>(kRowTemplate);
    row->Object()->Set("entry", _names[index]);
    row->OnClick.Clear();
    row->OnClick.Add(this, [this, index] {
      _visit.indexPosition = _list->ScrollPosition();
      _visit.GoTo(_names[index]);
    });
    return row;
  }

  Visit& _visit;
  std::vector<std::string> _names;
  Ref<RecyclingList> _list;
};

// An open entry, and the ways back from it.
class Viewer : public Tracked {
 public:
  explicit Viewer(Visit& visit) : _visit(visit) {
    const Ref<SceneObject> overlay = SceneObject::Instantiate("gallery/index/WayBack");
    overlay->KeepAcrossScenes();
    overlay->Child<Button>("Index_Btn")->OnClick.Add(this, &Viewer::Leave);
    Engine::Current().OnInput.Add(this, [this] {
      if (!HasPanelToClose() && Input::TakeKeyPress(Key::Back)) Leave();
    });
    Exhibit::Open(visit.entry)->OnOpened.Add(this, &Viewer::AdoptBackButton);
  }

 private:
  // The kit's sample pages have no code behind them.
  void AdoptBackButton() {
    const Ref<Button> back = SceneObject::Root().Find<Button>("Back_Btn");
    if (back && !back->OnClick.HasListeners()) back->OnClick.Add(this, &Viewer::Leave);
  }

  void Leave() { _visit.GoTo({}); }

  Visit& _visit;
};

}  // namespace

// Each page has an engine run of its own, so that no entry finds what another left behind.
int Browse(const Options& options) {
  Visit visit{.windowSize = options.size};
  for (;;) {
    App app({.title = "Trovi 갤러리", .size = visit.windowSize});
    RegisterModules();
    std::unique_ptr<Tracked> page;
    if (visit.entry.empty()) {
      page = std::make_unique<Index>(visit, EntryNames(options.only));
    } else {
      page = std::make_unique<Viewer>(visit);
    }
    if (const int exitCode = app.Run(); exitCode != kGoOn) return exitCode;
  }
}

}  // namespace gallery
