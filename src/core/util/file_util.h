#pragma once

#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/callback.h"
#include "platform/prelude.h"

// Files and folders as the video maker and the logs need them. What does not say otherwise throws FileError.
namespace Trovi::FileUtil {

// Every line ends in "\n". A byte-order mark picks UTF-8, UTF-16 or UTF-32. A file that opens but cannot be read gives
// nothing.
std::optional<std::string> ReadFileContent(const std::string& filePath);
std::optional<Bytes> ReadFileContentBytes(const std::string& s_filePath);
// When it fails, an earlier file is left as it was.
void WriteFileContent(const std::string& filePath, std::string_view s_fileContent);
// A failure is logged and gives false and no bytes.
bool ReadVideoBinary(const std::string& s_videoFilePath, Bytes& a_readAllBytes);

// Each of \ / : * ? " < > | becomes "_".
std::string StripFileName(std::string_view name);
// "clip.mp4" with the suffix "old" becomes "clip_old1.mp4", or the first such name that is free.
void RenameFileInExist(const std::string& s_renameChkFile, std::string_view s_suffixName, bool b_preserveExtension);

void CreateDirectory(const std::vector<std::string>& s_createPath);
// Folders are not copied: it does nothing.
void CopyDirectory(const std::string& s_sourcePath, const std::string& s_targetPath);
// Empties the folder and keeps it. The first error is logged and ends the work.
void DeleteFolder(const std::string& s_dirPath);
// An indented tree of names and sizes.
std::string GetFileListAtFolder(const std::string& s_folderPath, int i_depth = 0);

// The files' root elements under one <ItemInfos>, each marked with its file's name. Throws for bad XML too.
std::string XMLFileMerge(const std::vector<std::string>& a_xmlFilePaths);
// These compare <Data ver="…"> of the kept copy, which is first made from the resource if need be, with the remote
// version. An error shows the message box and gives false or -1.
bool VersionCompare(std::string_view s_resourcePath, const std::string& s_persistDataPath, std::string_view s_remoteVer,
                    std::source_location caller = std::source_location::current());
// Dotted number by dotted number: as whole numbers without carry, 1.10.0 and 2.0.0 would count as equal.
int VersionCompareReturnNum(std::string_view s_resourcePath, const std::string& s_persistDataPath,
                            std::string_view s_remoteVer,
                            std::source_location caller = std::source_location::current());

// Asks with a HEAD request; the answer comes in a later frame.
void CheckFileExistsRemoteServer(const std::string& s_fileURL, Callback<void(bool)> cb_func);

}  // namespace Trovi::FileUtil
