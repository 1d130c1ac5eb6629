#include "engine/qt/instanced_sprites.h"

#include <algorithm>
#include <cstring>
#include <ranges>

#include <QGuiApplication>
#include <QSet>
#include <QtMath>
#include <QtQuick3D/private/qquick3dobject_p.h>

#include "engine/qt/json_variant.h"
#include "engine/qt/stage.h"
#include "engine/qt/texture_image.h"
#include "engine/qt/world_pictures.h"
#include "engine/scene/resources.h"
#include "engine/world/camera.h"

namespace engine {
namespace {

QSet<InstancedQuad*>& Quads() {
  static QSet<InstancedQuad*> quads;
  return quads;
}

InstancedQuad::Changes& Pending() {
  static InstancedQuad::Changes pending;
  return pending;
}

quint64 made = 0;

}  // namespace

InstancedQuad::InstancedQuad(bool billboard) : _billboard(billboard), _sequence(++made) {
  Quads().insert(this);
  Pending().changed.insert(this);
}

InstancedQuad::~InstancedQuad() {
  Quads().remove(this);
  Pending().changed.remove(this);
  Pending().gone.insert(this);
}

bool InstancedQuad::IsQuad(const QQuick3DObject* node) {
  return Quads().contains(const_cast<InstancedQuad*>(static_cast<const InstancedQuad*>(node)));
}

void InstancedQuad::TouchBelow(const QQuick3DObject& node) {
  if (IsQuad(&node)) Pending().changed.insert(const_cast<InstancedQuad*>(static_cast<const InstancedQuad*>(&node)));
  for (const QQuick3DObject* child : QQuick3DObjectPrivate::get(&node)->childItems) TouchBelow(*child);
}

InstancedQuad::Changes InstancedQuad::TakeChanges() { return std::exchange(Pending(), {}); }
void InstancedQuad::TouchAll() { Pending().changed = Quads(); }
SpriteAtlas& InstancedQuad::Atlas() { return Stage::Current().Atlas(); }

qreal InstancedQuad::NaturalWidth() const { return 0; }
qreal InstancedQuad::NaturalHeight() const { return 0; }

qreal InstancedQuad::Height() const {
  if (_height >= 0) return _height;
  const QSizeF pixels = PictureSize();
  return _width >= 0 && pixels.width() > 0 ? _width * pixels.height() / pixels.width() : NaturalHeight();
}

void InstancedQuad::Changed() {
  Pending().changed.insert(this);
  update();
  emit lookChanged();
}

template <typename T>
void InstancedQuad::Assign(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Changed();
}

void InstancedQuad::SetWidth(qreal width) { Assign(_width, width); }
void InstancedQuad::SetHeight(qreal height) { Assign(_height, height); }
void InstancedQuad::SetAnchor(QPointF anchor) { Assign(_anchor, anchor); }
void InstancedQuad::SetBillboard(bool billboard) { Assign(_billboard, billboard); }
void InstancedQuad::SetRoll(qreal roll) { Assign(_roll, roll); }
void InstancedQuad::SetRound(bool round) { Assign(_round, round); }
void InstancedQuad::SetSortingOrder(int order) { Assign(_sortingOrder, order); }
void InstancedQuad::SetDrawn(bool drawn) { Assign(_drawn, drawn); }
void InstancedQuad::SetTint(QColor tint) { Assign(_tint, tint); }

void InstancedQuad::Show(SpriteAtlas::Held picture) {
  _picture = std::move(picture);
  Changed();
}

// A billboard's place is its anchor in the world, as the last column, and in the first three the corner's offset in
// the camera's plane from the quad's texture coordinates: the first two columns times them, plus the third. Any other
// quad's place takes its texture coordinates to the world. The atlas's coordinates come with a negative width for a
// quad cut to a circle.
std::optional<InstancedQuad::Look> InstancedQuad::Drawn(const QMatrix4x4& scene, float opacity,
                                                        const SpriteAtlas& atlas) const {
  if (!_drawn || !_picture || _picture->place.isEmpty()) return std::nullopt;
  const auto width = static_cast<float>(Width()), height = static_cast<float>(Height());
  const auto anchorX = static_cast<float>(_anchor.x()), anchorY = static_cast<float>(_anchor.y());
  Look look;
  look.at = scene.column(3).toVector3D();
  if (_billboard) {
    const float turn = qDegreesToRadians(static_cast<float>(_roll)), cos = std::cos(turn), sin = std::sin(turn);
    const float stretchX = scene.column(0).toVector3D().length(), stretchY = scene.column(1).toVector3D().length();
    const float xx = stretchX * cos * width, xy = -stretchX * sin * height;
    const float yx = stretchY * sin * width, yy = stretchY * cos * height;
    look.place = QMatrix4x4(xx, xy, -(xx * anchorX + xy * anchorY), look.at.x(),  //
                            yx, yy, -(yx * anchorX + yy * anchorY), look.at.y(),  //
                            0, 0, 1, look.at.z(),                                 //
                            0, 0, 0, 1);
  } else {
    QMatrix4x4 local;
    local.rotate(static_cast<float>(_roll), 0, 0, 1);
    local.scale(width, height, 1);
    local.translate(-anchorX, -anchorY, 0);
    look.place = scene * local;
  }
  look.tint = QVector4D(_tint.redF(), _tint.greenF(), _tint.blueF(), _tint.alphaF() * opacity);
  const QRectF coordinates = atlas.Coordinates(*_picture);
  look.coordinates =
      QVector4D(coordinates.x(), coordinates.y(), coordinates.width() * (_round ? -1 : 1), coordinates.height());
  return look;
}

qreal InstancedSprite::NaturalWidth() const { return PictureSize().width() / _pixelsPerUnit; }
qreal InstancedSprite::NaturalHeight() const { return PictureSize().height() / _pixelsPerUnit; }

void InstancedSprite::SetSource(const QString& source) {
  if (std::exchange(_source, source) != source) Load();
}

// A drawing or a texture is copied into the atlas once for all who show it; a texture again when its pixels change.
void InstancedSprite::Load() {
  if (_texture) _texture->OnApplied.RemoveAll(this);
  const PictureSource found = FindPicture(_source.toStdString());
  _texture = found.texture;
  if (!found.drawing.isEmpty()) return Show(Atlas().Hold(found.drawing, [&] { return QImage(found.drawing); }));
  if (_texture) _texture->OnApplied.Add(this, [this] { ShowTexture(true); });
  ShowTexture(false);
}

// A downloaded picture, as a store's logo, is drawn no larger than this: a pin's window is some 48 units across.
constexpr int kLargestTextureSide = 160;

void InstancedSprite::ShowTexture(bool changed) {
  if (!_texture) return Show(nullptr);
  const QString key = changed ? QString() : "texture " + ToQt(_texture->Id());
  Show(Atlas().Hold(
      key, [&] { return ViewOf(*_texture); }, kLargestTextureSide));
}

InstancedText::InstancedText() : InstancedQuad(true), _font(QGuiApplication::font()) {
  _font.setPixelSize(40);
  _font.setBold(true);
}

qreal InstancedText::NaturalWidth() const { return PictureSize().width() * _size / _font.pixelSize(); }
qreal InstancedText::NaturalHeight() const { return PictureSize().height() * _size / _font.pixelSize(); }

void InstancedText::componentComplete() {
  InstancedQuad::componentComplete();
  _complete = true;
  Paint();
}

void InstancedText::SetText(const QString& text) {
  if (std::exchange(_text, text) != text) Paint();
}

void InstancedText::SetFont(const QFont& font) {
  if (std::exchange(_font, font) != font) Paint();
}

void InstancedText::SetTextColor(QColor color) {
  if (std::exchange(_textColor, color) != color) Paint();
}

void InstancedText::SetOutline(QColor color) {
  if (std::exchange(_outline, color) != color) Paint();
}

// Pins that show the same name share its picture.
void InstancedText::Paint() {
  if (!_complete) return;
  const QString key =
      _text + '\n' + _font.toString() + '\n' + _textColor.name(QColor::HexArgb) + '\n' + _outline.name(QColor::HexArgb);
  Show(_text.isEmpty() ? nullptr
                       : Atlas().Hold(key, [&] { return PaintTextLine(_text, _font, _textColor, _outline); }));
}

QByteArray& QuadInstances::Next(int count) {
  _next.resize(count * static_cast<qsizetype>(sizeof(Entry)));
  return _next;
}

// The two tables trade places, so that neither is made anew at every frame.
bool QuadInstances::ShowNext() {
  if (_next == _table) return false;
  std::swap(_next, _table);
  markDirty();
  return true;
}

QByteArray QuadInstances::getInstanceBuffer(int* instanceCount) {
  if (instanceCount) *instanceCount = static_cast<int>(_table.size() / static_cast<qsizetype>(sizeof(Entry)));
  return _table;
}

// Qt takes the first row as the bottom one.
void AtlasPixels::Show(const QImage& pixels) {
  const qsizetype row = pixels.width() * 4;
  QByteArray rows(row * pixels.height(), Qt::Uninitialized);
  for (int y = 0; y < pixels.height(); ++y) {
    std::memcpy(rows.data() + row * (pixels.height() - 1 - y), pixels.constScanLine(y), row);
  }
  setSize(pixels.size());
  setFormat(RGBA8);
  setTextureData(rows);
}

InstancedLayers::InstancedLayers(QQmlEngine& qml, QQuick3DObject& world, SpriteAtlas& atlas)
    : _qml(qml), _world(world), _atlas(atlas) {}

// The models go before the instances and the pixels that they draw.
InstancedLayers::~InstancedLayers() {
  for (auto& [key, layer] : _layers) layer.model.reset();
}

bool InstancedLayers::IsLayer(const QQuick3DObject* node) const {
  return std::ranges::any_of(_layers, [&](const auto& layer) { return layer.second.model.get() == node; });
}

InstancedLayers::Layer& InstancedLayers::LayerOf(Key key) {
  Layer& layer = _layers[key];
  if (layer.model) return layer;
  if (!_layerType) {
    _layerType = std::make_unique<QQmlComponent>(&_qml);
    _layerType->setData("import kit3d\nQuadLayer {}", {});
  }
  layer.instances = std::make_unique<QuadInstances>();
  layer.model.reset(
      _layerType->createWithInitialProperties({{"sortingOrder", key.first},
                                               {"billboard", key.second},
                                               {"atlas", QVariant::fromValue(_pixels.get())},
                                               {"instances", QVariant::fromValue(layer.instances.get())}}));
  if (auto* model = qobject_cast<QQuick3DObject*>(layer.model.get())) model->setParentItem(&_world);
  return layer;
}

std::vector<DrawnQuad> InstancedLayers::Drawn(Key key) const {
  std::vector<DrawnQuad> drawn;
  const auto layer = _layers.find(key);
  if (layer == _layers.end()) return drawn;
  const QByteArray& table = layer->second.instances->Table();
  const auto* entries = reinterpret_cast<const QuadInstances::Entry*>(table.constData());
  const auto floats = [](QVector4D vector) { return std::array{vector.x(), vector.y(), vector.z(), vector.w()}; };
  for (qsizetype at = 0; at < table.size() / static_cast<qsizetype>(sizeof(QuadInstances::Entry)); ++at) {
    const QuadInstances::Entry& entry = entries[at];
    DrawnQuad quad{{}, floats(entry.color), floats(entry.instanceData)};
    for (int row = 0; row < 3; ++row) {
      const auto values = floats(row == 0 ? entry.row0 : row == 1 ? entry.row1 : entry.row2);
      std::ranges::copy(values, quad.place.begin() + row * 4);
    }
    drawn.push_back(quad);
  }
  return drawn;
}

// Only the rows of the quads that changed are worked out again, and only the layers that they lie in are sorted
// again, unless the camera moved.
void InstancedLayers::Update() {
  ShowAtlas();
  const Ref<Camera> camera = Camera::Main();
  const Vector3 eye = camera ? camera->Object()->Position() : Vector3();
  if (const QVector3D seen(eye.x, eye.y, -eye.z); seen != std::exchange(_eye, seen)) {
    for (const auto& [key, rows] : _rows) _unsorted.insert(key);
  }
  const InstancedQuad::Changes changes = InstancedQuad::TakeChanges();
  for (const InstancedQuad* quad : changes.gone) Remove(quad);
  for (const InstancedQuad* quad : changes.changed) Place(*quad);
  for (const Key& key : std::exchange(_unsorted, {})) Sort(key, _rows[key]);
}

// A picture added leaves the others where they were; when the atlas packs them again or grows, every row's
// coordinates change.
void InstancedLayers::ShowAtlas() {
  if (std::exchange(_shownLayout, _atlas.Layout()) != _atlas.Layout()) InstancedQuad::TouchAll();
  if (std::exchange(_shownVersion, _atlas.Version()) != _atlas.Version() && !_atlas.Pixels().isNull()) {
    _pixels->Show(_atlas.Pixels());
  }
}

void InstancedLayers::Remove(const InstancedQuad* quad) {
  const auto key = _keys.find(quad);
  if (key == _keys.end()) return;
  _rows[*key].remove(quad);
  _unsorted.insert(*key);
  _keys.erase(key);
}

// The quad's transform is worked out from the world down, as Qt works it out; a quad that is hidden, or not in this
// world, has no row.
void InstancedLayers::Place(const InstancedQuad& quad) {
  std::vector<const QQuick3DNode*> path;
  const QQuick3DObject* node = &quad;
  for (; node && node != &_world; node = node->parentItem()) {
    const auto* above = static_cast<const QQuick3DNode*>(node);
    if (!QSSGRenderGraphObject::isNodeType(QQuick3DObjectPrivate::get(node)->type) || !above->visible() ||
        above->localOpacity() <= 0) {
      return Remove(&quad);
    }
    path.push_back(above);
  }
  if (node != &_world) return Remove(&quad);
  QMatrix4x4 scene;
  float opacity = 1;
  for (const QQuick3DNode* each : path | std::views::reverse) {
    scene.translate(each->position());
    scene.rotate(each->rotation());
    scene.scale(each->scale());
    opacity *= each->localOpacity();
  }
  const std::optional<InstancedQuad::Look> look = quad.Drawn(scene, opacity, _atlas);
  if (!look) return Remove(&quad);
  const Key key{quad.SortingOrder(), quad.Billboard()};
  if (const auto was = _keys.constFind(&quad); was != _keys.cend() && *was != key) Remove(&quad);
  const Row row{{look->place.row(0), look->place.row(1), look->place.row(2), look->tint, look->coordinates},
                look->at,
                quad.Sequence()};
  Row& kept = _rows[key][&quad];
  if (std::memcmp(&kept.entry, &row.entry, sizeof(row.entry)) == 0 && kept.at == row.at && kept.sequence) return;
  kept = row;
  _keys.insert(&quad, key);
  _unsorted.insert(key);
  ++_rowsWritten;
}

// Far to near, and the older first where two are as far: sorted in place, as a sort that keeps the order would ask
// for a buffer as large as the rows each time.
void InstancedLayers::Sort(Key key, const Rows& rows) {
  if (rows.isEmpty() && !_layers.contains(key)) return;
  _order.clear();
  for (const Row& row : rows) _order.push_back({-(row.at - _eye).lengthSquared(), {row.sequence, &row}});
  std::ranges::sort(_order);
  QuadInstances& layer = *LayerOf(key).instances;
  auto* entries = reinterpret_cast<QuadInstances::Entry*>(layer.Next(static_cast<int>(_order.size())).data());
  for (const auto& [distance, row] : _order) *entries++ = row.second->entry;
  if (layer.ShowNext()) ++_tablesShown;
}

}  // namespace engine
