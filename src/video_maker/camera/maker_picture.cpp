/*
 * Composes the maker's picture on the CPU, drawing through OpenCV straight into the texture's own
 * memory. The setters only store layers, filter and marks; nothing shows until the next Compose,
 * which paints from back to front. A layer goes through a single matrix, chained from source
 * pixels to texture coordinates, to the layer's own square, to canvas units, to picture pixels.
 * Marks are never turned, so they are scaled and blended by hand instead.
 */
#include "video_maker/camera/maker_picture.h"

#include <algorithm>
#include <cmath>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Trovi {
namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180;

bool HasPixels(const TexturePtr& texture) {
  return texture && !texture->Card() && !std::as_const(*texture).Pixels().empty();
}

// The matrix borrows the texture's memory without copying: writing to it changes the texture, and
// it must not outlive it. Rows come before columns.
cv::Mat MatOf(Texture& texture) { return {texture.Height(), texture.Width(), CV_8UC4, texture.Pixels().data()}; }

cv::Mat ConstMatOf(const Texture& texture) {
  // OpenCV reads through a non-const pointer but changes nothing it is given as a source.
  auto* data = const_cast<uint8_t*>(texture.Pixels().data());
  return {texture.Height(), texture.Width(), CV_8UC4, data};
}

// Where a layer's own point (s, t), 0 to 1 from its lower left, lands in canvas units.
cv::Matx33d LayerToCanvas(const MakerPicture::Layer& layer) {
  const double c = std::cos(layer.zDegrees * kDegToRad);
  const double s = std::sin(layer.zDegrees * kDegToRad);
  // Centres the square on the origin first, so that the turn goes about the layer's middle. For
  // size 200 by 100, centre (50, 0) and 90 degrees, the lower left corner goes to (-100, -50),
  // then (50, -100), and lands at (100, -100).
  const cv::Matx33d place{layer.size.x, 0, -layer.size.x / 2, 0, layer.size.y, -layer.size.y / 2, 0, 0, 1};
  const cv::Matx33d turn{c, -s, layer.centre.x, s, c, layer.centre.y, 0, 0, 1};
  return turn * place;
}

}  // namespace

MakerPicture::MakerPicture(Vector2 canvasSize, int width, int height) : _canvasSize(canvasSize) {
  SetSize(width, height);
}

void MakerPicture::SetSize(int width, int height) {
  if (_picture && _picture->Width() == width && _picture->Height() == height) return;
  _picture = Texture::Create(width, height);
  // A new texture holds nothing yet, so CurrentFrame gives null until the next Compose. At an
  // unchanged size the texture and its picture are kept.
  _composedOnce = false;
}

// Taken from the width alone, so it suits both axes only while picture and canvas have the same
// shape.
float MakerPicture::Scale() const { return _canvasSize.x > 0 ? _picture->Width() / _canvasSize.x : 1; }

// From canvas units to the picture's pixels, whose centres are whole numbers, the top row first.
static cv::Matx33d CanvasToPixels(Vector2 canvas, int width, int height) {
  const double kx = canvas.x > 0 ? width / canvas.x : 1;
  const double ky = canvas.y > 0 ? height / canvas.y : 1;
  // The half pixel puts edges between centres: a canvas 1080 wide on 540 pixels maps x = -540 to
  // -0.5 and x = 540 to 539.5. The negative ky turns y up into rows counted downwards.
  return {kx, 0, canvas.x / 2 * kx - 0.5, 0, -ky, canvas.y / 2 * ky - 0.5, 0, 0, 1};
}

// The upright box around all four corners, so a turned layer gets a box larger than itself. It can
// reach outside the picture.
PixelBox MakerPicture::BoxOf(const Layer& layer) const {
  const cv::Matx33d toPixels =
      CanvasToPixels(_canvasSize, _picture->Width(), _picture->Height()) * LayerToCanvas(layer);
  double left = 1e9, right = -1e9, top = 1e9, bottom = -1e9;
  for (const auto& [s, t] : {std::pair{0.0, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {1.0, 1.0}}) {
    const cv::Vec3d p = toPixels * cv::Vec3d(s, t, 1);
    left = std::min(left, p[0]);
    right = std::max(right, p[0]);
    top = std::min(top, p[1]);
    bottom = std::max(bottom, p[1]);
  }
  // Adding 0.5 goes from pixel centres back to edges: -0.5 and 539.5 become 0 and 540, a width of
  // 540.
  const int x = static_cast<int>(std::floor(left + 0.5));
  const int y = static_cast<int>(std::floor(top + 0.5));
  return {x, y, static_cast<int>(std::ceil(right + 0.5)) - x, static_cast<int>(std::ceil(bottom + 0.5)) - y};
}

PixelBox MakerPicture::ClipBox(const Layer& layer) const {
  if (!layer.clip) return {0, 0, _picture->Width(), _picture->Height()};
  // The clip is placed without the layer's turn, so it stays upright on the canvas.
  return BoxOf({.centre = layer.clip->Center(), .size = layer.clip->Size()});
}

void MakerPicture::DrawLayer(const Layer& layer) {
  // A zero uv side would be divided by below; a negative one is valid and mirrors.
  if (!HasPixels(layer.texture) || layer.alpha <= 0 || layer.uv.width == 0 || layer.uv.height == 0) return;
  if (layer.size.x <= 0 || layer.size.y <= 0) return;
  const engine::Texture& source = *layer.texture;
  const double w = source.Width();
  const double h = source.Height();
  const cv::Matx33d pixelToUv{1 / w, 0, 0.5 / w, 0, -1 / h, 1 - 0.5 / h, 0, 0, 1};
  const Rect& uv = layer.uv;
  // The inverse of choosing a part: s = (u - uv.x) / uv.width. With x = 1 and width = -1, u = 1
  // gives s = 0 and u = 0 gives s = 1, which is the mirrored picture.
  const cv::Matx33d uvToLayer{1 / uv.width, 0, -uv.x / uv.width, 0, 1 / uv.height, -uv.y / uv.height, 0, 0, 1};
  const cv::Matx33d all =
      CanvasToPixels(_canvasSize, _picture->Width(), _picture->Height()) * LayerToCanvas(layer) * uvToLayer * pixelToUv;
  cv::Mat whole = MatOf(*_picture);
  const PixelBox clip = ClipBox(layer);
  // Taking a submatrix outside the picture would throw, so the clip is cut to its bounds first.
  const cv::Rect box = cv::Rect(clip.x, clip.y, clip.width, clip.height) & cv::Rect(0, 0, whole.cols, whole.rows);
  if (box.empty()) return;
  cv::Mat out = whole(box);
  // Drawing into the box alone: the same mapping, moved by the box's corner.
  const cv::Matx23d affine{all(0, 0), all(0, 1), all(0, 2) - box.x, all(1, 0), all(1, 1), all(1, 2) - box.y};
  if (layer.alpha >= 1) {
    // The transparent border leaves pixels that the source doesn't reach as they were, so earlier
    // layers stay visible around this one.
    cv::warpAffine(ConstMatOf(source), out, affine, out.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
    return;
  }
  // Starting from a copy of what is there makes unreached pixels blend with themselves and so keep
  // their colour.
  cv::Mat over = out.clone();
  cv::warpAffine(ConstMatOf(source), over, affine, over.size(), cv::INTER_LINEAR, cv::BORDER_TRANSPARENT);
  cv::addWeighted(over, layer.alpha, out, 1 - layer.alpha, 0, out);
}

void MakerPicture::DrawMark(const Mark& mark) {
  const int side = static_cast<int>(std::lround(mark.side * Scale()));
  if (!HasPixels(mark.texture) || side < 2 || mark.alpha <= 0) return;
  cv::Mat sprite;
  cv::resize(ConstMatOf(*mark.texture), sprite, cv::Size(side, side), 0, 0, cv::INTER_AREA);
  const cv::Matx33d toPixels = CanvasToPixels(_canvasSize, _picture->Width(), _picture->Height());
  const cv::Vec3d at = toPixels * cv::Vec3d(mark.centre.x, mark.centre.y, 1);
  const int left = static_cast<int>(std::lround(at[0])) - side / 2;
  const int top = static_cast<int>(std::lround(at[1])) - side / 2;
  cv::Mat out = MatOf(*_picture);
  // Starts at the first sprite row inside the picture: with top at -20 that is row 20. The columns
  // are cut in the same way.
  for (int y = std::max(0, -top); y < side && top + y < out.rows; ++y) {
    const cv::Vec4b* from = sprite.ptr<cv::Vec4b>(y);
    cv::Vec4b* to = out.ptr<cv::Vec4b>(top + y);
    for (int x = std::max(0, -left); x < side && left + x < out.cols; ++x) {
      const float a = from[x][3] / 255.f * mark.alpha;
      // Only the colours are blended, so the picture's own alpha stays as it was. At a = 0.5, 100
      // over 200 gives 150.
      for (int c = 0; c < 3; ++c) {
        to[left + x][c] = static_cast<uint8_t>(to[left + x][c] * (1 - a) + from[x][c] * a);
      }
    }
  }
}

void MakerPicture::Compose() {
  // Opaque black wipes the previous frame and remains wherever no layer draws.
  MatOf(*_picture).setTo(cv::Scalar(0, 0, 0, 255));
  if (_camera) {
    DrawLayer(*_camera);
    // Runs before the partner and the marks are drawn, so the look colours neither of them.
    ApplyFilterLook(_filter, _picture->Pixels(), _picture->Width(), _picture->Height(), BoxOf(*_camera));
  }
  if (_partner) DrawLayer(*_partner);
  for (const Mark& mark : _marks) DrawMark(mark);
  _composedOnce = true;
  _picture->Apply();
}

}  // namespace Trovi
