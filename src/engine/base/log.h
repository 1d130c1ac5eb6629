#pragma once

#include <string_view>

namespace engine {

// The log. Safe to write from any thread.
namespace Log {

enum class Level {
  Debug,
  Info,
  Warning,
  Error,  // something outside went wrong: a reply, a file, a device
  Fault,  // the program is wrong: an escaped exception, a missing template or child, a QML warning. Fails tests.
};

void Write(Level level, std::string_view line);
inline void Debug(std::string_view line) { Write(Level::Debug, line); }
inline void Info(std::string_view line) { Write(Level::Info, line); }
inline void Warning(std::string_view line) { Write(Level::Warning, line); }
inline void Error(std::string_view line) { Write(Level::Error, line); }
inline void Fault(std::string_view line) { Write(Level::Fault, line); }

// Logs the exception being handled as a fault. Call it only inside a catch block.
void CurrentException();

// Lines below this level are not printed. It starts at Warning, or at Debug when TROVI_LOG=debug.
void SetPrintLevel(Level level);

// Receives every line, printed or not, between AddSink and RemoveSink. Calls never overlap.
class Sink {
 public:
  virtual ~Sink() = default;
  virtual void OnLine(Level level, std::string_view line) = 0;
};
void AddSink(Sink* sink);
void RemoveSink(Sink* sink);

}  // namespace Log

// Runs `work`; an exception ends only that work and is logged.
template <class F>
void Guarded(F&& work) {
  try {
    work();
  } catch (...) {
    Log::CurrentException();
  }
}

}  // namespace engine
