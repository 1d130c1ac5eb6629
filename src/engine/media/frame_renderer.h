#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

#include "engine/scene/texture.h"

struct mpv_handle;
struct mpv_render_context;

namespace engine {

// Draws one playing video's frames through mpv's render interface, somewhere the screen can show them: by default its
// software renderer into memory; in a window that draws with OpenGL, its OpenGL renderer on the graphics card.
// Each draws on a thread of its own, so that the main thread only takes the newest frame.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;

  // Binds the renderer to the handle, before any file is loaded: mpv plays nothing without it. Throws when it cannot.
  // It is ended before the handle is.
  virtual void Start(mpv_handle* mpv) = 0;
  // The newest frame drawn since the last call, in `frame`, which is made anew at a new size. False when there is
  // none. Main thread.
  virtual bool TakeFrame(TexturePtr& frame) = 0;
  // Forgets what was drawn so far, and what is being drawn: the handle goes on to another file, whose first frame is
  // the next that TakeFrame gives. Main thread.
  virtual void Discard() = 0;
  // The size to draw at, the video's as shown; nothing is drawn until it is known. Main thread.
  virtual void DrawAt(int width, int height) = 0;
};

// Wakes a renderer's drawing thread whenever mpv has something for it, or the size to draw at changes. mpv calls Wake
// from its own threads. The drawing thread asks nothing of mpv's core: mpv's threads may be waiting for it to draw,
// and while they do, a property read would wait for them in turn.
class DrawSignal {
 public:
  // What the drawing thread draws at, and how many times frames had been discarded when it began.
  struct Job {
    int width = 0;
    int height = 0;
    int discards = 0;
  };

  static void Wake(void* signal);
  // Until woken or stopped; empty once stopped.
  std::optional<Job> Wait();
  void Stop();
  // Main thread; wakes the drawing thread.
  void SetSize(int width, int height);
  // Main thread: what is drawn from here on under an older count is not shown.
  void Discard();
  int Discards();

 private:
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _woken = false;
  bool _stopping = false;
  Job _job;
};

// The drawing thread's last frame. mpv also asks for its last picture to be drawn again, which after a discard may be
// the file's before; the renderer draws it again itself at another size.
struct DrawnFrame {
  // What to do when woken: draw whatever mpv asks for, since it waits for that; show a new picture, or one drawn again
  // once a picture has been shown since the last discard.
  struct Due {
    bool draw = false;
    bool show = false;
  };
  Due Check(const DrawSignal::Job& job, mpv_render_context* render) const;
  int width = 0;
  int height = 0;
  int discards = -1;
};

using FrameRendererMaker = std::function<std::unique_ptr<FrameRenderer>()>;

// Into memory, with mpv's software renderer.
std::unique_ptr<FrameRenderer> MakeSoftwareFrameRenderer();

// What every player opened from now on draws with; an empty maker goes back to the software renderer. A renderer
// that cannot start gives way to the software one, with a line in the log.
void SetFrameRendererMaker(FrameRendererMaker maker);
// What players opened now draw with: one whose frames must be in memory opens with the software renderer and puts
// this back.
FrameRendererMaker CurrentFrameRendererMaker();

}  // namespace engine
