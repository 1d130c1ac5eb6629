#include "core/overlay/message_box.h"
#include "core/util/file_util.h"
#include "core/util/string_util.h"
#include "engine/base/per_run.h"
#include "platform/files.h"

namespace Trovi {

void StringUtil::WriteFileLog(std::string_view s_writeFilePath, std::string_view s_content) {
  try {
    const std::string folder = Files::Combine(Use<DataFolders>().persistent, "Quillvane_log");
    Files::CreateFolder(folder);
    // Separators in the name become "_", so that no path handed in can write outside the log folder.
    FileUtil::WriteFileContent(Files::Combine(folder, FileUtil::StripFileName(s_writeFilePath)), s_content);
  } catch (const FileError& error) {
    // A C++ exception carries no stack trace; its text says which file and why.
    ShowMessageBox(error.what());
  }
}

}  // namespace Trovi
