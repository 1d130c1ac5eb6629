/*
 * Draws a picture through one image node, choosing between three ways: a texture already on the
 * graphics card, a texture's own pixels, or an image painted to the planned look. Load resolves
 * the source to a texture or a file, and updatePaintNode then makes a Plan and fills the node from
 * it. Pixels in memory are made again only when _pixelsChanged is set, there is no node yet, or
 * the look differs from the one last painted. Position, opacity and straight fills are set on the
 * node each time, without repainting.
 */
#include "engine/qt/picture_item.h"

#include <algorithm>

#include <QQmlInfo>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QtQuick/qsgtexture_platform.h>

#include "engine/qt/texture_image.h"
#include "engine/scene/resources.h"

namespace engine {
namespace {

constexpr QRectF kWhole(0, 0, 1, 1);
constexpr int kLargestPainting = 4096;

// The part of `whole` that `share` names, from 0 to 1.
QRectF PartOf(QRectF whole, QRectF share) {
  return {whole.x() + share.x() * whole.width(), whole.y() + share.y() * whole.height(), share.width() * whole.width(),
          share.height() * whole.height()};
}

// The largest centred share of `outer` that has the shape of `inner`.
QRectF ShareShapedLike(QSizeF inner, QSizeF outer) {
  // Neither size may be empty, as both divide here or in scaled(). For a square in an outer 200 by
  // 100, the fitted size is 100 by 100 and the share is x 0.25, y 0, width 0.5, height 1.
  const QSizeF fitted = inner.scaled(outer, Qt::KeepAspectRatio);
  const qreal width = fitted.width() / outer.width(), height = fitted.height() / outer.height();
  return {(1 - width) / 2, (1 - height) / 2, width, height};
}

// The graphics card can show a texture as it is, unless that would skip pixels and shimmer.
bool CanShowAsItIs(const Texture& texture, const PictureLook& look) {
  // Linear filtering blends neighbouring texels, which suffices down to half size: a texture 512
  // wide passes at 256 pixels and fails at 255.
  return look.IsPlain() && texture.Width() * look.part.width() <= 2 * look.pixels.width() &&
         texture.Height() * look.part.height() <= 2 * look.pixels.height();
}

// The tint's alpha is the node's opacity, so that fading a picture repaints nothing.
struct PictureNode final : QSGOpacityNode {
  explicit PictureNode(QQuickWindow& window) : image(window.createImageNode()) {
    // The image node deletes its texture when it gets another one or goes away itself.
    image->setOwnsTexture(true);
    appendChildNode(image);
  }

  QSGImageNode* image;
  std::optional<PictureLook> painted;  // nothing while it holds a texture's own pixels
};

}  // namespace

PictureItem::PictureItem(QQuickItem* parent) : QQuickItem(parent) {
  setFlag(ItemHasContents);
  connect(this, &PictureItem::sourceChanged, this, &PictureItem::Load);
  connect(this, &PictureItem::lookChanged, this, &QQuickItem::update);
}

void PictureItem::componentComplete() {
  QQuickItem::componentComplete();
  if (!QStringList{"stretch", "contain", "cover"}.contains(_fit)) qmlWarning(this) << "Unknown fit " << _fit;
  if (!QStringList{"horizontal", "vertical", "radial"}.contains(_fill)) qmlWarning(this) << "Unknown fill " << _fill;
  Load();
}

void PictureItem::Load() {
  // Properties set while the item is being created end here; componentComplete then loads once for
  // all of them.
  if (!isComponentComplete()) return;
  // Must come before _texture is replaced, or the old texture would go on calling this item, and
  // reloading the same one would subscribe twice.
  if (_texture) _texture->OnApplied.RemoveAll(this);
  // The placeholder stands in for an empty source only, not for one that is not found.
  const std::string name = (_source.isEmpty() ? _placeholder : _source).toStdString();
  _texture = Texture::Find(name);
  if (_texture) _texture->OnApplied.Add(this, &PictureItem::OnTextureApplied);

  // A texture found by name wins over a picture resource of the same name.
  const Sprite sprite = _texture || name.empty() ? Sprite(_texture) : Resources::LoadSprite(name);
  if (!sprite && !name.empty()) qmlWarning(this) << "There is no picture " << name.c_str();
  _file = QString::fromStdString(sprite.Path().empty() ? "" : Resources::LocateSprite(name).value_or(""));
  _naturalSize = {sprite.Size().x, sprite.Size().y};
  setImplicitSize(_naturalSize.width(), _naturalSize.height());
  OnTextureApplied();
}

void PictureItem::OnTextureApplied() {
  _pixelsChanged = true;
  update();
}

void PictureItem::itemChange(ItemChange change, const ItemChangeData& data) {
  QQuickItem::itemChange(change, data);
  if (change == ItemVisibleHasChanged || change == ItemDevicePixelRatioHasChanged) update();
}

void PictureItem::geometryChange(const QRectF& now, const QRectF& before) {
  QQuickItem::geometryChange(now, before);
  if (now.size() != before.size()) update();
}

// Pixels for each unit. Shrinking below the canvas is ignored and growing counts in half steps, since such scales are
// mostly animations, which should not repaint at every frame.
qreal PictureItem::Density() const {
  qreal zoom = 1, canvasScale = 1;
  for (const QQuickItem* item = this; item; item = item->parentItem()) {
    // An ancestor counts as a canvas if it has a parent, a scale other than 1 and a sortingOrder
    // property. Its scale is used exactly, while the others are rounded together.
    const bool isCanvas = item->parentItem() && item->scale() != 1 && item->property("sortingOrder").isValid();
    (isCanvas ? canvasScale : zoom) *= std::abs(item->scale());
  }
  // A zoom of 0.5 counts as 1, 1.3 as 1.5 and 6 as 4.
  return window()->effectiveDevicePixelRatio() * canvasScale * std::clamp(std::round(zoom * 2) / 2, 1.0, 4.0);
}

PictureItem::Plan PictureItem::MakePlan() const {
  Plan plan{.box = boundingRect()};
  PictureLook& look = plan.look;
  look.border = {_sliceLeft, _sliceTop, _sliceRight, _sliceBottom};
  // The uv origin counts from the bottom and the image from the top: origin (0, 0) with size (1,
  // 0.5) gives y 0.5, the lower half. A negative size is normalized here and mirrors the picture
  // further down.
  look.part = QRectF(_uvOrigin.x(), 1 - _uvOrigin.y() - _uvSize.y(), _uvSize.x(), _uvSize.y()).normalized() & kWhole;
  if (look.part.isEmpty()) return {};

  const QSizeF shown = PartOf({{}, _naturalSize}, look.part).size();
  // "contain" shrinks the box and "cover" the part that is shown; a sliced picture ignores both
  // and fills the item. A 200 by 100 picture contained in a 100 by 100 item gets the box at y 25
  // with height 50.
  if (look.border.isNull() && _fit == "contain") plan.box = PartOf(plan.box, ShareShapedLike(shown, size()));
  if (look.border.isNull() && _fit == "cover") look.part = PartOf(look.part, ShareShapedLike(size(), shown));

  // Keeps the longer side within the limit: a box 3000 units long at density 2 drops to 4096 /
  // 3000, about 1.37.
  look.density = std::min(Density(), kLargestPainting / std::max(plan.box.width(), plan.box.height()));
  look.pixels = (plan.box.size() * look.density).toSize().expandedTo({1, 1});
  look.mirrorX = _uvSize.x() < 0;
  look.mirrorY = _uvSize.y() < 0;
  look.radius = _radius * look.density;
  look.tint = _tint.rgb() & RGB_MASK;
  look.grey = _grey;
  if (_fill == "radial" && _fillAmount < 1) {
    // A radial fill is part of the look, so each change of its amount repaints. An amount of 0.25
    // sweeps 90 degrees, starting from 0 or, reversed, from -90.
    look.sweep = 360 * _fillAmount;
    look.sweepFrom = _fillReversed ? -look.sweep : 0;
  }
  return plan;
}

// Applied to both the source and the target rectangle, so that a fill cuts the picture instead of
// squeezing it. A vertical amount of 0.3 shows the lowest 30 percent, from y 0.7, or the top 30
// percent when reversed.
QRectF PictureItem::FilledShare() const {
  const qreal amount = std::min<qreal>(_fillAmount, 1);
  if (_fill == "horizontal") return {_fillReversed ? 1 - amount : 0, 0, amount, 1};
  if (_fill == "vertical") return {0, _fillReversed ? 0 : 1 - amount, 1, amount};
  return kWhole;
}

QSGNode* PictureItem::updatePaintNode(QSGNode* old, UpdatePaintNodeData*) {
  // A hidden picture keeps its node for when it is shown again. If its pixels have changed, the
  // node is dropped below, and the flag stays set until the next drawing.
  if (!isVisible() && !_pixelsChanged) return old;
  // Rules out the empty sizes that MakePlan would divide by.
  const bool shows = isVisible() && _drawn && _fillAmount > 0 && !_naturalSize.isEmpty() && !size().isEmpty();
  const Plan plan = shows ? MakePlan() : Plan();
  if (plan.box.isEmpty()) {
    delete old;
    return nullptr;
  }

  if (_texture && _texture->Card()) return ShowCardTexture(static_cast<PictureNode*>(old), plan);
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  const bool asItIs = _texture && CanShowAsItIs(*_texture, plan.look);
  const auto painted = asItIs ? std::nullopt : std::optional(plan.look);
  // The exchange stands first because the later conditions may be skipped, and the flag has to be
  // cleared in every case.
  if (std::exchange(_pixelsChanged, false) || !old || node->painted != painted) {
    const QImage pixels = asItIs     ? ViewOf(*_texture).convertToFormat(QImage::Format_ARGB32_Premultiplied)
                          : _texture ? PaintPicture(ViewOf(*_texture), plan.look)
                                     : PaintPictureFile(_file, plan.look);
    node->image->setTexture(window()->createTextureFromImage(pixels, QQuickWindow::TextureCanUseAtlas));
    node->painted = painted;
  }

  const QRectF all({}, node->image->texture()->textureSize());
  // A texture taken as it is was uploaded whole, so its part is cut out here; a painted image
  // holds nothing but that part.
  node->image->setSourceRect(PartOf(asItIs ? PartOf(all, plan.look.part) : all, FilledShare()));
  node->image->setRect(PartOf(plan.box, FilledShare()));
  node->image->setFiltering(smooth() ? QSGTexture::Linear : QSGTexture::Nearest);
  node->setOpacity(_tint.alphaF());
  return node;
}

// A texture on the card is shown as it is, with no look of its own but its part and fill; none while it has no texture.
QSGNode* PictureItem::ShowCardTexture(QSGNode* old, const Plan& plan) {
  const unsigned texture = _texture->Card()->GlTexture();
  if (!texture || window()->rendererInterface()->graphicsApi() != QSGRendererInterface::OpenGL) {
    delete old;
    return nullptr;
  }
  auto* node = old ? static_cast<PictureNode*>(old) : new PictureNode(*window());
  const QSize size(_texture->Width(), _texture->Height());
  // Wraps the texture without taking it over, so when the node deletes the wrapper, the card's
  // texture stays.
  node->image->setTexture(QNativeInterface::QSGOpenGLTexture::fromNative(texture, window(), size));
  node->painted = plan.look;  // so that a texture in memory is drawn afresh
  _pixelsChanged = false;
  node->image->setSourceRect(PartOf(PartOf(QRectF({}, size), plan.look.part), FilledShare()));
  node->image->setRect(PartOf(plan.box, FilledShare()));
  node->image->setFiltering(QSGTexture::Linear);
  node->setOpacity(_tint.alphaF());
  return node;
}

}  // namespace engine
