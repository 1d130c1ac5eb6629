/*
 * Checks FileUtil against real files in a temporary folder, and its remote check against a small
 * HTTP server on the loopback interface. Make writes each input file and hands back its path for
 * the function under test. The XML and remote tests also need a Driver, which they run until a log
 * line or an answer arrives. FileHost records requests as it serves them, so its list of lines is
 * shared with the test under a mutex.
 */
#include "core/util/file_util.h"

#include <csignal>
#include <mutex>
#include <set>

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/socket.h>

#include "core/module.h"
#include "engine/scene/resources.h"
#include "platform/files.h"
#include "support/driver.h"
#include "support/log_watch.h"
#include "support/loopback_host.h"
#include "support/scripted_phone.h"

namespace Trovi::FileUtil {
namespace {

using testing::ElementsAre;

// Answers each request with 200 for the paths it holds and 404 for the rest, and notes the request lines.
class FileHost {
 public:
  explicit FileHost(std::set<std::string> paths) : _paths(std::move(paths)) {}

  std::string Url() const { return _host.Url(); }
  // Returns a copy made under the lock, so the caller's list cannot change while another request
  // is being answered.
  std::vector<std::string> RequestLines() const {
    const std::scoped_lock lock(_mutex);
    return _lines;
  }

 private:
  void Answer(int connection) {
    std::string request;
    char chunk[1024];
    // The head may arrive in pieces, so reading goes on until its closing blank line. A closed
    // connection (0) or an error (-1) ends the loop too, and the answer is then built from what
    // has come.
    for (ssize_t got;
         request.find("\r\n\r\n") == std::string::npos && (got = recv(connection, chunk, sizeof chunk, 0)) > 0;) {
      request.append(chunk, got);
    }
    const std::string line = request.substr(0, request.find("\r\n"));
    // Takes what lies between the first and last space: in "HEAD /clips/a.mp4 HTTP/1.1" these are
    // at 4 and 17, which gives 12 characters from position 5.
    const std::string path = line.substr(line.find(' ') + 1, line.rfind(' ') - line.find(' ') - 1);
    const std::string status = _paths.contains(path) ? "200 OK" : "404 Not Found";
    {
      // Noted before the answer goes, so that a caller who has its answer finds its request among the lines.
      const std::scoped_lock lock(_mutex);
      _lines.push_back(line);
    }
    const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
    // With MSG_NOSIGNAL a client that has already hung up causes a failed send instead of a
    // SIGPIPE, which would end the test process.
    send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
  }

  const std::set<std::string> _paths;
  mutable std::mutex _mutex;
  std::vector<std::string> _lines;
  // Declared last because its handler uses the members above: they are built before it and
  // destroyed after it.
  LoopbackHost _host{"http", [this](int connection) { Answer(connection); }};
};

class FileUtilTest : public testing::Test {
 protected:
  // Creates the parent folder first, so names such as "a/small" work. A name used again replaces
  // the earlier content.
  std::string Make(std::string_view name, std::string_view content) {
    Files::CreateFolder(Files::FolderOf(folder / name));
    Files::WriteText(folder / name, content);
    return folder / name;
  }

  TempFolder folder;
};

TEST_F(FileUtilTest, ReadsLinesInAnyMarkedEncoding) {
  // The mark is dropped, "\r\n" and a lone "\r" each end a line, and the last line gains a "\n" it
  // did not have.
  EXPECT_EQ(ReadFileContent(Make("a", "\xEF\xBB\xBFx\r\ny\rz")), "x\ny\nz\n");
  // The length is given because the literal holds zero bytes, where a plain C string would end.
  EXPECT_EQ(ReadFileContent(Make("a", {"\xFF\xFE\x00\xAC\x3D\xD8\x00\xDE", 8})), "가😀\n");
  // This UTF-32 mark starts with the same two bytes as the UTF-16 one above, so a reader has to
  // rule out the longer mark first.
  EXPECT_EQ(ReadFileContent(Make("a", {"\xFF\xFE\x00\x00\x00\xAC\x00\x00\x00\xF6\x01\x00", 12})), "가😀\n");
  EXPECT_EQ(ReadFileContent(Make("a", {"\x00\x00\xFE\xFF\x00\x00\xAC\x00\x00\x01\xF6\x00", 12})), "가😀\n");
  EXPECT_EQ(ReadFileContent(Make("a", "")), "");
  EXPECT_THROW(ReadFileContent(folder / "missing"), FileError);
  EXPECT_THROW(ReadFileContentBytes(folder / "missing"), FileError);
  // A folder opens as a file does, but no read of it succeeds.
  EXPECT_EQ(ReadFileContent(folder.Path()), std::nullopt);
  EXPECT_EQ(ReadFileContentBytes(folder.Path()), std::nullopt);
  const LogWatch log;
  // Starts with one byte, so that finding it empty proves a failed read clears the caller's
  // buffer.
  Bytes video{1};
  EXPECT_FALSE(ReadVideoBinary(folder / "missing", video));
  EXPECT_TRUE(video.empty());
  EXPECT_TRUE(log.Logged("FileUtil>ReadVideoBinary Exception :"));
}

TEST_F(FileUtilTest, AWriteErrorIsReportedAndTheOldFileStays) {
  const std::string path = Make("log", "old");
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // Lowers only the soft limit; the hard one stays, so the process may raise the limit again
  // afterwards.
  const rlimit tight{100, usual.rlim_max};
  // By default SIGXFSZ ends the process. Ignored, it lets the write past 100 bytes fail with an
  // error that can be reported.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  EXPECT_THROW(WriteFileContent(path, std::string(200, 'x')), FileError);
  // The limit holds for the whole process, so it is lifted before anything else writes a file.
  setrlimit(RLIMIT_FSIZE, &usual);
  EXPECT_EQ(Files::ReadText(path), "old");
  // A single entry shows that the failed write left no partial file beside the old one.
  EXPECT_EQ(Files::List(folder.Path()).size(), 1u);
}

TEST_F(FileUtilTest, ListsRenamesAndEmpties) {
  Make("a/small", "0123456789");
  Make("clip_old1.mp4", "");
  // The name clip_old1.mp4 is taken, so the file gets the next number, clip_old2.mp4. Its
  // 2,048,000 bytes are listed as 2,000k, in units of 1024, and the ten bytes of "small" as 0k.
  RenameFileInExist(Make("clip.mp4", std::string(2'048'000, 'x')), "old", true);
  EXPECT_EQ(GetFileListAtFolder(folder.Path()),
            "-clip_old1.mp4  size:0k\n-clip_old2.mp4  size:2,000k\n[a]\n -small  size:0k\n");
  DeleteFolder(folder.Path());
  EXPECT_EQ(GetFileListAtFolder(folder.Path()), "");
  // With false as the last argument the extension is dropped, where true kept it above: clip.mp4
  // becomes clip1.
  RenameFileInExist(Make("clip.mp4", ""), "", false);
  EXPECT_TRUE(Files::Exists(folder / "clip1"));
  EXPECT_EQ(StripFileName(R"(a\/:*?"<>|가)"), "a_________가");
}

TEST_F(FileUtilTest, MergesAndComparesXmlDocuments) {
  Driver driver;
  const ScriptedPhone phone;
  RegisterCoreModule();
  const std::string data = Make("data.xml", R"(<?xml version="1.0"?><Data ver="1.2.3"><a/></Data>)");
  const std::string marked = Make("sub/marked.xml", R"(<Item _sourceFile="old.xml" id="7"/>)");
  // Each root element goes under ItemInfos with its file's name, without the folder, in
  // _sourceFile; a value already there, such as "old.xml", is replaced.
  EXPECT_EQ(XMLFileMerge({data, Make("empty.xml", ""), marked}),
            R"(<ItemInfos><Data ver="1.2.3" _sourceFile="data.xml"><a/></Data>)"
            R"(<Item _sourceFile="marked.xml" id="7"/></ItemInfos>)");
  EXPECT_TRUE(VersionCompare("none", data, "1.2.3"));
  EXPECT_EQ(VersionCompareReturnNum("none", data, "1.2.4"), -1);
  EXPECT_EQ(VersionCompareReturnNum("none", data, "1.2.3"), 0);
  // Parts are compared as numbers from the left: 2 against 1 in the second place decides, although
  // 20 is more than 3 in the third.
  EXPECT_EQ(VersionCompareReturnNum("none", data, "1.1.20"), 1);
  EXPECT_FALSE(VersionCompare("none", folder / "missing.xml", "1"));
  driver.WaitForText("FileUtil>VersionCompare exception :There is no version document");
  // Without a kept copy the built-in document is copied out first; this one names no version.
  const std::string kept = folder / "kept.xml";
  // A document without a version gives -1, the same number as an older one; only the log line
  // tells them apart.
  EXPECT_EQ(VersionCompareReturnNum("Character/Dokkaebi/anievent", kept, "1"), -1);
  EXPECT_EQ(Files::ReadText(kept), Resources::LoadText("Character/Dokkaebi/anievent.xml"));
  driver.WaitForText("FileUtil>VersionCompare exception :The document names no version");
}

// Only the head of the file is asked for; a missing file or no server at all answers false, with a log line.
TEST_F(FileUtilTest, AsksTheServerWhetherAFileIsThere) {
  Driver driver;
  const FileHost host({"/clips/a.mp4"});
  const LogWatch log;
  const auto there = [&](const std::string& url) {
    // Empty until the callback runs, which keeps "no answer yet" apart from an answer of false.
    std::optional<bool> answer;
    CheckFileExistsRemoteServer(url, Callback<void(bool)>::Unowned([&](bool found) { answer = found; }));
    driver.WaitUntil([&] { return answer.has_value(); }, 10);
    return *answer;
  };
  EXPECT_TRUE(there(host.Url() + "/clips/a.mp4"));
  EXPECT_FALSE(log.Logged("CheckFileExistsRemoteServer"));
  EXPECT_FALSE(there(host.Url() + "/clips/b.mp4"));
  EXPECT_TRUE(log.Logged("<color=red>CheckFileExistsRemoteServer exception :HTTP 404</color>"));
  EXPECT_THAT(host.RequestLines(), ElementsAre("HEAD /clips/a.mp4 HTTP/1.1", "HEAD /clips/b.mp4 HTTP/1.1"));
  // Nothing is expected to listen on port 1, so here the connection itself fails and no HTTP
  // status comes back.
  EXPECT_FALSE(there("http://127.0.0.1:1/clips/a.mp4"));
}

}  // namespace
}  // namespace Trovi::FileUtil
