#pragma once

#include <string>
#include <system_error>

// The member's files are the member's alone: what the app writes is made readable by its owner only as it is created,
// never loosened by the process's mask and tightened afterwards.
namespace engine::owner_only {

inline constexpr unsigned kFileMode = 0600;
inline constexpr unsigned kFolderMode = 0700;

// open(2) with O_CREAT among `flags`: the descriptor, or -1 with errno set. A file that is there keeps its owner's
// rights and loses the others'.
int Open(const std::string& path, int flags);
// Makes the folder and any parents missing, each owner-only; folders that are there are left as they are.
void MakeFolders(const std::string& path, std::error_code& error);
// An empty file of the owner's, or the one there emptied, for a writer that opens files by name itself (FFmpeg's).
void MakeEmptyFile(const std::string& path, std::error_code& error);

}  // namespace engine::owner_only
