#pragma once

#include <optional>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/media/recorder.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"
#include "video_maker/camera/picture_filters.h"

namespace Trovi {

// The box that each side of a duet fills: half the canvas across, the whole of its height.
inline Vector2 DuetHalf(Vector2 canvas) { return {canvas.x / 2, canvas.y}; }

// The picture that the maker shows full screen and that its recorder records: the camera with its filter, the duet
// partner beside it and the challenge marks over both, composed in memory. Places are canvas units from the canvas's
// centre, y up.
class MakerPicture final : public FrameSource {
 public:
  // A picture placed on the canvas: turned about its centre, and showing the part `uv` of its texture (from the lower
  // left; a negative width or height mirrors).
  struct Layer {
    TexturePtr texture;
    Vector2 centre;
    Vector2 size;
    float zDegrees = 0;
    Rect uv{0, 0, 1, 1};
    float alpha = 1;
    // Where it may draw, as a box of canvas units around the centre; anywhere when there is none.
    std::optional<Rect> clip;
  };
  // A mark of the challenge: its texture as a square of that side, blended by its own alpha.
  struct Mark {
    TexturePtr texture;
    Vector2 centre;
    float side = 0;
    float alpha = 1;
  };

  MakerPicture(Vector2 canvasSize, int width, int height);

  // The recording's size, in pixels; the picture keeps the canvas's shape across it.
  void SetSize(int width, int height);
  Vector2 CanvasSize() const { return _canvasSize; }
  void SetCanvasSize(Vector2 size) { _canvasSize = size; }

  void SetCamera(std::optional<Layer> layer) { _camera = std::move(layer); }
  void SetPartner(std::optional<Layer> layer) { _partner = std::move(layer); }
  void SetFilter(FilterLook look) { _filter = look; }
  FilterLook Filter() const { return _filter; }
  void SetMarks(std::vector<Mark> marks) { _marks = std::move(marks); }
  const std::optional<Layer>& Camera() const { return _camera; }
  const std::optional<Layer>& Partner() const { return _partner; }

  // Draws the layers into the picture and shows it wherever it is drawn. Main thread.
  void Compose();
  // The composed picture: the same texture, refilled at every Compose.
  TexturePtr CurrentFrame() override { return _composedOnce ? _picture : nullptr; }
  const TexturePtr& Texture() const { return _picture; }

 private:
  void DrawLayer(const Layer& layer);
  void DrawMark(const Mark& mark);
  PixelBox BoxOf(const Layer& layer) const;
  // The part of the picture a layer may draw on.
  PixelBox ClipBox(const Layer& layer) const;
  float Scale() const;

  Vector2 _canvasSize;
  TexturePtr _picture;
  std::optional<Layer> _camera;
  std::optional<Layer> _partner;
  std::vector<Mark> _marks;
  FilterLook _filter = FilterLook::None;
  bool _composedOnce = false;
};

}  // namespace Trovi
