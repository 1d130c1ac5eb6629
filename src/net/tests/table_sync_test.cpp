/*
 * Runs the start-up sync of the data tables against the test server: the version check, the
 * downloads it leads to, the cache files they are written to and the lookups that read the result.
 * Sync clears the server's log before it loads, so Fetched names the requests of that round alone,
 * in order and with repeats. Restart drops what is in memory but leaves the cache files. Between
 * rounds the tests spoil replies, cache files or the place they are written to, then check what is
 * fetched again, what can still be looked up and which notice appears.
 */
#include "net/tables/table_sync.h"

#include <random>
#include <set>

#include <gmock/gmock.h>

#include "engine/base/reflect.h"
#include "net/tables/data_table_downloader.h"
#include "net/tables/lookups.h"
#include "net/tables/table_catalogue.h"
#include "net/tests/net_test.h"
#include "platform/files.h"
#include "platform/http.h"

namespace Trovi {
namespace {

class TableSync : public AppTest {
 protected:
  // Whether start-up would go on.
  bool Sync() {
    server.ClearLog();
    return LoadTables();
  }
  std::vector<std::string> Fetched() const {
    std::vector<std::string> names;
    // The path "/tables/VipDataTable.json" becomes "VipDataTable".
    for (const SeenRequest& request : server.Requests("/tables/")) names.push_back(Files::StemOf(request.path));
    return names;
  }
  static std::string CacheFile(std::string_view name) {
    return DataTableManager::GetLoadPath() + std::string(name) + ".bytes";
  }
};

TEST_F(TableSync, FetchesEverythingOnceAndThenOnlyWhatIsNotReadBack) {
  // Before anything is loaded, a lookup finds no row and a listing is empty; neither fails.
  EXPECT_FALSE(Row<StakingTextDataTable>(1));
  EXPECT_TRUE(Rows<TutorialURLDataTable>().empty());
  ASSERT_TRUE(Sync());
  // With nothing cached, every table's version goes out as 0.
  const SeenRequest check = server.LastRequest("AI006");
  // Two other keys come first and then one version for each of the eighteen tables, which is why
  // the loop starts at 2.
  ASSERT_EQ(check.keys.size(), 2u + 18u);
  for (size_t i = 2; i < check.keys.size(); ++i) EXPECT_EQ(check.Value(check.keys[i]), "0") << check.keys[i];
  EXPECT_THAT(
      Fetched(),
      ElementsAre("LeafletMallDataTable", "PlayerDataTable", "MonsterDataTable", "DailyMonsterDataTable",
                  "DailyMonsterLPDataTable", "BatteryChargeDataTable", "ProductsDataTable", "MonsterBalancingDataTable",
                  "DailyRespawnLPDataTable", "DailyRespawnPinDataTable", "BossMonsterDataTable",
                  "BossMonsterBalancingDataTable", "StakingDataTable", "StakingTextDataTable", "TutorialDataTable",
                  "TutorialURLDataTable", "VipDataTable", "RandomBoxProbabilityDataTable"));
  ASSERT_TRUE(Sync());
  EXPECT_THAT(Fetched(), ElementsAre());

  Restart();
  // Found before any sync, so it was read from the cache file.
  EXPECT_EQ(Row<MonsterDataTable>(1)->name, "몽글이");
  ASSERT_TRUE(Sync());
  // Start-up does not read these two back from their cache files, so they count as missing after
  // each restart and are fetched again.
  EXPECT_THAT(Fetched(), ElementsAre("StakingTextDataTable", "TutorialURLDataTable"));
}

// Every value as "path=value", since the order of an object's members means nothing.
std::set<std::string> Values(const Json& json, const std::string& path = {}) {
  // For example, {"a": [1, 2]} gives "/a/0=1" and "/a/1=2". An empty list or object gives nothing,
  // so it compares equal to a missing member.
  if (!json.IsArray() && !json.IsObject()) return {path + "=" + json.Dump()};
  std::set<std::string> values;
  for (const auto& [key, value] : json.Members()) values.merge(Values(value, path + "/" + key));
  for (size_t i = 0; i < json.Items().size(); ++i) values.merge(Values(json[i], path + "/" + std::to_string(i)));
  return values;
}

// A key that is spelt differently on the two sides, or a value that a column cannot hold, breaks the equality.
template <class... T>
void ExpectRowsAsServed(AppRig& rig) {
  // The parameter serves only to deduce the row type; the fold below calls this once for each type
  // with a default row.
  const auto expect = [&]<class Row>(const Row&) {
    SCOPED_TRACE(Row::kTable.name);
    Json document;
    const std::string url = rig.server.Url() + "/tables/" + std::string(Row::kTable.name) + ".json";
    const auto keep = [&](const HttpResponse& response) { document = Json::Parse(response.Text()); };
    // The callback writes to a local by reference and has no owner, so the wait below must finish
    // before `document` goes out of scope.
    Http::Client().Send({.url = url}, Http::Done::Unowned(keep));
    rig.app->WaitForIdle();
    const auto rows = Rows<Row>();
    // Two empty sets would compare equal, so a table without rows must fail here.
    EXPECT_FALSE(rows.empty());
    EXPECT_THAT(Values(ToJson(std::vector(rows.begin(), rows.end()))),
                testing::ContainerEq(Values(document[Row::kTable.rowsKey])));
  };
  (expect(T()), ...);
}

TEST_F(TableSync, DecodesEveryColumnOfTheServersTables) {
  ASSERT_TRUE(Sync());
  // After the restart most tables come from their cache files, so the comparison covers the binary
  // form as well as the JSON. StakingTextDataTable and TutorialURLDataTable are downloaded afresh.
  Restart();
  ASSERT_TRUE(Sync());
  ExpectRowsAsServed<LeafletMallDataTable, PlayerDataTable, MonsterDataTable, DailyMonsterDataTable,
                     DailyMonsterLPDataTable, BatteryChargeDataTable, ProductsDataTable, MonsterBalancingDataTable,
                     DailyRespawnLPDataTable, DailyRespawnPinDataTable, BossMonsterDataTable,
                     BossMonsterBalancingDataTable, StakingDataTable, StakingTextDataTable, TutorialDataTable,
                     TutorialURLDataTable, VipDataTable, RandomBoxProbabilityDataTable>(*this);
}

TEST_F(TableSync, ANewVersionReplacesTheTableAndLeavesHeldRowsAlone) {
  ASSERT_TRUE(Sync());
  // Callers may hold a row across a sync, so replacing a table must not free or change the rows of
  // the former one.
  const VipDataTable* held = Row<VipDataTable>(1);
  // The new version brings row 1 alone. Row 2 must go, since the table is replaced and not merged.
  server.PatchState(
      R"({"content": {"tables/VipDataTable": {"vip_version": 2, "vip_data": [{"serialno": 1, "icon": "new"}]}}})");
  ASSERT_TRUE(Sync());
  EXPECT_THAT(Fetched(), ElementsAre("VipDataTable"));
  EXPECT_EQ(Row<VipDataTable>(1)->icon, "new");
  EXPECT_FALSE(Row<VipDataTable>(2));
  EXPECT_EQ(held->icon, "level_1");
}

TEST_F(TableSync, EveryCutOfACacheFileIsNoticedAndNoFlipCrashes) {
  ASSERT_TRUE(Sync());
  // A fixed seed, so that a failure can be repeated.
  std::mt19937 dice(1);
  for (const TableKind& kind : TableCatalogue()) {
    SCOPED_TRACE(kind.name);
    const Bytes file = Files::Read(CacheFile(kind.name));
    const auto table = kind.makeEmpty();
    // Tries each shorter length from 0 up to one byte less than the whole file.
    for (size_t length = 0; length < file.size(); ++length) {
      ASSERT_THROW(table->Read(ByteView(file).first(length)), DataTableError) << length;
      ASSERT_EQ(table->Version, 0u);
    }
    for (int i = 0; i < 300; ++i) {
      Bytes flipped = file;
      // Flips one bit of one byte: % binds tighter than <<, so the shift is 0 to 7.
      flipped[dice() % file.size()] ^= 1 << dice() % 8;
      try {
        // A flipped bit may just yield another valid value, so success is allowed. What is checked
        // is that a refusal leaves version 0 and that nothing but DataTableError is thrown.
        table->Read(flipped);
      } catch (const DataTableError&) {
        ASSERT_EQ(table->Version, 0u);
      }
    }
  }
}

// Hears which cache files are found damaged, in the order they are read.
struct DamagedFiles : Log::Sink {
  // The log keeps a pointer to this object, so the destructor has to remove it.
  DamagedFiles() { Log::AddSink(this); }
  ~DamagedFiles() override { Log::RemoveSink(this); }
  void OnLine(Log::Level, std::string_view line) override {
    // The table's name is whatever precedes this text, so the log line must begin with it.
    if (const size_t end = line.find(".bytes is damaged"); end != std::string_view::npos) {
      names.emplace_back(line.substr(0, end));
    }
  }
  std::vector<std::string> names;
};

TEST_F(TableSync, TheFirstLookupReadsTheCachedTablesInItsOwnOrder) {
  ASSERT_TRUE(Sync());
  // A single byte is too short for the version, so each file that is read gets reported, and the
  // reports give the order of reading.
  for (const TableKind& kind : TableCatalogue()) Files::Write(CacheFile(kind.name), Bytes{1});
  Restart();
  // Added after the restart, so that it hears only what the lookup sets off.
  DamagedFiles damaged;
  // Looking up one row reads the cached tables together. The order differs from the download's:
  // MonsterDataTable comes before PlayerDataTable and TutorialDataTable before StakingDataTable,
  // and the two tables fetched at each start are not read at all.
  EXPECT_FALSE(Row<MonsterDataTable>(1));
  EXPECT_THAT(damaged.names,
              ElementsAre("LeafletMallDataTable", "MonsterDataTable", "PlayerDataTable", "DailyMonsterDataTable",
                          "DailyMonsterLPDataTable", "BatteryChargeDataTable", "ProductsDataTable",
                          "MonsterBalancingDataTable", "DailyRespawnLPDataTable", "DailyRespawnPinDataTable",
                          "BossMonsterDataTable", "BossMonsterBalancingDataTable", "TutorialDataTable",
                          "StakingDataTable", "VipDataTable", "RandomBoxProbabilityDataTable"));
}

TEST_F(TableSync, ACutCacheFileIsDownloadedAgain) {
  ASSERT_TRUE(Sync());
  const Bytes whole = Files::Read(CacheFile("MonsterDataTable"));
  // Missing just its last byte, the file is refused whole; its table is then fetched beside the
  // two that always are after a restart.
  Files::Write(CacheFile("MonsterDataTable"), ByteView(whole).first(whole.size() - 1));
  Restart();
  ASSERT_TRUE(Sync());
  EXPECT_THAT(Fetched(), ElementsAre("MonsterDataTable", "StakingTextDataTable", "TutorialURLDataTable"));
  EXPECT_EQ(Files::Read(CacheFile("MonsterDataTable")), whole);
}

TEST_F(TableSync, ATableIsTriedFourTimesWhateverGoesWrong) {
  // Keeps the wait for the hanging reply short.
  ShortenTimeOuts(1);
  // Three faults, each used up by one attempt, so the fourth attempt gets the table.
  for (const char* kind : {"hang", "cut", "html"}) server.Fault("/tables/Player", kind);
  server.Fault("/tables/MonsterData", "status", Sandbox::kAlways);
  EXPECT_FALSE(Sync());
  EXPECT_EQ(server.Count("/tables/Player"), 4);
  EXPECT_EQ(server.Count("/tables/MonsterData"), 4);
  // Nothing is asked for after the table that failed four times; the tables fetched before it stay
  // usable.
  EXPECT_EQ(Fetched().back(), "MonsterDataTable");
  EXPECT_TRUE(Row<PlayerDataTable>(1));

  EXPECT_TRUE(app->SeesText(kNetworkNotice));
  // The button under the notice closes the app.
  app->Tap("확인");
  EXPECT_TRUE(HasQuit());
}

TEST_F(TableSync, WhileTheVideoMakerIsOpenAFailedTableStopsTheSyncWithoutANotice) {
  Provide<VideoMakerPresence>(std::make_shared<OpenVideoMaker>());
  server.Fault("/tables/Vip", "status", Sandbox::kAlways);
  EXPECT_FALSE(Sync());
  EXPECT_EQ(server.Count("/tables/Vip"), 4);
  // RandomBoxProbabilityDataTable comes right after VipDataTable, so no request for it means that
  // the sync stopped there.
  EXPECT_EQ(server.Count("/tables/RandomBox"), 0);
  EXPECT_FALSE(app->SeesText(kNetworkNotice));
}

TEST_F(TableSync, FetchesNothingButHttp) {
  const std::string planted = DataTableManager::GetLoadPath() + "planted.json";
  // The document is a valid table, so only the address's scheme can keep it from loading.
  Files::WriteText(planted, R"({"vip_version": 1, "vip_data": [{"serialno": 1}]})");
  const auto downLoader = SceneObject::Create("DataTableDownLoader")->AddComponent<DataTableDownLoader>();
  // Success would call this, so a call fails the test.
  downLoader->CompleteMsg = {downLoader, [](auto...) { ADD_FAILURE(); }};
  downLoader->DownLoad<VipDataTable_List>("file://" + planted);
  app->WaitForText(kNetworkNotice);
  EXPECT_FALSE(Row<VipDataTable>(1));
}

// A table that cannot be written is left out and the others go on; only a failure of the last one holds start-up.
TEST_F(TableSync, AFailedWriteIsLeftOutBehindItsNotice) {
  // A folder standing under the cache file's name makes writing the file fail.
  Files::CreateFolder(CacheFile("PlayerDataTable"));
  EXPECT_TRUE(Sync());
  // As many requests as tables: a failed write, unlike a failed download, is not tried again.
  EXPECT_EQ(Fetched().size(), TableCatalogue().size());
  EXPECT_FALSE(Row<PlayerDataTable>(1));
  EXPECT_TRUE(Row<MonsterDataTable>(1));

  EXPECT_TRUE(app->SeesText("데이터 쓰기 실패 앱 권환 및 저장소 용량 확인 바랍니다."));
  app->Tap("확인");
  EXPECT_TRUE(HasQuit());
}

TEST_F(TableSync, AFailedWriteOfTheLastTableHoldsTheSync) {
  Files::CreateFolder(CacheFile(TableCatalogue().back().name));
  EXPECT_FALSE(Sync());
  EXPECT_EQ(Fetched().size(), TableCatalogue().size());
  EXPECT_TRUE(app->SeesText("데이터 쓰기 실패 앱 권환 및 저장소 용량 확인 바랍니다."));
}

TEST_F(TableSync, LookupsFollowTheTablesRules) {
  ASSERT_TRUE(Sync());
  EXPECT_EQ(MonsterKindOf(2)->prefab_name, "Bulttong");
  EXPECT_FALSE(MonsterKindOf(99999));
  EXPECT_EQ(MonsterKindOf(100000)->prefab_name, "Dokkaebi");
  EXPECT_EQ(TargetImageOf({}), "default");
  // The name is put in lower case; an empty one gives "default".
  EXPECT_EQ(TargetImageOf({.targetimagevame = "Boss"}), "boss");

  // A level includes its upper bound: 10 is still the first and 11 is already the second. Beyond
  // the last level there is none.
  EXPECT_EQ(MileageLevelAt(10)->serialno, 1u);
  EXPECT_EQ(MileageLevelAt(11)->serialno, 2u);
  EXPECT_FALSE(MileageLevelAt(101));
  // A count beyond the day's 100, which no server should send, still prices the first charge.
  for (const auto& [remaining, row] : {std::pair{100, 1u}, {97, 4u}, {1, 100u}, {0, 100u}, {-3, 100u}, {150, 1u}}) {
    // The row is 101 less what remains, kept within 1 and 100: 97 left gives row 4, 0 and -3 both
    // give row 100, and 150 gives row 1.
    const auto* charge = NextDailyCharge(remaining);
    EXPECT_EQ(charge ? charge->serialno : 0, row) << remaining;
  }
  EXPECT_EQ(PurchasePrompt(*FindProductByCode("battery_small")), "배터리 5개를\n1,200원에 구매하시겠습니까?");

  // The first VIP grade allows one coupon a month, and the first staking grade two more.
  EXPECT_EQ((CouponQuota{.vipGrade = 1, .stakingGrade = 1, .boughtThisMonth = 1}).Left(), 2);
  // The pending grade adds nothing because the served table has no row 0, so only the VIP grade's
  // one coupon is left.
  EXPECT_EQ((CouponQuota{.vipGrade = 1, .stakingGrade = 1, .stakingPending = true}).Left(), 1);
  // One allowed and four bought gives 0, not -3.
  EXPECT_EQ((CouponQuota{.vipGrade = 1, .boughtThisMonth = 4}).Left(), 0);
  // A staking grade still waiting for approval counts as the grade keyed 0, which a table may hold.
  const auto staking = std::make_shared<StakingDataTable_List>();
  staking->Add({{}, 0, 0, "", 3});
  // Takes the place of the staking table that was synced.
  DataTableManager::Instance()->AddDataTable(staking);
  // One coupon from the VIP grade and three from row 0.
  EXPECT_EQ((CouponQuota{.vipGrade = 1, .stakingGrade = 1, .stakingPending = true}).Left(), 4);

  const auto texts = std::make_shared<TutorialDataTable_List>();
  // Added out of order on purpose: rows are grouped by the second number and sorted by their key,
  // the first, so key 1 comes before key 2.
  texts->Add({{}, 2, 1, 2, "second"});
  texts->Add({{}, 1, 1, 2, "first"});
  texts->Add({{}, 3, 0, 2, "another tutorial's"});
  DataTableManager::Instance()->AddDataTable(texts);
  const auto scenes = TutorialRowsByScene();
  const auto description = &TutorialDataTable::tutorial_description;
  EXPECT_THAT(scenes.at(1), ElementsAre(testing::Field(description, "first"), testing::Field(description, "second")));
  EXPECT_THAT(scenes.at(0), ElementsAre(testing::Field(description, "another tutorial's")));
  EXPECT_THAT(TutorialLinkOf(0), HasSubstr("user-guide"));
  EXPECT_THAT(TutorialLinkOf(6), HasSubstr("vip-guide"));
  // A number without a link gives an empty string.
  EXPECT_EQ(TutorialLinkOf(7), "");
}

}  // namespace
}  // namespace Trovi
