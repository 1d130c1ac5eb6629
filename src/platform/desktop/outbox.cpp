/*
 * Appends one line per event to outbox.jsonl, with the time and kind set before the members of
 * `details`. A FileError ends in the log, so callers carry on either way.
 */
#include "platform/desktop/outbox.h"

#include "engine/base/date_time.h"
#include "engine/base/log.h"
#include "engine/base/per_run.h"
#include "platform/files.h"

namespace platform {

using namespace engine;

void WriteToOutbox(std::string_view kind, const Json& details) {
  Json line = Json::Object({{"time", DateTime::Now().ToString()}, {"kind", kind}});
  for (const auto& [key, value] : details.Members()) line.Set(key, value);
  try {
    Files::AppendText(Use<DataFolders>().persistent + "/outbox.jsonl", line.Dump() + "\n");
  } catch (const FileError& error) {
    Log::Error(error.what());
  }
}

}  // namespace platform
