#include "pictures/pictures.h"

#include <algorithm>
#include <cstdio>

#include "base/cipher.h"
#include "base/files.h"
#include "base/json.h"
#include "base/text.h"
#include "pictures/easel.h"

namespace sandbox {
namespace {

// The shapes of a motif, scaled to a width of 200. A name with a slash is one of the app's own pictures.
std::string MotifShapes(const Settings& settings, const std::string& name) {
  const bool is_asset = name.find('/') != std::string::npos;
  const std::optional<std::string> svg = ReadFile(
      (is_asset ? settings.assets_folder + "/" : settings.content_folder + "/pictures/motifs/") + name + ".svg");
  if (!svg) throw std::runtime_error("there is no motif " + name);
  constexpr std::string_view kWidth = " width=\"";
  const double width = std::stod(svg->substr(svg->find(kWidth) + kWidth.size()));
  const size_t start = svg->find('>', svg->find("<svg")) + 1;
  return "<g transform=\"scale(" + Decimal(200 / width) + ")\">" + svg->substr(start, svg->rfind("</svg>") - start) +
         "</g>";
}

// Two motifs in one picture may define gradients of the same name.
std::string PrefixIds(const std::string& shapes, const std::string& prefix) {
  return ReplaceAll(ReplaceAll(shapes, " id=\"", " id=\"" + prefix), "url(#", "url(#" + prefix);
}

// "{{key}}" takes the entry's text, and "<!--key-->" the motif that it names.
std::string FillLayout(const Settings& settings, std::string layout, const Json& entry) {
  for (const auto& [key, value] : entry.items()) {
    const std::string slot = "<!--" + key + "-->";
    if (layout.find(slot) != std::string::npos) {
      layout = ReplaceAll(layout, slot, PrefixIds(MotifShapes(settings, value), key));
    }
    layout = ReplaceAll(layout, "{{" + key + "}}", EscapeXml(value));
  }
  return layout;
}

// The PNG kept in `file` after `key`, or else the SVG drawn now and kept there.
Response Drawn(const std::string& file, const std::string& key, const std::string& svg) {
  std::optional<std::string> kept = ReadFile(file);
  if (kept && kept->starts_with(key)) return {200, "image/png", kept->substr(key.size())};
  std::string png = DrawPng(svg);
  try {
    WriteFile(file, key + png);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "a picture was not cached: %s\n", error.what());
  }
  return {200, "image/png", std::move(png)};
}

}  // namespace

Response Picture(const Settings& settings, const std::string& path) {
  constexpr std::string_view kEnding = ".png";
  const size_t slash = path.find('/');
  if (slash == std::string::npos || !path.ends_with(kEnding)) return NotFound();
  const std::string folder = settings.content_folder + "/pictures/";
  const std::string kind = path.substr(0, slash);
  const std::string name = path.substr(slash + 1, path.size() - slash - 1 - kEnding.size());

  const Json entries = Json::parse(ReadFile(folder + kind + ".json").value_or("{}"));
  const std::optional<std::string> layout = ReadFile(folder + kind + ".svg");
  if (!layout || !entries.contains(name)) return NotFound();
  return DrawnPicture(settings, FillLayout(settings, *layout, entries[name]));
}

Response DrawnPicture(const Settings& settings, const std::string& svg) {
  return Drawn(settings.cache_folder + "/" + Sha256Hex(svg) + ".png", "", svg);
}

Response DrawnTile(const Settings& settings, const std::string& svg) {
  const std::string digest = Sha256Hex(svg);
  const size_t slot = std::stoull(digest.substr(0, 12), nullptr, 16) % std::max<size_t>(settings.drawn_tiles_kept, 1);
  return Drawn(settings.cache_folder + "/tiles/" + std::to_string(slot) + ".tile", digest, svg);
}

}  // namespace sandbox
