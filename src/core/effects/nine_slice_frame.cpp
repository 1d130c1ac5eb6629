/*
 * Lays out a window's border and middle from separate slices by writing each one's position and
 * size. Awake finds the slices and settles a starting size but moves nothing; the layout happens
 * in updateUI, which setWinSize always runs and updateSize runs only for a changed rectangle.
 * Several slices start at the right edge read back from the neighbour just placed, so the order of
 * calls matters.
 */
#include "core/effects/nine_slice_frame.h"

#include "engine/ui/rect_transform.h"

namespace Trovi {
namespace {

int Whole(float value) { return static_cast<int>(value); }

float Width(const Ref<RectTransform>& slice) { return slice->Size().x; }
float Height(const Ref<RectTransform>& slice) { return slice->Size().y; }

// A slice is anchored at the window's top left and placed by its lower left corner, y up; the template counts from
// the top left, y down.
void Put(const Ref<RectTransform>& slice, float x, float y) {
  slice->Object()->Set("x", x);
  // A slice 20 tall with its lower edge at -20 gets 0, flush with the window's top. The height is
  // read here, so a slice must be resized before it is put.
  slice->Object()->Set("y", -y - Height(slice));
}

void Resize(const Ref<RectTransform>& slice, float width, float height) {
  slice->Object()->Set("width", width);
  slice->Object()->Set("height", height);
}

float Right(const Ref<RectTransform>& slice) { return slice->Object()->Get("x").AsFloat() + Width(slice); }

}  // namespace

void UIScale9Grid::Awake() {
  const auto slice = [&](const char* name) { return Child<RectTransform>(name); };
  const auto optional = [&](const char* name) {
    const auto found = Object()->Find(name);
    return found ? found->GetComponent<RectTransform>() : nullptr;
  };
  top1 = slice("top1");
  top2 = optional("top2");
  top3 = slice("top3");
  top4 = optional("top4");
  top5 = slice("top5");
  center1 = slice("center1");
  center2 = slice("center2");
  center3 = slice("center3");
  bottom1 = slice("bottom1");
  bottom2 = slice("bottom2");
  bottom3 = slice("bottom3");
  // A size set before waking is kept.
  if (size == Vector2()) size = bg()->Size();
}

Ref<RectTransform> UIScale9Grid::bg() const { return Object()->Require<RectTransform>(); }

void UIScale9Grid::setWinSize(int w, int h) {
  size = {w, h};
  updateUI();
}

void UIScale9Grid::updateSize() {
  const Vector2 now = bg()->Size();
  if (now.x == size.x && now.y == size.y) return;
  size = {Whole(now.x), Whole(now.y)};
  updateUI();
}

void UIScale9Grid::updateUI() {
  const float W = size.x;
  const float H = size.y;
  const float cL = Width(center1), cR = Width(center3);
  const float tH = Height(top1), bH = Height(bottom1);
  const float bL = Width(bottom1), bR = Width(bottom3);

  Put(top1, 0, -tH);
  if (top2 && top4) {
    // With W 301, corners of 40 and a top3 of 100, D is 121 and E is 60, so top4 takes 61 and the
    // row still fills the width.
    const int D = Whole(W - Width(top1) - Width(top3) - Width(top5));
    const int E = Whole(static_cast<float>(D) * 0.5f);
    Resize(top2, static_cast<float>(E), Height(top2));
    Put(top2, Width(top1), -tH);
    Put(top3, Right(top2), -tH);
    Resize(top4, static_cast<float>(D % 2 == 1 && D > 0 ? E + 1 : E), Height(top4));
    Put(top4, Right(top3), -tH);
    Put(top5, Right(top4), -tH);
  } else {
    Resize(top3, static_cast<float>(Whole(W - Width(top1) - Width(top5))), Height(top3));
    Put(top3, Right(top1), -tH);
    Put(top5, Right(top3), -tH);
  }

  const auto h = static_cast<float>(Whole(H - tH - bH));
  // With H 200, top 20 and bottom 30, h is 150 and y is -170; Put then writes 20, right under the
  // top row.
  const auto y = static_cast<float>(-Whole(Height(top1) + h));
  Resize(center1, cL, h);
  Put(center1, 0, y);
  Resize(center2, static_cast<float>(Whole(W - cL - cR)), h);
  Put(center2, Width(center1), y);
  Resize(center3, cR, h);
  Put(center3, Right(center2), y);

  const auto bottom = static_cast<float>(-Whole(H));
  Put(bottom1, 0, bottom);
  Resize(bottom2, static_cast<float>(Whole(W - bL - bR)), Height(bottom2));
  Put(bottom2, Width(bottom1), bottom);
  // Measured from the window's right edge, not from bottom2.
  Put(bottom3, W - Width(bottom3), bottom);
}

}  // namespace Trovi
