/*
 * Checks the Json value and the conversion between it and described structs. The Reply, Row and
 * Page records cover a base class, small and large integers, an enum, containers, an optional and
 * raw Json. Their defaults differ from plain zeros where a test must tell a field that was left
 * alone from one that was read.
 */
#include <map>

#include <gmock/gmock.h>

#include "engine/base/reflect.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

BOOST_DEFINE_ENUM_CLASS(Grade, Low, High)

struct Reply {
  int result = -1;
};
BOOST_DESCRIBE_STRUCT(Reply, (), (result))

struct Row {
  uint8_t level = 1;
  float weight = 0;
};
BOOST_DESCRIBE_STRUCT(Row, (), (level, weight))

struct Page : Reply {
  uint64_t id = 0;
  // The trailing underscore avoids the C++ keyword; in JSON the key is "class".
  std::string class_ = "none";
  bool open = false;
  Grade grade = Grade::Low;
  std::vector<Row> rows;
  std::map<int, std::string> names;
  std::optional<Row> best;
  Json extra;
};
BOOST_DESCRIBE_STRUCT(Page, (Reply), (id, class_, open, grade, rows, names, best, extra))

TEST(Json, KeepsOrderAndExactNumbers) {
  // Both integers lie far beyond 2^53, where a double no longer holds whole numbers exactly, so
  // they must be kept as integers.
  const std::string text = R"({"z":18446744073709551615,"a":[-9223372036854775808,0.1,true,null],"한":"글\n\""})";
  EXPECT_EQ(Json::Parse(text).Dump(), text);
  // A repeated key keeps its first place but takes its last value.
  EXPECT_EQ(Json::Parse(R"({"a":1,"b":2,"a":3})").Dump(), R"({"a":3,"b":2})");
  EXPECT_EQ(Json("a\xFF").Dump(), "\"a\uFFFD\"");
}

TEST(Json, RefusesBadText) {
  // The last text is well formed but nested 65 deep, which is over the limit.
  for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("[1] x"), std::string("1e999"),
                                  std::string(65, '[') + std::string(65, ']')}) {
    EXPECT_FALSE(Json::TryParse(text)) << text;
  }
}

TEST(Json, ConvertsWhatFitsAndFallsBackOtherwise) {
  const Json json = Json::Parse(R"({"text":"12","real":"2.9","big":3000000000,"word":"x","no":"False"})");
  EXPECT_EQ(json["text"].AsInt(), 12);
  EXPECT_EQ(json["real"].AsInt(), 2);
  // 3000000000 does not fit an int, so the fallback is returned and not a wrapped number.
  EXPECT_EQ(json["big"].AsInt(7), 7);
  EXPECT_EQ(json["word"].AsDouble(7), 7);
  EXPECT_FALSE(json["no"].AsBool(true));
  // A missing key or index yields a value that can be indexed further, so a whole path needs one
  // fallback at its end.
  EXPECT_EQ(json["gone"][3]["deeper"].AsString("fallback"), "fallback");
}

TEST(Json, CanBeAssignedAPartOfItself) {
  Json json = Json::Parse(R"({"data":{"list":[1,2]}})");
  // The right side lives inside the value being replaced, so it must be secured before the old
  // content is released.
  json = json["data"];
  EXPECT_EQ(json.Dump(), R"({"list":[1,2]})");
}

TEST(Reflect, RecordsSurviveTheRoundTrip) {
  const std::string text = R"({"result":0,"id":18446744073709551615,"class":"a","open":true,"grade":1,)"
                           R"("rows":[{"level":255,"weight":0.1}],"names":{"3":"c"},"best":null,"extra":{"x":[1]}})";
  // Base fields come first, the enum is written as its number, the map's int key as a string, and
  // the float as 0.1 without the digits a double would reveal.
  EXPECT_EQ(ToJson(FromJson<Page>(Json::Parse(text))).Dump(), text);
}

TEST(Reflect, ReadsWhatServersWrite) {
  // Numbers and strings stand in for one another, an enum is read by name, an empty array passes
  // for an empty map, {} makes a Row of defaults, and the unknown key "new" is ignored.
  const auto page = FromJson<Page>(Json::Parse(
      R"({"result":"","id":"42","class":7,"open":"1","grade":"High","rows":null,"names":[],"best":{},"new":1})"));
  EXPECT_EQ(page.result, -1);
  EXPECT_EQ(page.id, 42u);
  EXPECT_EQ(page.class_, "7");
  EXPECT_TRUE(page.open);
  EXPECT_EQ(page.grade, Grade::High);
  EXPECT_EQ(page.best.value().level, 1);
}

TEST(Reflect, NamesTheFieldThatDoesNotFit) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"rows":[{},{"level":256}]})", "$.rows[1].level"},
      {R"({"id":-1})", "$.id"},
      {R"({"result":"ok"})", "$.result"},
      {R"({"class":{"a":1}})", "$.class"},
      {R"({"rows":5})", "$.rows"},
      {R"({"grade":"Middle"})", "$.grade"},
      {R"([1])", "$ is not an object"},
  };
  for (const auto& [text, field] : cases) {
    const Json json = Json::Parse(text);
    EXPECT_THAT([&] { FromJson<Page>(json); }, ThrowsMessage<JsonError>(HasSubstr(field)));
  }
}

}  // namespace
}  // namespace engine
