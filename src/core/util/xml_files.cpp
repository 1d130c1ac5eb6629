/*
 * Checks the version in a locally kept XML document against another, and merges several XML files
 * into one text. Both comparisons get their version from LocalVersion, which copies the built-in
 * document to the kept path when no file is there. They turn its exceptions into a message box and
 * a fallback result, while XMLFileMerge lets its own reach the caller.
 */
#include <sstream>

#include <pugixml.hpp>

#include "core/overlay/message_box.h"
#include "core/util/file_util.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/scene/resources.h"
#include "platform/files.h"

namespace Trovi {
namespace {

pugi::xml_document ParseXml(const std::string& text) {
  pugi::xml_document document;
  // An empty text fails here as well, since pugixml demands a document element.
  if (const auto result = document.load_string(text.c_str()); !result) throw std::runtime_error(result.description());
  return document;
}

std::string LocalVersion(std::string_view resourcePath, const std::string& keptPath) {
  // A kept file wins over the built-in one, even if the latter names a newer version.
  if (!Files::Exists(keptPath)) {
    // Resources here are found by their file's ending, which the callers' resource paths leave out.
    const auto builtIn = Resources::LoadText(Format("{0}.xml", resourcePath));
    if (!builtIn) throw std::runtime_error("There is no version document");
    FileUtil::WriteFileContent(keptPath, *builtIn);
  }
  // Read back even just after writing, so the first run and later runs take the same path.
  const std::optional<std::string> text = FileUtil::ReadFileContent(keptPath);
  if (!text) throw std::runtime_error("The version document could not be read");
  const pugi::xml_document document = ParseXml(*text);
  // pugixml gives null handles for what is missing, so the one check below covers an absent
  // element and an absent attribute.
  const pugi::xml_attribute version = document.child("Data").attribute("ver");
  if (!version) throw std::runtime_error("The document names no version");
  return version.value();
}

void ShowVersionError(const std::exception& error, std::source_location caller) {
  const std::string place = Format("file:{0} line:{1}", Files::NameOf(caller.file_name()), caller.line());
  ShowMessageBox(Format("FileUtil>VersionCompare exception :{0} {1}", error.what(), place));
}

}  // namespace

std::string StringUtil::ToStringFromXMLnode(const pugi::xml_node& xmlNode) {
  std::ostringstream text;
  xmlNode.print(text, "", pugi::format_raw);
  return text.str();
}

std::string FileUtil::XMLFileMerge(const std::vector<std::string>& a_xmlFilePaths) {
  pugi::xml_document merged;
  pugi::xml_node root = merged.append_child("ItemInfos");
  for (const std::string& path : a_xmlFilePaths) {
    const std::optional<std::string> text = ReadFileContent(path);
    if (!text) throw FileError("Cannot read " + path);  // as a text that does not parse
    // Skipped because ParseXml would throw on it; an empty file adds nothing to the result.
    if (text->empty()) continue;
    // The copy is deep, as it must be: the parsed document is a temporary that is gone after this
    // statement.
    pugi::xml_node copy = root.append_copy(ParseXml(*text).document_element());
    pugi::xml_attribute source = copy.attribute("_sourceFile");
    // Appending without looking first could leave two attributes of one name, which is not
    // well-formed XML.
    if (!source) source = copy.append_attribute("_sourceFile");
    source = Files::NameOf(path).c_str();
  }
  // An element without children would print as a self-closing tag, so the empty result is spelled
  // out as an opening and a closing one.
  return root.first_child() ? StringUtil::ToStringFromXMLnode(root) : "<ItemInfos></ItemInfos>";
}

bool FileUtil::VersionCompare(std::string_view s_resourcePath, const std::string& s_persistDataPath,
                              std::string_view s_remoteVer, std::source_location caller) {
  try {
    // Compared as text, so "1.0" and "1.0.0" differ.
    return LocalVersion(s_resourcePath, s_persistDataPath) == s_remoteVer;
  } catch (const std::exception& error) {
    ShowVersionError(error, caller);
    // Looks like a differing version to the caller; only the message box tells the two apart.
    return false;
  }
}

int FileUtil::VersionCompareReturnNum(std::string_view s_resourcePath, const std::string& s_persistDataPath,
                                      std::string_view s_remoteVer, std::source_location caller) {
  try {
    return StringUtil::CompareVersions(LocalVersion(s_resourcePath, s_persistDataPath), s_remoteVer);
  } catch (const std::exception& error) {
    ShowVersionError(error, caller);
    return -1;
  }
}

}  // namespace Trovi
