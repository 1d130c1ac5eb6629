#include <cmath>

#include <gmock/gmock.h>

#include "core/overlay/message_box.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "main/battery/battery_manager.h"
#include "main/older/hearts/have_heart_file.h"
#include "main/older/hearts/ui_heart_system.h"
#include "main/older/hearts/ui_main_heart_gauge_popup.h"
#include "main/older/hearts/ui_main_heart_obj.h"
#include "platform/files.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The file as the gauge has always written it: count 2, charge start 2026-01-02 03:04:05 (local).
const Bytes kSavedFile = [] {
  Bytes bytes = {0x00, 1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 1, 0, 0, 0, 0, 0, 0, 0, 0x0C, 2, 0, 0, 0};
  const auto text = [&](std::string_view value) {
    bytes.push_back(static_cast<uint8_t>(value.size()));
    bytes.insert(bytes.end(), value.begin(), value.end());
  };
  text("Any-Library, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null");
  bytes.insert(bytes.end(), {0x05, 1, 0, 0, 0});
  text("UIHeartSystem+HaveHeartInfo");
  bytes.insert(bytes.end(), {2, 0, 0, 0});
  text("i_haveHeartCnt");
  text("date_chargeTime");
  bytes.insert(bytes.end(), {0, 0, 8, 13, 2, 0, 0, 0, 2, 0, 0, 0});
  bytes.insert(bytes.end(), {0x80, 0x00, 0xB7, 0x96, 0xAB, 0x49, 0xDE, 0x88, 0x0B});
  return bytes;
}();

TEST(HaveHeartFileTest, ReadsTheKeptLayoutAndWritesItBack) {
  const HaveHeartRecord record = HaveHeartFile::Decode(kSavedFile);
  EXPECT_EQ(record.i_haveHeartCnt, 2);
  EXPECT_EQ(record.date_chargeTime, DateTime(2026, 1, 2, 3, 4, 5));
  EXPECT_EQ(HaveHeartFile::Decode(HaveHeartFile::Encode(record)), record);
}

TEST(HaveHeartFileTest, RefusesAnythingButThatLayout) {
  const auto changed = [](size_t at, uint8_t value) {
    Bytes bytes = kSavedFile;
    bytes.at(at) = value;
    return bytes;
  };
  Bytes cut(kSavedFile.begin(), kSavedFile.end() - 5);
  Bytes longer = kSavedFile;
  longer.push_back(0);
  Bytes hugeText = kSavedFile;
  hugeText[22] = 0xFF;  // the library name's length runs past the end
  const std::vector<std::pair<const char*, Bytes>> damaged = {
      {"empty", {}},
      {"cut", cut},
      {"trailing byte", longer},
      {"huge text", hugeText},
      {"not a header", changed(0, 0x01)},
      {"other class", changed(kSavedFile.size() - 80, 'X')},
      {"count as a string", changed(kSavedFile.size() - 23, 18)},
  };
  for (const auto& [what, bytes] : damaged) EXPECT_THROW(HaveHeartFile::Decode(bytes), std::runtime_error) << what;
}

class HeartTest : public AppTest {
 protected:
  void SetUp() override { SignIn(); }

  void Status(int64_t held, int chargingTime = 1800, const char* free = "false") {
    server.Reply("AI211", Format(R"({{"result": "ok", "result_text": "", "battery_quantity": {0}, "charging_time": {1},
                                     "event_flag": "{2}", "total_charge_time": 0, "today_battery_buy_count": 0}})",
                                 held, chargingTime, free));
  }
  Ref<UIHeartSystem> Start() {
    const auto hearts = UIHeartSystem::GetInstance();
    app->WaitForIdle();
    app->Skip(0.1);
    return hearts;
  }
  HaveHeartRecord Saved() { return HaveHeartFile::Decode(Files::Read(UIHeartSystem::GetInstance()->SavePath())); }
};

TEST_F(HeartTest, AFirstRunWritesThreeHeartsThenTakesTheServersCount) {
  Status(1, 600, "TRUE");
  const auto hearts = Start();
  EXPECT_EQ(Saved().i_haveHeartCnt, 3);
  EXPECT_LT(std::abs((Saved().date_chargeTime - hearts->CurrentServerTime()).TotalSeconds()), 5);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 1);
  EXPECT_EQ(UIHeartSystem::i_needChargeHeartTime(), 600);
  EXPECT_TRUE(hearts->_b_unlimitedBatteryEvent());
}

// The charge starts at the server's present time, so the first tick refills nothing.
TEST_F(HeartTest, HeartsComeOneCycleAfterTheStatusAndAreSaved) {
  Status(1, 600);
  const auto hearts = Start();
  app->Skip(5);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 1);
  EXPECT_NEAR(hearts->GetChargeHeartPercent(), 6.0 / 600, 2.0 / 600);
  app->Skip(600);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 2);
  EXPECT_EQ(Saved().i_haveHeartCnt, 2);
  app->Skip(1200);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 3);
  EXPECT_EQ(hearts->GetChargeHeartPercent(), 0);
}

// The cycle is one for the class: a heart system placed in a scene is not the run's one, yet the cycle of its status
// reply is the run's one's too.
TEST_F(HeartTest, EveryHeartSystemChargesByTheLatestCycle) {
  Status(1, 600);
  const auto hearts = Start();
  app->Skip(29);
  Status(1, 300);
  const Ref<UIHeartSystem> placed = SceneObject::Create("placedHearts")->AddComponent<UIHeartSystem>();
  app->WaitUntil([&] { return placed->IsLoadCompleted(); }, 10);
  EXPECT_EQ(UIHeartSystem::GetInstance(), hearts);
  EXPECT_NEAR(hearts->GetChargeHeartPercent(), 30.0 / 300, 3.0 / 300);
}

// The battery manager asks for the same status; the gauge's own request takes no reply from it.
TEST_F(HeartTest, TheGaugeAndTheBatteryManagerEachHaveTheirStatusWhenBothWait) {
  server.Delay("AI211", 300, 2);
  const auto batteries = BatteryManager::Instance();
  batteries->ReqeustGetBatteryStatus();
  const auto hearts = UIHeartSystem::GetInstance();
  app->WaitUntil([&] { return hearts->IsLoadCompleted(); }, 10);
  app->WaitUntil([&] { return batteries->Data().battery_quantity > 0; }, 10);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), static_cast<int>(batteries->Data().battery_quantity));
}

// The largest count the server can send stays a count above the most, never a negative one.
TEST_F(HeartTest, ACountAboveTheMostFillsEveryHeartAndAddsNone) {
  for (const auto& [held, count] : {std::pair<int64_t, int32_t>{10, 10}, {UINT32_MAX, INT32_MAX}}) {
    Status(held);
    const auto hearts = Start();
    hearts->OnAfterLoginEvent(CustomEvent("afterLogin"));
    app->WaitForIdle();
    app->Skip(4000);
    EXPECT_EQ(hearts->_i_haveHeartCnt(), count) << held;
    EXPECT_EQ(hearts->GetChargeHeartPercent(), 0) << held;
  }
}

TEST_F(HeartTest, PayingSavesAndStopsAtNothing) {
  Status(1);
  const auto hearts = Start();
  hearts->PayHeart();
  hearts->PayHeart();
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 0);
  EXPECT_EQ(Saved().i_haveHeartCnt, 0);
}

TEST_F(HeartTest, ThePaidCountOutlivesARestartUntilTheServerSpeaks) {
  Status(2);
  Start()->PayHeart();
  Restart();
  SignIn();
  server.Delay("AI211", 3000);
  const auto hearts = UIHeartSystem::GetInstance();
  hearts->PayHeart();  // before the status: the file's 1 heart is paid
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 0);
  EXPECT_EQ(Saved().i_haveHeartCnt, 0);
}

TEST_F(HeartTest, ADamagedFileIsToldAndGivesAFreshRecordThatTheStatusUpdates) {
  Files::WriteText(UIHeartSystem::GetInstance()->SavePath(), "not a heart file");
  Status(2);
  const auto hearts = Start();
  EXPECT_TRUE(app->SeesText("UIHeartSystem>LoadSaveHeartInfo exception :heart file, byte 1"));
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 2);
  EXPECT_EQ(Saved().i_haveHeartCnt, 3);  // the fresh record replaced the damage
  hearts->PayHeart();
  EXPECT_EQ(Saved().i_haveHeartCnt, 1);
  // Damaged again while a record is in memory: that record stands and no full one is written over the file.
  Files::WriteText(hearts->SavePath(), "not a heart file");
  Status(2);
  hearts->OnAfterLoginEvent(CustomEvent("afterLogin"));
  app->WaitForIdle();
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 2);
  EXPECT_EQ(Files::ReadText(hearts->SavePath()), "not a heart file");
}

TEST_F(HeartTest, ASyncTakesAWholeCountAndRefusesAnythingElse) {
  Status(3);
  const auto hearts = Start();
  hearts->UpdateBatterySync(Json::Parse(R"({"battery_quantity": "1"})"));
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 1);
  EXPECT_EQ(Saved().i_haveHeartCnt, 1);
  for (const char* bad : {R"({})", R"({"battery_quantity": "many"})", R"({"battery_quantity": 1.5})"}) {
    hearts->UpdateBatterySync(Json::Parse(bad));
    EXPECT_EQ(hearts->_i_haveHeartCnt(), 1) << bad;
  }
  EXPECT_TRUE(QuarnoMessageBox_new::IsLaunchMessagebox());
  app->Skip(700);
  EXPECT_EQ(hearts->_i_haveHeartCnt(), 1);  // a sync starts the cycle now, too
}

// A pulse fills the heart to the charge given and bounces it once, back to its own size.
TEST_F(HeartTest, APulseFillsTheHeartAndBouncesItOnce) {
  Status(3);
  Start();
  const Ref<SceneObject> object = ShowPopup<UIMainHeartGaugePopUp>()->Child("Heart_2");
  const auto heart = object->GetComponent<UIMainHeartObj>();
  heart->UpdateHeartPercentNPulse(0.4f);
  EXPECT_FLOAT_EQ(heart->ActiveHeart()->FillAmount(), 0.4f);
  app->WaitUntil([&] { return object->LocalScale().x > 1.1f; }, 5);
  app->WaitUntil([&] { return std::abs(object->LocalScale().x - 1) < 0.01f; }, 5);
  for (int frame = 0; frame < 150; ++frame) {
    app->Step();
    ASSERT_NEAR(object->LocalScale().x, 1, 0.06) << frame;
  }
}

TEST_F(HeartTest, TheGaugeFillsFullHeartsShowsTheChargeOnTheNextAndPays) {
  Status(2, 100);
  Start();
  const auto gauge = ShowPopup<UIMainHeartGaugePopUp>();
  app->Skip(50);
  const auto fill = [&](int heart) {
    return gauge->Child(Format("Heart_{0}", heart))->Child<Image>("img_activeHeart")->FillAmount();
  };
  EXPECT_EQ(fill(1), 1);
  EXPECT_EQ(fill(2), 1);
  EXPECT_NEAR(fill(3), 0.5, 0.03);
  app->Tap("하트 쓰기");
  app->Skip(0.1);
  EXPECT_EQ(fill(1), 1);
  EXPECT_NEAR(fill(2), 0.5, 0.03);
  EXPECT_EQ(fill(3), 0);
  app->Tap("하트 쓰기");
  app->Skip(0.1);
  // With no heart left the button still pays: nothing, but the file is written again.
  Files::Remove(UIHeartSystem::GetInstance()->SavePath());
  app->Tap("하트 쓰기");
  app->Skip(0.1);
  EXPECT_EQ(Saved().i_haveHeartCnt, 0);
}

}  // namespace
}  // namespace Trovi
