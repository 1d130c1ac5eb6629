#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/bytes.h"
#include "engine/base/date_time.h"
#include "platform/prelude.h"

namespace pugi {
class xml_node;
}

// The app's own rules about text. General ones (trim, split, length) are in engine/base/text.h.
namespace Trovi::StringUtil {

// Versions. A part that is not a number throws std::invalid_argument.

// "1.2.3" is 123. There is no carry, so "1.10.0" and "2.0.0" are both 200: to compare, use CompareVersions.
int ConvertVerToInt(std::string_view s_verNum, std::string_view s_separate = ".");
std::string ConvertIntToVer(int i_version, std::string_view s_separate = ".");
// -1, 0 or 1, part by part; a missing part counts as 0.
int CompareVersions(std::string_view a, std::string_view b);
// Part by part, since the numbers without carry would send a member of 2.0.0 to the store for 1.10.1.
bool IsNeedUpdate(std::string_view s_localVer, std::string_view s_remoteVer);

// Characters.

bool IsKorean(char32_t ch);
// Hangul counts twice.
int GetLenString(std::string_view s_msg);
int GetASCIICodeFromChar(char32_t c_str);
bool IsValidEmail(std::string_view s_email);
bool IncludeWhitespaceName(std::string_view s_name);
std::string GetExtractDigit(std::string_view s_target);
// Keeps ASCII letters, digits and Hangul.
std::string RemoveSpecialStr(std::string_view s_chkStr);
// Keeps ASCII letters, digits, "_" and "-": the media import copies a file whose name holds anything else, Korean
// letters included.
std::string RemoveSpecialFileStr(std::string_view s_chkStr);
// The sum of the bytes of the text as UTF-16.
uint32_t TextToUint(std::string_view s_msg);
// One character for each byte of the text.
std::string UTF16ToTUF8(std::string_view s_utf16Str);

// Making text.

std::string RepeatStr(std::string_view s_repeatDivide, int i_repeatCnt);
std::string ToStringFromList(const std::vector<std::string>& list);
std::string ToStringFromXMLnode(const pugi::xml_node& xmlNode);
// A backslash and an n become a line break.
std::string ConvertNewlineContent(std::string_view s_msg);
// "01:02:05" and "62:05", rounded down.
std::string ConvertVideoPlayTimeFormat(float f_duration);
std::string ConvertVideoPlayTimeFormatSimple(float f_duration);
// Indents JSON for reading. Strings stay as they are, brackets and escaped quotes inside them too: counting quotes
// alone would break the lines of a value and lose track of strings after an escaped quote.
std::string FormatJson(std::string_view json);
// From a count of 100 ns since the year 1, commas allowed. Throws std::invalid_argument.
DateTime GetUTCTickTime(std::string_view s_includeCommaTicktime);

// These put "{N}", "{N<postfix N>}" or "[<colour N>]{N}[-]" where a regular expression matches, counting up from
// i_startCnt: in place of the first character of each match, and in place of each whole match of N and the pattern.
std::string ReplaceIncreasePattern(std::string s_convertMsg, const std::string& s_findPattern, int i_startCnt,
                                   const std::vector<std::string>& a_convertColor = {},
                                   const std::vector<std::string>& a_postFix = {});
std::string ReplaceIncreasePattern2(std::string s_convertMsg, const std::string& s_findPattern, int i_startCnt,
                                    const std::vector<std::string>& a_convertColor = {},
                                    const std::vector<std::string>& a_postFix = {});

// Paths and FFmpeg command lines.

std::string GetValidFilePath(std::string_view s_filePath);
std::string RemoveWhiteSpaceFileName(std::string_view s_filePath);
std::string StripQuotation(std::string_view s_path);
// The path as it is: the command builders pass every path through it, and each path is an argument of its own.
std::string MakeFilePathWrap(std::string_view s_filePath);
// The arguments to start a program with, in place of a shell: blanks part them, except inside double quotes, where a
// backslash escapes the next character.
std::vector<std::string> SplitCommandLine(std::string_view commandLine);
// Writes the list for "-f concat" beside the first input and returns its path. Takes paths that are not wrapped.
// Throws std::invalid_argument for no paths or one with a line break, and FileError.
std::string GetInputsFile(const std::vector<std::string>& inputPaths);

// DES-CBC with Base64. A failure is logged and gives an empty text rather than the part done, which a caller would take
// for the whole; ToEncrypt throws for a key not of 8 bytes.

std::string ToEncrypt(std::string_view s_msg, ByteView byte_key, ByteView byte_iv);
std::string ToDecrypt(std::string_view s_msg, ByteView byte_key, ByteView byte_iv);

// Logging. Lines carry a colour tag unless the colour is "black".

// The last 500 characters.
void PrintDebugLog(std::string_view s_prefix, std::string_view s_errMsg, std::string_view s_color);
// All of it, in lines of 5000 characters.
void PrintLog(std::string_view s_content, std::string_view s_color = "black");
// The first 5000 characters.
void PrintTruncate(std::string_view s_content, std::string_view s_color = "black");
// Replaces that file of the log folder. A failure shows the message box.
void WriteFileLog(std::string_view s_writeFilePath, std::string_view s_content);

}  // namespace Trovi::StringUtil
