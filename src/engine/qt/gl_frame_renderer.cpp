#include "engine/qt/gl_frame_renderer.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <future>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QQuickWindow>
#include <mpv/client.h>
#include <mpv/render_gl.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// The texture that the window shows; 0 once its renderer has ended.
class CardFrame final : public Texture::OnCard {
 public:
  unsigned GlTexture() const override { return _texture; }
  void Show(unsigned texture) { _texture = texture; }

 private:
  unsigned _texture = 0;
};

// A texture with the framebuffer that draws into it.
struct Slot {
  GLuint texture = 0;
  GLuint framebuffer = 0;
  int width = 0;
  int height = 0;
};

// The software renderer is not safe with several threads drawing at once in contexts of one share group: a player
// crashed in the driver while another player, or the window, drew. The players' threads and the window take turns.
std::mutex& ShareGroupTurn() {
  static std::mutex turn;
  return turn;
}

// Whether the window holds the turn: from the start of its frame to the end of its submission, where the software
// renderer does its drawing. Main thread.
bool windowHoldsTheTurn = false;

void WindowTakesTheTurn() {
  if (!std::exchange(windowHoldsTheTurn, true)) ShareGroupTurn().lock();
}

// Also before the main thread waits for a player's thread, which may be waiting for the turn: a frame that ended
// without its last signal would otherwise keep it.
void WindowEndsItsTurn() {
  if (std::exchange(windowHoldsTheTurn, false)) ShareGroupTurn().unlock();
}

void* ProcAddress(void* context, const char* name) {
  return reinterpret_cast<void*>(static_cast<QOpenGLContext*>(context)->getProcAddress(name));
}

// Three slots, so that mpv draws into one while the window shows another and a third waits, drawn, to be taken.
class GlFrames final : public FrameRenderer {
 public:
  GlFrames() : _card(std::make_shared<CardFrame>()) {
    if (!CanDrawFramesOnCard()) throw std::runtime_error("the window shares no OpenGL context");
    _format = QOpenGLContext::globalShareContext()->format();
    _surface.setFormat(_format);
    _surface.create();
    if (!_surface.isValid()) throw std::runtime_error("no offscreen surface for OpenGL");
  }

  ~GlFrames() override {
    WindowEndsItsTurn();
    if (_drawer.joinable()) {
      _signal.Stop();
      _drawer.join();
    }
    _card->Show(0);
    if (const TexturePtr frame = _frame.lock()) frame->Apply();
  }

  void Start(mpv_handle* mpv) override {
    std::promise<void> started;
    std::future<void> ready = started.get_future();
    WindowEndsItsTurn();
    _drawer = std::thread([this, mpv, &started] { Run(mpv, started); });
    try {
      ready.get();
    } catch (...) {
      _drawer.join();
      throw;
    }
  }

  bool TakeFrame(TexturePtr& frame) override {
    const std::lock_guard lock(_mutex);
    if (_waiting < 0) return false;
    _shown = std::exchange(_waiting, -1);
    const Slot& slot = _slots[_shown];
    if (!frame || frame->Card() != _card.get() || frame->Width() != slot.width || frame->Height() != slot.height) {
      frame = Texture::CreateOnCard(slot.width, slot.height, _card);
      _frame = frame;
    }
    _card->Show(slot.texture);
    return true;
  }

  void Discard() override {
    const std::lock_guard lock(_mutex);
    _waiting = -1;
    _signal.Discard();
  }

  void DrawAt(int width, int height) override { _signal.SetSize(width, height); }

 private:
  void Run(mpv_handle* mpv, std::promise<void>& started) {
    std::unique_lock turn(ShareGroupTurn());
    QOpenGLContext context;
    context.setShareContext(QOpenGLContext::globalShareContext());
    context.setFormat(_format);
    if (!context.create() || !context.makeCurrent(&_surface)) {
      started.set_exception(std::make_exception_ptr(std::runtime_error("no OpenGL context for the video")));
      return;
    }
    mpv_opengl_init_params init{.get_proc_address = &ProcAddress, .get_proc_address_ctx = &context};
    mpv_render_param params[] = {{MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
                                 {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &init},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_create(&_render, mpv, params) < 0) {
      context.doneCurrent();
      started.set_exception(std::make_exception_ptr(std::runtime_error("mpv cannot draw with OpenGL")));
      return;
    }
    mpv_render_context_set_update_callback(_render, &DrawSignal::Wake, &_signal);
    turn.unlock();
    started.set_value();

    QOpenGLFunctions& gl = *context.functions();
    DrawnFrame last;
    while (const std::optional<DrawSignal::Job> job = _signal.Wait()) {
      const DrawnFrame::Due due = last.Check(*job, _render);
      if (!due.draw) continue;
      Draw(gl, *job, due.show);
      if (due.show) last = {job->width, job->height, job->discards};
    }

    turn.lock();
    mpv_render_context_set_update_callback(_render, nullptr, nullptr);
    mpv_render_context_free(_render);
    for (Slot& slot : _slots) {
      gl.glDeleteFramebuffers(1, &slot.framebuffer);
      gl.glDeleteTextures(1, &slot.texture);
    }
    context.doneCurrent();
  }

  // A frame drawn only because mpv waits for it is not shown.
  void Draw(QOpenGLFunctions& gl, const DrawSignal::Job& job, bool shown) {
    const int width = job.width, height = job.height;
    const int free = FreeSlot();
    std::unique_lock turn(ShareGroupTurn());
    Slot& slot = _slots[free];
    if (slot.width != width || slot.height != height) Resize(gl, slot, width, height);
    mpv_opengl_fbo target{.fbo = static_cast<int>(slot.framebuffer), .w = width, .h = height, .internal_format = 0};
    // The first row of the texture is the picture's top, as for every texture the window shows.
    int flip = 0;
    int block = 0;
    mpv_render_param params[] = {{MPV_RENDER_PARAM_OPENGL_FBO, &target},
                                 {MPV_RENDER_PARAM_FLIP_Y, &flip},
                                 {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &block},
                                 {MPV_RENDER_PARAM_INVALID, nullptr}};
    if (mpv_render_context_render(_render, params) < 0) return;
    // The window's context samples the texture next; it must be whole by then.
    gl.glFinish();
    turn.unlock();
    const std::lock_guard lock(_mutex);
    if (shown && job.discards == _signal.Discards()) _waiting = free;
  }

  // Neither shown nor waiting to be.
  int FreeSlot() {
    const std::lock_guard lock(_mutex);
    for (int slot = 0; slot < static_cast<int>(_slots.size()); ++slot) {
      if (slot != _shown && slot != _waiting) return slot;
    }
    return 0;
  }

  static void Resize(QOpenGLFunctions& gl, Slot& slot, int width, int height) {
    if (!slot.texture) gl.glGenTextures(1, &slot.texture);
    gl.glBindTexture(GL_TEXTURE_2D, slot.texture);
    gl.glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl.glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    if (!slot.framebuffer) gl.glGenFramebuffers(1, &slot.framebuffer);
    gl.glBindFramebuffer(GL_FRAMEBUFFER, slot.framebuffer);
    gl.glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, slot.texture, 0);
    if (gl.glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      Log::Error("::Exception the video's framebuffer is incomplete");
    }
    gl.glBindFramebuffer(GL_FRAMEBUFFER, 0);
    slot.width = width;
    slot.height = height;
  }

  const std::shared_ptr<CardFrame> _card;
  std::weak_ptr<Texture> _frame;  // the last made; told when the slots go
  QSurfaceFormat _format;
  QOffscreenSurface _surface;
  mpv_render_context* _render = nullptr;
  DrawSignal _signal;
  std::thread _drawer;
  std::mutex _mutex;
  std::array<Slot, 3> _slots;  // the drawing thread's, but for the texture names that TakeFrame reads
  int _shown = -1;
  int _waiting = -1;
};

}  // namespace

void TakeTurnsWithWindow(QQuickWindow& window) {
  QObject::connect(&window, &QQuickWindow::beforeFrameBegin, &window, &WindowTakesTheTurn, Qt::DirectConnection);
  QObject::connect(&window, &QQuickWindow::afterFrameEnd, &window, &WindowEndsItsTurn, Qt::DirectConnection);
}

std::unique_ptr<FrameRenderer> MakeGlFrameRenderer() { return std::make_unique<GlFrames>(); }

bool CanDrawFramesOnCard() {
  return QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts) && QOpenGLContext::globalShareContext() &&
         QOpenGLContext::supportsThreadedOpenGL();
}

}  // namespace engine
