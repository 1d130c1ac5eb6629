#include "engine/scene/template_lookup.h"

#include <filesystem>

#include "engine/base/text.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"

namespace engine::Resources {
namespace {

namespace fs = std::filesystem;

// The sub-folder of `folder` whose name is `lowerName` in lower case. The listing never names "..", so the walk
// stays below the asset folder.
std::optional<std::string> FolderAnyCase(const fs::path& folder, std::string_view lowerName) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().filename().string();
    if (ToLower(name) == lowerName && entry.is_directory(error)) return name;
  }
  return std::nullopt;
}

// The template of `folder` (`relative` below the assets) whose file name, without its ending, is `lowerName`.
std::optional<std::string> TemplateAnyCase(const fs::path& folder, const fs::path& relative,
                                           std::string_view lowerName) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    const std::string name = entry.path().stem().string();
    if (ToLower(name) != lowerName) continue;
    const std::string candidate = (relative / name).generic_string();
    if (HasTemplate(candidate)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> FindTemplate(std::string_view path) {
  if (HasTemplate(path)) return std::string(path);
  const fs::path wanted(ToLower(path));
  if (path.empty() || wanted.is_absolute()) return std::nullopt;
  fs::path folder = Engine::Current().GetBackend().AssetFolder();
  fs::path relative;
  for (auto part = wanted.begin(); part != wanted.end(); ++part) {
    if (std::next(part) == wanted.end()) return TemplateAnyCase(folder, relative, part->string());
    const auto name = FolderAnyCase(folder, part->string());
    if (!name) return std::nullopt;
    folder /= *name;
    relative /= *name;
  }
  return std::nullopt;
}

}  // namespace engine::Resources
