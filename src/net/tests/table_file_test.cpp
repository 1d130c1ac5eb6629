/*
 * Pins down the binary form in which tables are cached. A table is filled from a JSON document by
 * JsonConvert or from bytes by Read, and Write gives the bytes back; ExpectLayout holds both ways
 * against one hex string, so a change in the order or width of a column shows up. Integers are
 * little-endian, and strings and lists carry their length or count in front. Further tests feed in
 * damaged bytes and unusable documents, which must end in an exception.
 */
#include <gmock/gmock.h>

#include "net/tables/table_lists.h"
#include "records/purchase.h"

namespace Trovi {
namespace {

// Spaces may stand between bytes but not inside one, since two digits are taken at each step:
// "0161 02" gives 01, 61 and 02.
Bytes Hex(std::string_view text) {
  Bytes bytes;
  for (size_t at = 0; (at = text.find_first_not_of(' ', at)) != text.npos; at += 2) {
    bytes.push_back(std::stoi(std::string(text.substr(at, 2)), nullptr, 16));
  }
  return bytes;
}

// The document and the file must be two forms of the same table.
template <class Table>
void ExpectLayout(std::string_view document, const std::string& hex) {
  SCOPED_TRACE(Table::NAME);
  // Two separate tables, so that what `cached` writes can only have come from the bytes it read.
  Table downloaded, cached;
  downloaded.JsonConvert(document);
  EXPECT_EQ(downloaded.Write(), Hex(hex));
  cached.Read(Hex(hex));
  EXPECT_EQ(cached.Write(), Hex(hex));
}

TEST(TableFile, LaysRowsOutByteForByte) {
  // The version is 2^64 - 2, which a double could not hold exactly: eight bytes, lowest first,
  // beginning with fe. The four bytes after it are the row count, present even when there are no
  // rows.
  ExpectLayout<VipDataTable_List>(R"( {"vip_version": 18446744073709551614, "vip_data": []} )",
                                  "feffffffffffffff 00000000");
  // 258 is 0x0102 and so becomes 02010000. The id list is its count and then eight bytes an id,
  // and the Korean syllable is three UTF-8 bytes behind a length of 3. In the second row the
  // missing columns become zeros and empty strings, and the unknown key is ignored. Rows keep the
  // document's order, 3 before 1.
  ExpectLayout<DailyMonsterDataTable_List>(
      R"({"daily_monster_version": 2, "daily_monster_arr": [
          {"serialno": 3, "mileage_point": 258, "monster_id": [7, 8], "lp_description": "가", "icon": "a"},
          {"serialno": 1, "unknown": true}]})",
      "0200000000000000 02000000"
      "0300000000000000 02010000 02000000 0700000000000000 0800000000000000 03eab080 0161"
      "0100000000000000 00000000 00000000 00 00");
  // A document without a version is written as version 0. The values count upwards, so two swapped
  // columns would show. The hp value of each phase takes one byte, while its balance number takes
  // eight.
  ExpectLayout<BossMonsterDataTable_List>(
      R"({"boss_monster_data": [{"serialno": 1, "monsterno": 2, "hp": 3, "phase1hpvalue": 4, "phase1balanceno": 5,
          "phase2hpvalue": 6, "phase2balanceno": 7, "phase3hpvalue": 8, "phase3balanceno": 9, "gameplaytimevalue": 10,
          "counterdamage": 11, "targetimagevame": "b", "lp": 12, "batteryvalue": 13}]})",
      "0000000000000000 01000000 0100000000000000 0200000000000000 03000000 04 0500000000000000 06 0700000000000000"
      "08 0900000000000000 0a00 0b00 0162 0c000000 0d");
  // The six minimum and maximum values take a byte each, the two hit times and the play time two
  // bytes each.
  ExpectLayout<MonsterBalancingDataTable_List>(
      R"({"monster_balance_version": 1, "monster_balance_data": [{"serialno": 1, "monster_no": 2, "lp": 3, "hp": 4,
          "hit_time": 5, "hit_delay_time": 6, "perfect_min_value": 7, "perfect_max_value": 8, "great_min_value": 9,
          "great_max_value": 10, "good_min_value": 11, "good_max_value": 12, "game_play_time_value": 13,
          "battery_value": 14}]})",
      "0100000000000000 01000000 0100000000000000 0200000000000000 03000000 04000000 0500 0600 0708090a0b0c 0d00 0e");
  ExpectLayout<LeafletMallDataTable_List>(
      R"({"data_version": 1, "leafletMall": [{"ctype": 0, "subCategory": [{"category": "a", "img": "b", "couponList": [
          {"id": 1, "title": "c", "buyLeafletPoint": 2, "entryLeafletPoint": 3, "img": "d", "saleMsg": "e",
           "untilDate": "f"}]}]}]})",
      "0100000000000000 01000000 0000000000000000 01000000 0161 0162 01000000"
      "0100000000000000 0163 0200000000000000 0300000000000000 0164 0165 0166");
  // Two sub-categories of three coupons: the category's count and each coupon list's count stand apart.
  // A coupon numbered `id`: its key, an empty title, two prices of 0 and three empty strings.
  const auto coupon = [](char id) {
    // `id` must be one hex digit. The 32 zeros are sixteen bytes, eight for each price.
    return std::string("0") + id + "00000000000000 00 " + std::string(32, '0') + "000000";
  };
  ExpectLayout<LeafletMallDataTable_List>(
      R"({"data_version": 1, "leafletMall": [{"ctype": 5, "subCategory": [
          {"category": "a", "img": "b", "couponList": [{"id": 1}, {"id": 2}, {"id": 3}]},
          {"category": "c", "img": "d", "couponList": [{"id": 4}, {"id": 5}, {"id": 6}]}]}]})",
      "0100000000000000 01000000 0500000000000000 02000000 0161 0162 03000000" + coupon('1') + coupon('2') +
          coupon('3') + "0163 0164 03000000" + coupon('4') + coupon('5') + coupon('6'));
  // Each byte list is its signed count and then one byte an entry.
  ExpectLayout<BossMonsterBalancingDataTable_List>(
      R"({"boss_monster_balancing_data_version": 1, "boss_monster_balancing_data": [{"serialno": 1,
          "nodeindexlist": [1, 2, 3], "counterlist": [], "counteranimlist": [255], "hittime": 900,
          "hitdelaytime": 300, "perfectminvalue": 4, "perfectmaxvalue": 5, "greatminvalue": 6, "greatmaxvalue": 7,
          "goodminvalue": 8, "goodmaxvalue": 9}]})",
      "0100000000000000 01000000 0100000000000000 03000000 010203 00000000 01000000 ff 8403 2c01 040506070809");
  // The combo count is the single one-byte column here; the two attack powers take four bytes and
  // the values around the count take two.
  ExpectLayout<PlayerDataTable_List>(
      R"({"player_data_version": 1, "player_data_arr": [{"serialno": 1, "attack_power_min": 2, "attack_power_max": 3,
          "good_value": 4, "great_value": 5, "perfect_value": 6, "perfect_combo_count": 7, "perfect_combo_value": 8,
          "counter_damage_value": 9}]})",
      "0100000000000000 01000000 0100000000000000 02000000 03000000 0400 0500 0600 07 0800 0900");
  // An empty rate is its one length byte, and the month's count follows it directly.
  ExpectLayout<StakingDataTable_List>(
      R"({"staking_version": 1, "staking_data": [{"serialno": 1, "membership_conditions_min": 2,
          "monthly_interest_rate": "", "leaflet_mall_month_buy_count": 3, "icon": "a", "grade_name": "b",
          "interest_rate_description": "c", "membership_conditions_description": "d", "benefit_description": "e"}]})",
      "0100000000000000 01000000 0100000000000000 02000000 00 03 0161 0162 0163 0164 0165");
  // The price takes two bytes, so 258 is 0201. An empty list of stores still writes its four-byte
  // count.
  ExpectLayout<ProductsDataTable_List>(
      R"({"products_data_version": 1, "products": [{"id": 1, "code": "a", "name": "b", "description": "c",
          "price": 258, "stores": []}]})",
      "0100000000000000 01000000 0100000000000000 0161 0162 0163 0201 00000000");
  // String lengths go seven bits to a byte, lowest first, with the top bit set when another byte
  // follows: 200 is 0x48 plus 1 times 128, hence c8 01. The letter w is 0x77, so 400 sevens are
  // 200 letters.
  ExpectLayout<TutorialURLDataTable_List>(
      R"({"tutorial_url_data": [{"serialno": 1, "url": ")" + std::string(200, 'w') + R"("}]})",
      "0000000000000000 01000000 0100000000000000 c801" + std::string(400, '7'));
}

// White space beyond JSON's own, as a web server's page may frame the document with, is trimmed before it is read.
TEST(TableFile, TrimsTheDocumentBeforeReadingIt) {
  VipDataTable_List table;
  table.JsonConvert(
      "\u00a0\v\f"
      R"({"vip_version": 3, "vip_data": [{"serialno": 1}]})"
      "\u3000\r\n");
  EXPECT_EQ(table.Version, 3u);
  EXPECT_NE(table.Get(1), nullptr);
}

// The battery table's class is misspelt; its name and its file are not.
TEST(TableFile, NamesTheFileAfterTheTable) {
  EXPECT_EQ(BattertChargeDataTable_List::DATAFILENAME, "BatteryChargeDataTable.bytes");
  EXPECT_EQ(BattertChargeDataTable_List().FileName(), "BatteryChargeDataTable.bytes");
}

TEST(TableFile, DamageLeavesVersionZeroAndTheEarlierRows) {
  // One whole row: key 1 and the one-letter address "a".
  const std::string first = "0100000000000000 0161";
  // Each case follows a valid version of 5. The first count is -1 when read as signed, the second
  // 2147483647. A count too low leaves bytes over after the last row, which is an error too. In
  // the last two cases the string's length is at fault: one claims far more than the single byte
  // that follows, the other runs on with bytes that each announce another.
  const struct {
    const char* damage;
    std::string afterVersion;
    size_t rowsKept;
  } cases[] = {
      {"negative count", "ffffffff", 0},
      {"count past the end", "ffffff7f" + first, 0},
      {"count too low", "01000000" + first + "0200000000000000 00", 1},
      {"cut in a row", "02000000" + first + "020000", 1},
      {"repeated key", "02000000" + first + first, 1},
      {"length past the end", "01000000 0100000000000000 ffffffff0f 61", 0},
      {"endless length", "01000000 0100000000000000 808080808080808080808000", 0},
  };
  for (const auto& [damage, afterVersion, rowsKept] : cases) {
    SCOPED_TRACE(damage);
    TutorialURLDataTable_List table;
    EXPECT_THROW(table.Read(Hex("0500000000000000" + afterVersion)), DataTableError);
    // The version read from the file must not survive the failure, though the rows read before the
    // damage do.
    EXPECT_EQ(table.Version, 0u);
    EXPECT_EQ(table.DataDic().size(), rowsKept);
  }
}

// The products' list in the tables' own encoding; the reply's result and its text are not part of it.
TEST(TableFile, LaysThePaymentProductsOutByteForByte) {
  API::PaymentProductsResponse products;
  products.result = "ok";
  products.result_text = "완료";
  products.data_version = 9;
  // The second product sets nothing but its id, which shows how each empty column is written.
  products.products = {
      {.id = 3, .name = "보스 도전권", .price = 3300, .stores = {"google", "apple"}, .code = "boss_ticket"}, {.id = 2}};
  // The code comes last here, whereas ProductsDataTable writes it right after the id. The name's
  // length, 0x10, counts UTF-8 bytes: five syllables of three and a space. The price 3300 is
  // 0x0ce4, hence e40c.
  const std::string hex =
      "0900000000000000 02000000"
      "0300000000000000 10ebb3b4ec8aa420eb8f84eca084eab68c 00 e40c 02000000 06676f6f676c65 056170706c65"
      "0b626f73735f7469636b6574"
      "0200000000000000 00 00 0000 00000000 00";
  EXPECT_EQ(products.Write(), Hex(hex));

  API::PaymentProductsResponse read;
  // Starts with one product in the list, so a Read that appended would end with three and not two.
  read.products.resize(1);
  read.Read(Hex(hex));
  EXPECT_EQ(read.data_version, 9u);
  ASSERT_EQ(read.products.size(), 2u);
  EXPECT_EQ(read.products[0].name, "보스 도전권");
  EXPECT_THAT(read.products[0].stores, testing::ElementsAre("google", "apple"));
  EXPECT_EQ(read.products[0].code, "boss_ticket");
  EXPECT_EQ(read.products[1].id, 2u);
  EXPECT_EQ(read.Write(), Hex(hex));
  // Announces two products but ends inside the first one's key.
  EXPECT_THROW(read.Read(Hex("0900000000000000 02000000 0300")), DataTableError);
}

TEST(TableFile, RejectsADocumentThatIsNoTable) {
  // Covers no JSON at all, a missing row list or one of the wrong type, a row that is null, a
  // repeated key, and numbers out of range. 4294967296 is 2^32, one more than 32 bits can hold. A
  // version that is text or negative is refused even when there are no rows.
  for (const char* document : {"", "<html>", "[]", R"({"vip_version": 1})", R"({"vip_data": {}})",
                               R"({"vip_data": [null]})", R"({"vip_data": [{"serialno": 1}, {"serialno": 1}]})",
                               R"({"vip_data": [{"serialno": -1}]})", R"({"vip_data": [{"coin_mining": 4294967296}]})",
                               R"({"vip_version": "x", "vip_data": []})", R"({"vip_version": -1, "vip_data": []})"}) {
    EXPECT_THROW(VipDataTable_List().JsonConvert(document), std::runtime_error) << document;
  }
}

}  // namespace
}  // namespace Trovi
