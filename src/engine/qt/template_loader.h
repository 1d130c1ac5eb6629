#pragma once

#include <map>
#include <optional>

#include <QQmlComponent>

#include "engine/scene/visual.h"

namespace engine {

// Compiles each template once, and makes blueprints of it.
class TemplateLoader {
 public:
  // `preloadMode` is synchronous where a run must repeat exactly.
  TemplateLoader(QQmlEngine& qml, QString assetFolder, QQmlComponent::CompilationMode preloadMode);

  bool Has(std::string_view path) const;
  bool Preload(std::string_view path);
  std::optional<Blueprint> Build(std::string_view path);
  // A template that is not a file.
  void Define(std::string path, std::string_view text);

 private:
  QString FileOf(std::string_view path) const;
  QQmlComponent& Compile(std::string_view path, QQmlComponent::CompilationMode mode);

  QQmlEngine& _qml;
  QString _assetFolder;
  QQmlComponent::CompilationMode _preloadMode;
  std::map<std::string, std::unique_ptr<QQmlComponent>, std::less<>> _compiled;
};

}  // namespace engine
