/*
 * Runs a Qt Quick file dialog inside an application-modal window of its own and hands the chosen
 * path to the callback given to Pick. The QML part stores the selected URL on the window and hides
 * it. The C++ part watches the window's visibility, reads that URL back and answers. Answering
 * empties _picked, so a pick is answered once, and an empty path means that nothing was chosen.
 */
#include "platform/desktop/file_picker.h"

#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QStandardPaths>

#include "engine/scene/background.h"

namespace platform {
namespace {

constexpr char kDialog[] = R"(
import QtQuick
import QtQuick.Dialogs

Window {
    id: window
    required property string filter
    required property url folder
    property url chosen
    width: 600; height: 400
    palette.highlightedText: "black"  // the dialog's selection is pale
    flags: Qt.Dialog
    modality: Qt.ApplicationModal
    visible: true
    Component.onCompleted: dialog.open()

    FileDialog {
        id: dialog
        title: window.title
        currentFolder: window.folder
        nameFilters: [window.filter]
        acceptLabel: "선택"
        rejectLabel: "취소"
        onAccepted: { window.chosen = selectedFile; window.hide() }
        onRejected: window.hide()
    }
})";

// The keys are property names of the window in kDialog. It declares filter and folder as required,
// so it cannot be created without them. An album folder that does not exist gives way to the home
// folder.
QVariantMap DialogProperties(MediaPicker::Kind kind, const std::string& title) {
  const bool image = kind == MediaPicker::Kind::Image;
  const QString album =
      QStandardPaths::writableLocation(image ? QStandardPaths::PicturesLocation : QStandardPaths::MoviesLocation);
  return {{"title", QString::fromStdString(title)},
          {"folder", QUrl::fromLocalFile(QDir(album).exists() ? album : QDir::homePath())},
          {"filter", image ? "사진 (*.jpg *.jpeg *.png *.bmp *.webp)" : "동영상 (*.mp4 *.mov *.m4v *.mkv *.webm)"}};
}

class FilePicker final : public MediaPicker, public engine::Tracked {
 public:
  ~FilePicker() override { CloseDialog(); }

  Permission Pick(Kind kind, const std::string& title, Picked picked) override {
    Answer({});  // a dialog that is still open counts as cancelled
    CloseDialog();
    _picked = std::move(picked);
    if (!OpenDialog(DialogProperties(kind, title))) Answer({});
    return Permission::Granted;
  }

  bool OpenSettings() override { return false; }

 private:
  bool OpenDialog(const QVariantMap& properties) {
    if (!_qml) _qml = std::make_unique<QQmlEngine>();
    QQmlComponent dialog(_qml.get());
    dialog.setData(kDialog, {});
    _window.reset(qobject_cast<QQuickWindow*>(dialog.createWithInitialProperties(properties)));
    if (!_window) {
      engine::Log::Error("The file dialog cannot be shown: " + dialog.errorString().toStdString());
      return false;
    }
    // Accepting and rejecting both end in hide(), so one signal serves for both. On accepting,
    // `chosen` is set before hide(); on rejecting it stays empty and the path comes out empty.
    _closing = QObject::connect(_window.get(), &QWindow::visibleChanged, [this](bool visible) {
      if (!visible) Answer(_window->property("chosen").toUrl().toLocalFile().toStdString());
    });
    return true;
  }

  void CloseDialog() {
    // Disconnected first, so that a window hidden by its own destruction does not count as an
    // answer.
    QObject::disconnect(_closing);
    _window.reset();
  }

  void Answer(std::string path) {
    // The callback runs in the next frame, outside the window's signal handler, and may therefore
    // open another dialog.
    if (_picked) engine::CallNextFrame({this, [picked = _picked.Take(), path] { picked(path); }});
  }

  std::unique_ptr<QQmlEngine> _qml;
  std::unique_ptr<QQuickWindow> _window;
  QMetaObject::Connection _closing;
  Picked _picked;
};

}  // namespace

std::shared_ptr<MediaPicker> MakeFilePicker() { return std::make_shared<FilePicker>(); }

}  // namespace platform
