/*
 * Reads the screen as a user would see it and acts on it as a user would. It walks the stage's
 * items for visible texts, finds where an object shows and where a touch would reach it, and sends
 * keys and input method events to the focused field. Texts and Locate settle the stage before they
 * measure, so that pending changes are in the areas they return. All of it works on the current
 * Stage, which must exist.
 */
#include "engine/qt/screen_reader.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextDocumentFragment>
#include <private/qquickitem_p.h>

#include "engine/qt/item_visual.h"
#include "engine/qt/json_variant.h"
#include "engine/qt/secret_cover.h"
#include "engine/qt/stage.h"

namespace engine::ScreenReader {
namespace {

QRectF VisibleArea(const QQuickItem* item) {
  const Stage& stage = Stage::Current();
  return VisibleSceneArea(item, QSizeF(stage.Width(), stage.Height()));
}

Rect OnScreen(const QRectF& area) {
  // The bottom left becomes the Rect's corner, from which its width and height are counted.
  const Vector2 corner = Stage::Current().ToScreen(area.bottomLeft());
  return {corner.x, corner.y, static_cast<float>(area.width()), static_cast<float>(area.height())};
}

QString TextOf(const QQuickItem* item) {
  // The displayed text, so a password field yields its mask characters and not what was typed.
  if (item->inherits("QQuickTextInput")) return item->property("displayText").toString();
  if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit")) return {};
  if (item->property("font").value<QFont>().family().startsWith("Material")) return {};  // an icon
  // A copy of the text it lies under or over.
  if (const QString widget = item->property("widget").toString(); widget == "Outline" || widget == "GradientBand") {
    return {};
  }
  const QString text = item->property("text").toString();
  const int format = item->property("textFormat").toInt();
  if (format == Qt::PlainText || format == Qt::AutoText) return text;
  // Drops the markup, so that a word set in bold is returned as the bare word.
  return QTextDocumentFragment::fromHtml(text).toPlainText();
}

void CollectTexts(QQuickItem* item, const SceneObject* within, std::vector<Shown>& texts) {
  // Ends the whole branch, since children of a hidden or fully transparent item cannot be seen
  // either.
  if (!item->isVisible() || item->opacity() == 0) return;
  if (const QString text = TextOf(item); !text.isEmpty()) {
    const Ref<SceneObject> object = Stage::Current().ObjectOf(item);
    const QRectF area = VisibleArea(item);
    if (object && !area.isEmpty() && (!within || object->IsInside(within))) {
      texts.push_back({object, text.toStdString(), OnScreen(area)});
    }
  }
  // Children are visited even when the item itself was left out, as they may belong to `within`.
  // Paint order puts texts that lie on top later in the list.
  for (QQuickItem* child : QQuickItemPrivate::get(item)->paintOrderChildItems()) CollectTexts(child, within, texts);
}

QQuickItem* FocusedEditor() {
  QQuickItem* item = Stage::Current().Window().activeFocusItem();
  // Null unless the focused item takes text input, which is how callers learn that there is
  // nothing to type into.
  return item && item->flags().testFlag(QQuickItem::ItemAcceptsInputMethod) ? item : nullptr;
}

void SendKey(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    QKeyEvent event(type, key, modifiers);
    QCoreApplication::sendEvent(&Stage::Current().Window(), &event);
  }
}

}  // namespace

std::vector<Shown> Texts(const SceneObject* within) {
  Stage::Current().Settle();
  std::vector<Shown> texts;
  CollectTexts(Stage::Current().Content(), within, texts);
  return texts;
}

std::optional<Shown> Locate(Ref<SceneObject> object) {
  const ItemVisual* visual = ItemVisual::Of(object);
  // An item's visibility includes that of its parents, so an object in a hidden branch is not
  // found.
  if (!visual || !visual->Item()->isVisible()) return std::nullopt;
  Stage::Current().Settle();
  const QRectF area = VisibleArea(visual->Item());
  if (area.isEmpty()) return std::nullopt;
  return Shown{object, {}, OnScreen(area)};
}

// What the finger meets must be the thing itself, a part of it, or something that it is a part of.
std::optional<Vector2> ReachablePoint(const Shown& shown) {
  Stage& stage = Stage::Current();
  // The centre first, then points near the four sides, for a thing that is partly covered. An area
  // of 200 x 50 at (100, 100) is tried at (200, 125), (130, 125), (270, 125), (200, 105) and (200,
  // 145).
  for (const Vector2 share : {Vector2(.5, .5), Vector2(.15, .5), Vector2(.85, .5), Vector2(.5, .1), Vector2(.5, .9)}) {
    const Vector2 point = shown.area.Min() + Vector2(shown.area.width * share.x, shown.area.height * share.y);
    const Ref<SceneObject> hit = stage.ObjectOf(stage.ItemAt(stage.ToWindow(point)));
    if (hit && (hit->IsInside(shown.object) || shown.object->IsInside(hit))) return point;
  }
  return std::nullopt;
}

bool ReplaceTypedText(std::string_view text) {
  QQuickItem* field = FocusedEditor();
  if (!field) return false;
  // Selects everything, so that the committed text takes its place. An empty commit has nothing to
  // insert, so Backspace clears the selection in that case.
  SendKey(Qt::Key_A, Qt::ControlModifier);
  if (text.empty()) SendKey(Qt::Key_Backspace);
  QInputMethodEvent commit;
  commit.setCommitString(ToQt(text));
  QCoreApplication::sendEvent(field, &commit);
  return true;
}

bool Compose(std::string_view syllable) {
  // Preedit text shows in the field but is not yet part of its content; a later commit or preedit
  // replaces it.
  QInputMethodEvent preedit(ToQt(syllable), {});
  return FocusedEditor() && QCoreApplication::sendEvent(FocusedEditor(), &preedit);
}

void PressEnter() { SendKey(Qt::Key_Return); }

bool SavePicture(const std::string& file) {
  // Saving an image does not create folders, so the path is made first. The result is false when
  // the file cannot be written.
  QDir().mkpath(QFileInfo(ToQt(file)).path());
  return GrabWithoutSecrets(Stage::Current().Window()).save(ToQt(file));
}

}  // namespace engine::ScreenReader
