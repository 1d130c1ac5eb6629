/*
 * Gives a filter look to one rectangle of an RGBA picture held in the caller's buffer.
 * ApplyFilterLook checks the sizes, cuts the box to the picture, changes a copy of that part and
 * writes it back. The colour looks run through a 4x5 matrix that Rows builds; the vintage look
 * then adds a darkening mask, and the sharp one works from a blurred copy instead.
 */
#include "video_maker/camera/picture_filters.h"

#include <algorithm>

#include <opencv2/core.hpp>
#include <opencv2/imgproc.hpp>

namespace Trovi {
namespace {

using ColourMatrix = cv::Matx<float, 4, 5>;

// Rows give red, green, blue and alpha from (red, green, blue, alpha, 1), alpha kept.
ColourMatrix Rows(cv::Matx33f rgb, cv::Vec3f offset = {}) {
  ColourMatrix m = ColourMatrix::zeros();
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) m(r, c) = rgb(r, c);
    m(r, 4) = offset[r];
  }
  // Without this the alpha row would be all zeros and the picture would come out fully
  // transparent.
  m(3, 3) = 1;
  return m;
}

const cv::Matx33f kMono{0.299f, 0.587f, 0.114f, 0.299f, 0.587f, 0.114f, 0.299f, 0.587f, 0.114f};
const cv::Matx33f kSepia{0.393f, 0.769f, 0.189f, 0.349f, 0.686f, 0.168f, 0.272f, 0.534f, 0.131f};

// Each row adds up to 1, so greys keep their value. An amount of 1.6 turns red 100, 0, 0 into
// about 142, 0, 0, the negative green and blue being cut to 0.
cv::Matx33f Saturation(float amount) { return kMono * (1 - amount) + cv::Matx33f::eye() * amount; }

void Transform(cv::Mat& box, const ColourMatrix& m) { cv::transform(box, box, m); }

// Darkens towards the corners: the old lens of the vintage look.
void Vignette(cv::Mat& box) {
  cv::Mat mask(box.size(), CV_32FC1);
  const float cx = box.cols / 2.f;
  const float cy = box.rows / 2.f;
  // The squared distance from centre to corner, so d runs from 0 to 1. The factor is 1 in the
  // centre, about 0.97 halfway to a corner and 0.45 at the corner.
  const float reach = cx * cx + cy * cy;
  for (int y = 0; y < box.rows; ++y) {
    float* row = mask.ptr<float>(y);
    for (int x = 0; x < box.cols; ++x) {
      const float d = ((x - cx) * (x - cx) + (y - cy) * (y - cy)) / reach;
      row[x] = 1.f - 0.55f * d * d;
    }
  }
  cv::Mat planes[4];
  cv::split(box, planes);
  // The planes are bytes and the mask is float, so the output depth has to be named. The fourth
  // plane, alpha, is left out.
  for (int c = 0; c < 3; ++c) cv::multiply(planes[c], mask, planes[c], 1, CV_8U);
  cv::merge(planes, 4, box);
}

void Sharpen(cv::Mat& box) {
  cv::Mat blurred;
  cv::GaussianBlur(box, blurred, cv::Size(0, 0), 1.6);
  // The weights add up to 1, so flat areas stay as they are while edges gain contrast: 100 over a
  // blurred 90 gives 170 - 63 = 107.
  cv::addWeighted(box, 1.7, blurred, -0.7, 0, box);
}

}  // namespace

void ApplyFilterLook(FilterLook look, std::span<uint8_t> rgba, int width, int height, PixelBox box) {
  if (look == FilterLook::None || width <= 0 || height <= 0) return;
  // Widened before multiplying, so that large sides do not overflow int. A buffer too short for
  // the picture is left untouched, as the Mat below would reach past its end.
  if (rgba.size() < static_cast<size_t>(width) * height * 4) return;
  // A box at x -10 with width 50 becomes x 0 with width 40.
  const cv::Rect wanted = cv::Rect(box.x, box.y, box.width, box.height) & cv::Rect(0, 0, width, height);
  if (wanted.empty()) return;
  // Wraps the caller's bytes without copying them, so the final copyTo changes the caller's own
  // picture.
  cv::Mat picture(height, width, CV_8UC4, rgba.data());
  cv::Mat part = picture(wanted);
  // The box's own pixels, so that the changed ones land back in place whatever the operation gives.
  cv::Mat work = part.clone();
  switch (look) {
    case FilterLook::None:
      return;
    case FilterLook::Mono:
      Transform(work, Rows(kMono));
      break;
    case FilterLook::Sepia:
      Transform(work, Rows(kSepia));
      break;
    case FilterLook::Warm:
      Transform(work, Rows(cv::Matx33f::diag({1.12f, 1.02f, 0.84f}), {10, 2, 0}));
      break;
    case FilterLook::Cool:
      Transform(work, Rows(cv::Matx33f::diag({0.86f, 1.0f, 1.14f}), {0, 4, 12}));
      break;
    case FilterLook::Vivid:
      Transform(work, Rows(Saturation(1.6f), {-6, -6, -6}));
      break;
    case FilterLook::Vintage:
      Transform(work, Rows(kSepia * 0.65f + cv::Matx33f::eye() * 0.3f, {18, 12, 6}));
      Vignette(work);
      break;
    case FilterLook::Sharp:
      Sharpen(work);
      break;
  }
  work.copyTo(part);
}

}  // namespace Trovi
