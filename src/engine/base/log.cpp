/*
 * Sends each line, under one mutex, to stderr if its level reaches the threshold and then to every
 * sink. Mutex, sinks and threshold share one state made on first use. The mutex is not recursive
 * and stays held during OnLine, so a sink must not log, add or remove sinks from there.
 */
#include "engine/base/log.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

namespace engine::Log {
namespace {

Level FirstPrintLevel() {
  const char* wanted = std::getenv("TROVI_LOG");
  return wanted && std::string_view(wanted) == "debug" ? Level::Debug : Level::Warning;
}

struct State {
  std::mutex mutex;
  std::vector<Sink*> sinks;
  Level printLevel = FirstPrintLevel();
};

// Never destroyed: libraries still log while the process exits.
State& Shared() {
  static State& state = *new State;
  return state;
}

}  // namespace

void Write(Level level, std::string_view line) {
  // Indexed by the level's number, so the order must match the enumeration.
  static constexpr const char* kNames[] = {"debug", "info", "warning", "error", "fault"};
  const std::lock_guard lock(Shared().mutex);
  if (level >= Shared().printLevel) {
    // A view need not end in a zero byte, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", kNames[static_cast<int>(level)], static_cast<int>(line.size()), line.data());
  }
  for (Sink* sink : Shared().sinks) sink->OnLine(level, line);
}

void CurrentException() {
  try {
    // Rethrows the exception in flight so the handlers below can sort it by type; with none in
    // flight this ends the program.
    throw;
  } catch (const std::exception& error) {
    Fault(std::string("Exception: ") + error.what());
  } catch (...) {
    Fault("Exception of an unknown type");
  }
}

void SetPrintLevel(Level level) {
  const std::lock_guard lock(Shared().mutex);
  Shared().printLevel = level;
}

void AddSink(Sink* sink) {
  const std::lock_guard lock(Shared().mutex);
  Shared().sinks.push_back(sink);
}

void RemoveSink(Sink* sink) {
  const std::lock_guard lock(Shared().mutex);
  // Write holds the same lock, so once this returns no other thread is still inside the sink's
  // OnLine.
  std::erase(Shared().sinks, sink);
}

}  // namespace engine::Log
