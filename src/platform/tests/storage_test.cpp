#include <csignal>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/log_watch.h"
#include "support/temp_folder.h"

namespace platform {
namespace {

using testing::HasSubstr;
using testing::Not;

class Storage : public testing::Test {
 protected:
  engine::LogWatch log;
  TempFolder folder;
};

TEST_F(Storage, SettingsOutliveTheRun) {
  const std::string oddName("\0\x1F\uFFFD", 5);
  Settings written(folder.Path());
  written.SetInt("count", -3);
  written.SetFloat("volume", 0.3f);
  written.SetString(oddName, "12");

  const Settings read(folder.Path());
  EXPECT_EQ(read.GetInt("count"), -3);
  EXPECT_EQ(read.GetFloat("volume"), 0.3f);
  EXPECT_EQ(read.GetString(oddName), "12");
  EXPECT_EQ(read.GetInt(oddName, 7), 7);
}

TEST_F(Storage, DamagedSettingsGiveDefaultsAndALogLine) {
  for (const char* content : {R"({"count":3,"vol)", "\xFF\x01garbage", "", "[3]"}) {
    const engine::LogWatch lines;
    Files::WriteText(folder / "settings.json", content);
    Settings settings(folder.Path());
    EXPECT_EQ(settings.GetInt("count", 9), 9);
    EXPECT_TRUE(lines.Logged("is damaged"));
    EXPECT_EQ(Files::ReadText(folder / "settings.json.damaged"), content);
    settings.SetInt("count", 4);
    EXPECT_EQ(Settings(folder.Path()).GetInt("count"), 4);
  }
}

TEST_F(Storage, AKillWhileWritingLeavesTheOldSettingsOrTheNew) {
  const std::string values[] = {std::string(200'000, 'a'), std::string(200'000, 'b')};
  Settings settings(folder.Path());
  settings.SetString("value", values[0]);
  for (int round = 1; round <= 20; ++round) {
    const pid_t writer = fork();
    ASSERT_GE(writer, 0);
    for (int i = 0; writer == 0; ++i)
      Files::WriteText(folder / "settings.json", R"({"value":")" + values[i % 2] + "\"}");
    usleep(round * 700);
    kill(writer, SIGKILL);
    waitpid(writer, nullptr, 0);
    const std::string left = Settings(folder.Path()).GetString("value");
    ASSERT_TRUE(left == values[0] || left == values[1]);
  }
}

TEST_F(Storage, AFailedWriteIsLoggedAndTriedAgain) {
  Settings settings(folder / "later");
  settings.SetInt("count", 1);
  EXPECT_TRUE(log.Logged("Cannot open"));
  Files::CreateFolder(folder / "later");
  settings.SetInt("count", 1);
  EXPECT_EQ(Settings(folder / "later").GetInt("count"), 1);
}

TEST_F(Storage, CredentialsAreSealedAndForTheOwnerOnly) {
  Credentials(folder.Path()).Set("token", "very secret");
  EXPECT_EQ(Credentials(folder.Path()).Get("token"), "very secret");
  for (const Files::Entry& file : Files::List(folder.Path())) {
    struct stat status {};
    stat(file.path.c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0600u) << file.name;
    EXPECT_THAT(Files::ReadText(file.path), Not(HasSubstr("secret")));
  }

  engine::Bytes sealed = Files::Read(folder / "credentials.bin");
  sealed[sealed.size() - 4] ^= 1;
  Files::Write(folder / "credentials.bin", sealed);
  EXPECT_FALSE(Credentials(folder.Path()).Has("token"));
  EXPECT_TRUE(log.Logged("is damaged"));
}

}  // namespace
}  // namespace platform
