#include "engine/qt/qt_backend.h"

#include <cstring>
#include <utility>

#include <QAnimationDriver>
#include <QDir>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImageReader>
#include <QScreen>
#include <QTimer>

#include "engine/base/heap.h"
#include "engine/qt/gl_frame_renderer.h"
#include "engine/qt/item_visual.h"
#include "engine/qt/json_variant.h"
#include "engine/qt/phone_window.h"
#include "engine/qt/picture_painter.h"
#include "engine/qt/qml_types.h"
#include "engine/qt/script_heap.h"
#include "engine/qt/secret_cover.h"
#include "engine/qt/stage.h"
#include "engine/qt/template_loader.h"
#include "engine/scene/background.h"
#include "engine/scene/texture.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr int kReturnFreedMemoryAfterMs = 1000;
constexpr char kGlyphSizeVariable[] = "QT_DISTANCEFIELD_DEFAULT_BASEFONTSIZE";

// What a template does wrong is a fault; what Qt says of the machine is only worth a line.
void LogQtMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  const bool ofTemplate = message.contains(".qml") || QByteArray(context.file).endsWith(".qml");
  const bool grave = type != QtDebugMsg && type != QtInfoMsg;
  const bool expected = message.contains("Qt Quick 3D is not functional") || message.contains("XDG_RUNTIME_DIR");
  Log::Write(!grave || expected ? Log::Level::Debug
             : ofTemplate       ? Log::Level::Fault
                                : Log::Level::Warning,
             message.toStdString());
}

// Once a process, and never ended: Qt does not take well to a second start.
void StartQt(bool draws) {
  if (qGuiApp) return;
  qInstallMessageHandler(LogQtMessage);
  if (!draws) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
  }
  // Video frames are drawn in contexts of their own, into textures that the window's context shows.
  if (draws) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  qputenv("QSG_RENDER_LOOP", "basic");  // drawing on the main thread: items may read engine state while they paint
  // Letters are drawn from distance fields made at this size, kept for the run in a texture and a copy of it: at Qt's
  // own 54 pixels every Korean syllable costs 2.5 times the memory, and the letters look no different at the sizes
  // the screens use.
  if (!qEnvironmentVariableIsSet(kGlyphSizeVariable)) qputenv(kGlyphSizeVariable, "32");
  static int argc = 1;
  static char* argv[] = {program_invocation_name, nullptr};
  new QGuiApplication(argc, argv);
  QGuiApplication::setFont(QFont("Noto Sans CJK KR"));
  RegisterQmlTypes();
}

// The screens' letters are in the app's font, regular and bold.
void OpenAppFonts() {
  for (const bool bold : {false, true}) {
    QFont font = QGuiApplication::font();
    font.setBold(bold);
    QFontMetricsF(font).horizontalAdvance(QStringLiteral("가"));
  }
}

QSize PhoneSize() {
  const int height = std::min(960, QGuiApplication::primaryScreen()->availableSize().height() * 9 / 10) / 2 * 2;
  return {height / 2, height};
}

// Runs the templates' own animations on the engine's clock.
class SteppedAnimations : public QAnimationDriver {
 public:
  SteppedAnimations() { install(); }

  void AdvanceTo(double seconds) {
    _now = qRound64(seconds * 1000);
    if (isRunning()) advance();
  }
  qint64 elapsed() const override { return _now - _startedAt; }

 private:
  void start() override {
    _startedAt = _now;
    QAnimationDriver::start();
  }

  qint64 _now = 0;
  qint64 _startedAt = 0;
};

}  // namespace

struct QtBackend::Parts {
  explicit Parts(const WindowOptions& options)
      : window(options.draws),
        templates(qml, assetFolder,
                  options.repeatable ? QQmlComponent::PreferSynchronous : QQmlComponent::Asynchronous) {}

  QString assetFolder = QDir(QCoreApplication::applicationDirPath() + "/../assets").canonicalPath();
  SteppedAnimations animations;
  QQmlEngine qml;
  PhoneWindow window;
  Stage stage{window, qml};
  TemplateLoader templates;
  ScriptHeap scriptHeap{qml};
  bool fontsOpened = false;
};

QtBackend::QtBackend(const WindowOptions& options) {
  StartQt(options.draws);
  _parts = std::make_unique<Parts>(options);
  if (_parts->assetFolder.isEmpty()) throw std::runtime_error("There is no assets folder beside the program's folder");
  _parts->qml.addImportPath(_parts->assetFolder);

  PhoneWindow& window = _parts->window;
  const auto follow = [parts = _parts.get()] { parts->stage.Resize(parts->window.size()); };
  QObject::connect(&window, &QWindow::widthChanged, &_parts->stage, follow);
  QObject::connect(&window, &QWindow::heightChanged, &_parts->stage, follow);
  window.setTitle(ToQt(options.title));
  window.setColor(Qt::black);
  Resize(options.size == Vector2() ? Vector2(PhoneSize().width(), PhoneSize().height()) : options.size);
  window.show();
  window.requestActivate();
  // The first picture that a template itself shows makes Qt list every picture format it knows, loading each format's
  // plugin: some 20 ms, done aside now and not in the frame that first needs it.
  RunInBackground([] { QImageReader::supportedImageFormats(); });
  if (options.draws && window.rendererInterface()->graphicsApi() == QSGRendererInterface::OpenGL) {
    TakeTurnsWithWindow(window);
    SetFrameRendererMaker(&MakeGlFrameRenderer);
  }
}

QtBackend::~QtBackend() = default;

std::string QtBackend::AssetFolder() const { return _parts->assetFolder.toStdString(); }
bool QtBackend::HasTemplate(std::string_view path) const { return _parts->templates.Has(path); }
bool QtBackend::Preload(std::string_view path, Compiling compiling) {
  // The first scene's template compiles on Qt's loading thread while this one would only wait for it: the fonts that
  // its letters need are opened meanwhile, which reads the system's font list and the font files (some 12 ms).
  if (compiling == Compiling::AtOnce && !std::exchange(_parts->fontsOpened, true)) {
    _parts->templates.Preload(path, false);
    OpenAppFonts();
  }
  return _parts->templates.Preload(path, compiling == Compiling::AtOnce);
}
std::optional<Blueprint> QtBackend::Build(std::string_view path) { return _parts->templates.Build(path); }

void QtBackend::BuildLater(std::string_view path, Callback<void(std::optional<Blueprint>&)> built) {
  _parts->templates.BuildLater(path, std::move(built));
}

void QtBackend::BuildSome() { _parts->templates.BuildSome(); }
void QtBackend::GiveRectangle(SceneObject& object) { ItemVisual::GiveTo(object); }
Vector2 QtBackend::ScreenSize() const { return {_parts->stage.Width(), _parts->stage.Height()}; }

float QtBackend::ScreenDpi() const {
  const QScreen* screen = _parts->window.screen();
  const qreal dpi = screen ? screen->physicalDotsPerInch() : 0;
  return dpi > 0 ? static_cast<float>(dpi) : 160;
}

void QtBackend::DefineTemplate(std::string path, std::string_view qml) {
  _parts->templates.Define(std::move(path), qml);
}

Ref<SceneObject> QtBackend::ObjectAt(Vector2 screenPoint) {
  Stage& stage = _parts->stage;
  return stage.ObjectOf(stage.ItemAt(stage.ToWindow(screenPoint)));
}

std::shared_ptr<Texture> QtBackend::Capture() {
  const QImage picture = GrabWithoutSecrets(_parts->window).convertToFormat(QImage::Format_RGBA8888);
  if (picture.isNull()) return Texture::Create(1, 1);
  const TexturePtr texture = Texture::Create(picture.width(), picture.height());
  std::memcpy(texture->Pixels().data(), picture.constBits(), texture->Pixels().size());
  return texture;
}

// The window draws by itself, between frames, when an item has changed.
void QtBackend::Draw(double seconds) {
  _parts->stage.SetAmbientTime(Time::AmbientNow());
  _parts->animations.AdvanceTo(seconds);
  _parts->stage.Settle();
}

// A second after a scene is made, the blocks the scene before it freed go back to the system: the C library's
// allocator would keep them for good.
void QtBackend::SceneCleared() {
  _parts->stage.ForgetEmptyWorld();
  QTimer::singleShot(kReturnFreedMemoryAfterMs, &_parts->window, [] { heap::HandBackFreed(); });
}

void QtBackend::ReleaseUnused() {
  ForgetPaintedPictures();
  _parts->scriptHeap.Sweep();
}

void QtBackend::FrameEnded() { _parts->scriptHeap.FrameEnded(); }

void QtBackend::PumpEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtBackend::Resize(Vector2 size) {
  const QSize pixels(qRound(size.x), qRound(size.y));
  _parts->window.resize(pixels);
  _parts->stage.Resize(pixels);
}

}  // namespace engine
