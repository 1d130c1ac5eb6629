#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QQmlComponent>
#include <QQmlIncubationController>

#include "engine/base/callback.h"
#include "engine/scene/visual.h"

namespace engine {

// Compiles each template once, and makes blueprints of it.
class TemplateLoader {
 public:
  // `preloadMode` is synchronous where a run must repeat exactly.
  TemplateLoader(QQmlEngine& qml, QString assetFolder, QQmlComponent::CompilationMode preloadMode);
  ~TemplateLoader();

  bool Has(std::string_view path) const;
  // Starts compiling it in the preload mode, or compiles it before returning; true once that has ended.
  bool Preload(std::string_view path, bool atOnce = false);
  std::optional<Blueprint> Build(std::string_view path);
  // Builds it a slice at a time, in the frames' calls to BuildSome; one not compiled yet is compiled first, in the
  // preload mode.
  void BuildLater(std::string_view path, Callback<void(std::optional<Blueprint>&)> built);
  // A frame's slice: a few milliseconds, or where a run must repeat exactly a few whole templates.
  void BuildSome();
  // A template that is not a file.
  void Define(std::string path, std::string_view text);

 private:
  class Incubation;

  QString FileOf(std::string_view path) const;
  bool IsRepeatable() const { return _preloadMode == QQmlComponent::PreferSynchronous; }
  struct Compiling {
    std::string path;
    Callback<void(std::optional<Blueprint>&)> built;
  };

  void Incubate(const std::string& path, QQmlComponent& component, Callback<void(std::optional<Blueprint>&)> built);
  // Starts building those whose templates have compiled since, in the order asked for.
  void StartCompiled();
  // Forgets the builds that are over, and those that nobody waits for any more.
  void Sweep();
  QQmlComponent& Compile(std::string_view path, QQmlComponent::CompilationMode mode);

  QQmlEngine& _qml;
  QString _assetFolder;
  QQmlComponent::CompilationMode _preloadMode;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _compiled;
  QQmlIncubationController _incubation;
  std::vector<std::unique_ptr<Incubation>> _incubations;  // oldest first
  std::vector<Compiling> _compiling;                      // oldest first
};

}  // namespace engine
