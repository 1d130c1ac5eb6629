/*
 * Opens gallery entries one after another and reports which of them log a fault. Both modes go
 * through OpenEach, which lists the names in a short-lived engine, keeps the requested part, then
 * gives each name an engine of its own. They differ in whether the engine draws and in the
 * callback, which runs once the entry has settled and while its engine still lives.
 */
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/base/text.h"
#include "engine/qt/qt_backend.h"
#include "engine/scene/background.h"
#include "engine/scene/engine.h"
#include "engine/scene/screen.h"
#include "engine/scene/texture.h"
#include "engine/ui/module.h"
#include "engine/world/module.h"
#include "exhibit.h"
#include "options.h"
#include "stages.h"

namespace gallery {
namespace {

using namespace engine;

constexpr Vector2 kShotSize{450, 900};
constexpr double kLongestSettling = 120;

// Counts the faults logged during its own lifetime, since it joins the log's sinks when built and
// leaves them when destroyed.
struct FaultCounter : Log::Sink {
  FaultCounter() { Log::AddSink(this); }
  ~FaultCounter() override { Log::RemoveSink(this); }
  void OnLine(Log::Level level, std::string_view) override { count += level == Log::Level::Fault; }

  int count = 0;
};

// A fresh engine on a stepped clock.
class Run {
 public:
  Run(Vector2 size, bool draws)
      : _engine(std::make_unique<QtBackend>(
            WindowOptions{.title = "Trovi", .size = size, .draws = draws, .repeatable = true})) {
    RegisterUiModule();
    RegisterWorldModule();
    RegisterModules();
  }

  // Opens the entry and waits for it to settle.
  void Open(const std::string& name) {
    for (const Ref<Exhibit> exhibit = Exhibit::Open(name); exhibit->IsSettling();) {
      if (Time::UnscaledNow() > kLongestSettling) throw std::runtime_error(name + " never opened");
      Background::WaitForWork(Time::kFrame);
      _engine.Step();
      if (Time::FrameCount() % 6 == 0) static_cast<QtBackend&>(_engine.GetBackend()).PumpEvents();
    }
  }

 private:
  Engine _engine;
};

void Save(const Texture& picture, const std::string& file) {
  std::ofstream stream(file, std::ios::binary);
  // The flush comes before the test so that a failure to write buffered bytes also throws.
  if (!(stream << ToText(picture.EncodePng()) << std::flush)) throw std::runtime_error("Could not write " + file);
}

// Opens each entry that `options` picks in an engine of its own, hands it to `done`, and tells which logged a fault.
int OpenEach(const Options& options, bool draws, const std::function<void(const std::string&)>& done) {
  const Vector2 size = options.size == Vector2() ? kShotSize : options.size;
  std::vector<std::string> names;
  {
    const Run run(size, draws);
    names = EntryNames(options.only);
  }
  if (names.empty()) throw std::runtime_error("No entry's name contains \"" + options.only + "\"");
  // Goes backwards so that an erasure shifts only indexes already visited. Part 2 of 3 keeps
  // indexes 1, 4, 7. A part may end up empty, which counts as success.
  for (size_t index = names.size(); index-- > 0;) {
    if (static_cast<int>(index) % options.part.count != options.part.number - 1) {
      names.erase(names.begin() + static_cast<std::ptrdiff_t>(index));
    }
  }

  int failed = 0;
  for (const std::string& name : names) {
    // Declared outside the guarded call, so faults logged while the engine starts or shuts down
    // count too.
    FaultCounter faults;
    Guarded([&] {
      Run run(size, draws);
      run.Open(name);
      done(name);
    });
    std::printf("%s %s\n", faults.count > 0 ? "FAULT" : "ok   ", name.c_str());
    std::fflush(stdout);
    failed += faults.count > 0;
  }
  std::printf("%zu entries, %d with faults\n", names.size(), failed);
  return failed > 0;
}

}  // namespace

int SaveShots(const Options& options) {
  std::filesystem::create_directories(options.shotFolder);
  return OpenEach(options, true, [&](const std::string& name) {
    // A slash would name a subfolder that nothing here creates, so "a/b" is saved as "a-b.png".
    Save(*Screen::Capture(), options.shotFolder + "/" + Replace(name, "/", "-") + ".png");
  });
}

int CheckEntries(const Options& options) {
  return OpenEach(options, false, [](const std::string&) {});
}

}  // namespace gallery
