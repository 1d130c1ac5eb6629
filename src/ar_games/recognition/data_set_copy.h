#pragma once

#include <string>

namespace Trovi {

// The working copy of a data set that the app ships read-only: persistent folder / DataSet / <name> / <app version>,
// holding <name>.dat and <name>.xml.
namespace DataSetCopy {

inline constexpr char SUB_FOLDER[] = "DataSet";

std::string DataSetFolder(const std::string& name);
std::string VersionFolder(const std::string& name);
std::string XmlPath(const std::string& name);
// Both files are there and the features pass their check: an interrupted or failed copy is not usable.
bool IsUsable(const std::string& name);
// One of the two files ("<name>.dat" or "<name>.xml") from the app's resources into the version folder. False, with a
// log line, when the resource cannot be read or the file cannot be written.
bool CopyFile(const std::string& name, const std::string& fileName);

}  // namespace DataSetCopy
}  // namespace Trovi
