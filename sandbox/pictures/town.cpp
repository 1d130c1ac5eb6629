#include "pictures/town.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "pictures/pictures.h"

namespace sandbox {
namespace {

constexpr int kTilePixels = 256;
// The app's map zooms from 7 to 20; no other tiles are drawn.
constexpr int kShallowestZoom = 7;
constexpr int kDeepestZoom = 20;
// A block is about 110 m wide: this many pixels at this zoom.
constexpr double kBlockPixels = 112;
constexpr int kBlockZoom = 17;

// In blocks from the map's north-west corner, before the streets are bent.
struct Spot {
  double x, y;
};

// Paints one tile. The town is a grid of blocks, gently bent; every fourth street is an avenue. Far away, four by four
// blocks are painted as one, so that a tile never holds more than a few hundred shapes.
class TilePainter {
 public:
  TilePainter(int zoom, int64_t x, int64_t y)
      : _pixelsPerBlock(std::ldexp(kBlockPixels, zoom - kBlockZoom)), _left(x * kTilePixels), _top(y * kTilePixels) {
    while (_step * _pixelsPerBlock < 24) _step *= 4;
  }

  std::string Paint() {
    _svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">)"
           R"(<rect width="256" height="256" fill="#EEF0E8"/><g stroke-linejoin="round" stroke-linecap="round">)";
    ForEachBlock([&](int64_t i, int64_t j) { Block(i, j); });
    ForEachBlock([&](int64_t i, int64_t j) { Streets(i, j, false, "#D9DCD6", 0.11); });
    ForEachBlock([&](int64_t i, int64_t j) { Streets(i, j, true, "#EBCB84", 0.19); });
    ForEachBlock([&](int64_t i, int64_t j) { Streets(i, j, false, "#FFFFFF", 0.085); });
    ForEachBlock([&](int64_t i, int64_t j) { Streets(i, j, true, "#FFF0C2", 0.16); });
    return _svg + "</g></svg>";
  }

 private:
  // The same number below `range` for the same block and question, on every tile.
  static int Pick(int64_t i, int64_t j, int question, int range) {
    uint64_t bits = i * 0x9E3779B97F4A7C15u ^ j * 0xC2B2AE3D27D4EB4Fu ^ question * 0x165667B19E3779F9u;
    for (int round = 0; round < 2; ++round) bits = (bits ^ bits >> 31) * 0xD6E8FEB86659FD93u;
    return static_cast<int>((bits >> 33) % range);
  }

  bool IsRiver(int64_t j) const { return j / _step % 28 == 9; }

  template <class Visit>
  void ForEachBlock(Visit visit) const {
    const auto first = [&](int64_t pixel) {
      return (static_cast<int64_t>(pixel / _pixelsPerBlock / _step) - 2) * _step;
    };
    const int64_t span = (static_cast<int64_t>(kTilePixels / _pixelsPerBlock / _step) + 5) * _step;
    for (int64_t j = first(_top); j < first(_top) + span; j += _step) {
      for (int64_t i = first(_left); i < first(_left) + span; i += _step) visit(i, j);
    }
  }

  // Only the corners of blocks are bent, so what stands in a block stays in line with its streets.
  std::string Pixel(int64_t i, int64_t j, Spot within) const {
    Spot place{0, 0};
    for (const int corner : {0, 1, 2, 3}) {
      const double x = i + corner % 2 * _step, y = j + corner / 2 * _step;
      const double weight = (corner % 2 ? within.x : 1 - within.x) * (corner / 2 ? within.y : 1 - within.y);
      place.x += weight * (x + 0.5 * std::sin(y * 0.41) + 0.2 * std::sin(x * 1.3 + y * 0.2));
      place.y += weight * (y + 0.5 * std::sin(x * 0.33 + 1) + 0.2 * std::sin(y * 1.7 - x * 0.15));
    }
    return Number(place.x * _pixelsPerBlock - _left) + "," + Number(place.y * _pixelsPerBlock - _top) + " ";
  }

  static std::string Number(double value) { return std::to_string(std::lround(value * 10)) + "e-1"; }

  // `pen` is in blocks: a wide pen of the fill's own colour rounds the corners.
  void Shape(int64_t i, int64_t j, std::initializer_list<Spot> spots, const std::string& colour, double pen) {
    _svg += "<polygon points=\"";
    for (const Spot spot : spots) _svg += Pixel(i, j, spot);
    _svg += "\" fill=\"" + colour + "\" stroke=\"" + colour + "\" stroke-width=\"" +
            Number(pen * _step * _pixelsPerBlock) + "\"/>";
  }

  void Plot(int64_t i, int64_t j, Spot from, Spot to, const std::string& colour, double pen = 0.02) {
    Shape(i, j, {from, {to.x, from.y}, to, {from.x, to.y}}, colour, pen);
  }

  void Block(int64_t i, int64_t j) {
    if (IsRiver(j)) return Plot(i, j, {0, 0}, {1, 1}, "#A9D8F5");
    if (Pick(i, j, 0, 7) == 0) return Park(i, j);
    if (_step == 1 && _pixelsPerBlock > 40) Buildings(i, j);
  }

  void Park(int64_t i, int64_t j) {
    Plot(i, j, {0, 0}, {1, 1}, "#C8E9B8");
    for (int tree = 0; tree < 14; ++tree) {
      const Spot at{0.16 + Pick(i, j, 10 + tree, 68) / 100.0, 0.16 + Pick(i, j, 30 + tree, 68) / 100.0};
      Plot(i, j, at, {at.x + 0.004, at.y + 0.004}, tree % 2 ? "#A5D896" : "#8FCD88", 0.085);
    }
    if (Pick(i, j, 1, 3) == 0) Shape(i, j, {{0.42, 0.44}, {0.6, 0.46}, {0.5, 0.58}}, "#A9D8F5", 0.24);
  }

  void Buildings(int64_t i, int64_t j) {
    static const char* const kRoofs[] = {"#E1E0DA", "#E1E0DA", "#DCDFE6", "#E8DFD5", "#DEDBF0"};
    const int columns = 2 + Pick(i, j, 2, 2), rows = 2 + Pick(i, j, 3, 2);
    const Spot lot{0.8 / columns, 0.8 / rows};
    for (int n = 0; n < columns * rows; ++n) {
      if (Pick(i, j, 50 + n, 8) == 0) continue;
      const Spot from{0.13 + n % columns * lot.x, 0.13 + n / columns * lot.y};
      const Spot to{from.x + lot.x - 0.06 - Pick(i, j, 60 + n, 6) / 100.0,
                    from.y + lot.y - 0.06 - Pick(i, j, 70 + n, 6) / 100.0};
      Plot(i, j, {from.x + 0.008, from.y + 0.014}, {to.x + 0.008, to.y + 0.014}, "#CDCEC8");
      Plot(i, j, from, to, kRoofs[Pick(i, j, 80 + n, std::size(kRoofs))]);
    }
  }

  // Along the block's north and west sides. Only avenues bridge the river.
  void Streets(int64_t i, int64_t j, bool avenues, const char* colour, double width) {
    if ((j / _step % 4 == 0) == avenues) Shape(i, j, {{0, 0}, {1, 0}}, colour, width);
    if ((i / _step % 4 == 0) == avenues && (avenues || !IsRiver(j))) Shape(i, j, {{0, 0}, {0, 1}}, colour, width);
  }

  double _pixelsPerBlock;
  int64_t _left, _top;
  int64_t _step = 1;  // how many blocks are painted as one, each way
  std::string _svg;
};

}  // namespace

Response TownTile(const Settings& settings, const std::string& path) {
  int zoom = 0, x = 0, y = 0, length = 0;
  std::sscanf(path.c_str(), "%2d/%8d/%8d.png%n", &zoom, &x, &y, &length);
  if (length == 0 || static_cast<size_t>(length) != path.size() || zoom < kShallowestZoom || zoom > kDeepestZoom) {
    return NotFound();
  }
  if (x < 0 || y < 0 || x >= 1 << zoom || y >= 1 << zoom) return NotFound();
  return DrawnTile(settings, TilePainter(zoom, x, y).Paint());
}

}  // namespace sandbox
