#include <csignal>
#include <fstream>

#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/credentials.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/file_modes.h"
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

// Whatever the process's mask, each file is made for its owner alone and each folder open to its owner alone, and a
// file from elsewhere, or from an older install, loses its wider bits as the app copies, appends to or sets it aside.
TEST_F(Storage, WhatTheAppWritesIsTheOwnersAloneFromTheStart) {
  const OpenMask mask;
  const std::string shared = folder / "shared.json";
  std::ofstream(shared) << "{";
  chmod(shared.c_str(), 0644);
  ASSERT_EQ(ModeOf(shared), 0644u);

  Files::CreateFolder(folder / "data/cache/tiles");
  Files::Write(folder / "data/written.bin", engine::ToBytes("1"));
  Files::WriteText(folder / "data/written.txt", "1");
  Files::AppendText(folder / "data/appended.jsonl", "1\n");
  Files::Copy(shared, folder / "data/older.jsonl");
  chmod((folder / "data/older.jsonl").c_str(), 0644);
  Files::AppendText(folder / "data/older.jsonl", "1\n");
  Files::Copy(shared, folder / "data/copied.json");
  Files::Copy(shared, folder / "data/written.txt");
  Settings(folder / "data").SetInt("count", 1);
  Credentials(folder / "data").Set("token", "1");
  Files::Copy(shared, folder / "data/settings.json");
  chmod((folder / "data/settings.json").c_str(), 0644);
  Settings damaged(folder / "data");

  for (const char* name : {"data", "data/cache", "data/cache/tiles"}) EXPECT_EQ(ModeOf(folder / name), 0700u) << name;
  for (const char* name : {"written.bin", "written.txt", "appended.jsonl", "older.jsonl", "copied.json",
                           "settings.json.damaged", "credentials.bin", "credentials.key"}) {
    EXPECT_EQ(ModeOf(folder / "data/" + name), 0600u) << name;
  }
  EXPECT_EQ(ModeOf(shared), 0644u);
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
