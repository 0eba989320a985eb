// The resource reader: typed values out of a resource's JSON, a malformed
// one reported with its file, resource and JSON path and read as the
// fallback, an absent one read as the fallback without a report.
#include <gtest/gtest.h>

#include <string>

#include "host/core/DebugAssert.h"
#include "layoria/core/ResourceReader.h"

namespace core_services_test {

namespace {

// Feeds small JSON texts to a ResourceReader and checks the answer together with the recorded
// assertions. For each ReadCase the parameterised test parses the text, lets Read() pick the
// accessor by Kind and turn the answer into text, then compares the whole report. A separate test
// follows the readers Array() gives for the elements of a list and checks the paths they report.
// The record of assertions is static and carries over from test to test, so both tests clear it
// before reading.
constexpr const char* kNotAnID = R"(expected an ID (a number or "0x..." text), found )";

// CaseName uses the enumerator's number as an index into kNames, so both must keep the same order:
// kList is 4 and gives "List". A new kind also needs its own case in Read().
enum class Kind { kID, kString, kInt, kBool, kList };

struct ReadCase {
  const char* fResource;  // JSON; the value read is its member "value"
  Kind fKind;
  // For kList this is only the number of elements, so "3" stands for [1, 2, 3].
  const char* fRead;      // what the reader answers, as text
  // Owns its text because the ID reports are joined at run time from kNotAnID and the found value;
  // a pointer into such a temporary would dangle.
  std::string fReport;    // the assertion after "res.lyrsrc: view 9: /value: "; empty: none
};

// The fallbacks are values no case reads.
std::string Read(const layoria::ResourceReader& reader, Kind kind) {
  switch (kind) {
    case Kind::kID: return std::to_string(reader.ID("value", 7));
    case Kind::kString: return reader.String("value", "fallback");
    case Kind::kInt: return std::to_string(reader.Int("value", -7));
    // The one well-formed boolean in the table is false, so "true" can come only from the
    // fallback.
    case Kind::kBool: return reader.Bool("value", true) ? "true" : "false";
    // Array() is given no fallback: absent, malformed and empty lists all read as size 0, and only
    // the report tells the malformed one apart.
    case Kind::kList: return std::to_string(reader.Array("value").size());
  }
  return "?";
}

class ResourceReaderTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ResourceReaderTest, ReadsTheValueOrReportsWhereItIsMalformed) {
  const ReadCase& c = GetParam();
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();
  const nlohmann::json resource = nlohmann::json::parse(c.fResource);
  const layoria::ResourceReader reader(resource, "res.lyrsrc: view 9");
  EXPECT_EQ(Read(reader, c.fKind), c.fRead);
  if (!c.fReport.empty()) {
    // Stops the test here when nothing was recorded, since front() on an empty record is
    // undefined.
    ASSERT_EQ(DebugAssertions::Count(), 1u);
    EXPECT_EQ(DebugAssertions::Recorded().front().fText, "res.lyrsrc: view 9: /value: " + c.fReport);
  } else {
    // The streamed front() is evaluated only when the expectation fails, which means the record
    // holds at least one entry.
    EXPECT_EQ(DebugAssertions::Count(), 0u) << DebugAssertions::Recorded().front().fText;
  }
}

// "ID_3", "List_2": the kind read, and the case's place in the table.
std::string CaseName(const ::testing::TestParamInfo<ReadCase>& info) {
  // gtest wants unique names of letters, digits and underscores. The index counts through the
  // whole table, not per kind: after the twenty ID cases, 0 to 19, the first text case is
  // "String_20".
  static const char* const kNames[] = {"ID", "String", "Int", "Bool", "List"};
  return std::string(kNames[static_cast<int>(info.param.fKind)]) + "_" + std::to_string(info.index);
}

// Limits are tested on both sides: 4294967295 is the largest ID, and one more is refused as a
// number and as "0x100000000". A missing member gives the fallback silently, while null counts as
// malformed and is reported. 3.0 is no whole number, because JSON parses it as floating point.
INSTANTIATE_TEST_SUITE_P(Values, ResourceReaderTest, ::testing::Values(
    // IDs: numbers and their decimal or hexadecimal text.
    ReadCase{R"({"value": 42})", Kind::kID, "42", ""},
    ReadCase{R"({"value": "0x20B65"})", Kind::kID, "133989", ""},
    ReadCase{R"({"value": "0XFF"})", Kind::kID, "255", ""},
    ReadCase{R"({"value": "123"})", Kind::kID, "123", ""},
    ReadCase{R"({"value": 4294967295})", Kind::kID, "4294967295", ""},
    ReadCase{R"({"value": "0xFFFFFFFF"})", Kind::kID, "4294967295", ""},
    ReadCase{R"({"other": 1})", Kind::kID, "7", ""},
    ReadCase{R"({"value": 4294967296})", Kind::kID, "7", kNotAnID + std::string("4294967296")},
    ReadCase{R"({"value": "0x100000000"})", Kind::kID, "7", kNotAnID + std::string("\"0x100000000\"")},
    ReadCase{R"({"value": -1})", Kind::kID, "7", kNotAnID + std::string("-1")},
    ReadCase{R"({"value": "-5"})", Kind::kID, "7", kNotAnID + std::string("\"-5\"")},
    ReadCase{R"({"value": "0xZZ"})", Kind::kID, "7", kNotAnID + std::string("\"0xZZ\"")},
    ReadCase{R"({"value": "12abc"})", Kind::kID, "7", kNotAnID + std::string("\"12abc\"")},
    ReadCase{R"({"value": " 12"})", Kind::kID, "7", kNotAnID + std::string("\" 12\"")},
    ReadCase{R"({"value": "0x"})", Kind::kID, "7", kNotAnID + std::string("\"0x\"")},
    ReadCase{R"({"value": ""})", Kind::kID, "7", kNotAnID + std::string("\"\"")},
    ReadCase{R"({"value": "99999999999999999999999"})", Kind::kID, "7",
             kNotAnID + std::string("\"99999999999999999999999\"")},
    ReadCase{R"({"value": 1.5})", Kind::kID, "7", kNotAnID + std::string("1.5")},
    ReadCase{R"({"value": true})", Kind::kID, "7", kNotAnID + std::string("true")},
    ReadCase{R"({"value": null})", Kind::kID, "7", kNotAnID + std::string("null")},
    // Texts.
    ReadCase{R"({"value": "Main:Test"})", Kind::kString, "Main:Test", ""},
    ReadCase{R"({"value": ""})", Kind::kString, "", ""},
    ReadCase{R"({})", Kind::kString, "fallback", ""},
    ReadCase{R"({"value": 5})", Kind::kString, "fallback", "expected a text, found 5"},
    ReadCase{R"({"value": ["a"]})", Kind::kString, "fallback", "expected a text, found [\"a\"]"},
    // Whole numbers within 32 bits.
    ReadCase{R"({"value": -2147483648})", Kind::kInt, "-2147483648", ""},
    ReadCase{R"({"value": 2147483647})", Kind::kInt, "2147483647", ""},
    ReadCase{R"({"value": 2147483648})", Kind::kInt, "-7",
             "expected a whole number from -2147483648 to 2147483647, found 2147483648"},
    ReadCase{R"({"value": -2147483649})", Kind::kInt, "-7",
             "expected a whole number from -2147483648 to 2147483647, found -2147483649"},
    ReadCase{R"({"value": 3.0})", Kind::kInt, "-7", "expected a whole number from -2147483648 to 2147483647, found 3.0"},
    ReadCase{R"({"value": "3"})", Kind::kInt, "-7", "expected a whole number from -2147483648 to 2147483647, found \"3\""},
    // Booleans.
    ReadCase{R"({"value": false})", Kind::kBool, "false", ""},
    ReadCase{R"({"value": "false"})", Kind::kBool, "true", "expected true or false, found \"false\""},
    ReadCase{R"({"value": 0})", Kind::kBool, "true", "expected true or false, found 0"},
    // Lists.
    ReadCase{R"({"value": [1, 2, 3]})", Kind::kList, "3", ""},
    ReadCase{R"({"value": []})", Kind::kList, "0", ""},
    ReadCase{R"({})", Kind::kList, "0", ""},
    ReadCase{R"({"value": {"a": 1}})", Kind::kList, "0", "expected a list, found {\"a\":1}"}),
    CaseName);

TEST(ResourceReaderPlaces, ElementsOfListsAndOddNamesHaveTheirPathsInTheReport) {
  DebugAssertions::SetPrinting(false);
  DebugAssertions::Clear();
  const nlohmann::json menu = nlohmann::json::parse(
      R"({"children": [{"widgetID": "0x10"}, {"widgetID": "0xQ"}, 3], "a/b~c": "x"})");
  const layoria::ResourceReader reader(menu, "plugin.lyrsrc: view 2100");
  const std::vector<layoria::ResourceReader> items = reader.Array("children");
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].ID("widgetID"), 0x10u);
  EXPECT_EQ(items[1].ID("widgetID", 1), 1u);
  // This element is the number 3, so the lookup fails at the element itself: the report's path
  // ends at /children/2 without widgetID.
  EXPECT_EQ(items[2].ID("widgetID", 2), 2u);
  EXPECT_EQ(reader.ID("a/b~c", 3), 3u);
  // Asking Has() of something that is no object answers false without a report; the count of three
  // below would show an extra one.
  EXPECT_FALSE(items[2].Has("widgetID"));
  EXPECT_TRUE(items[0].Has("widgetID"));

  const std::vector<DebugAssertions::Record> reports = DebugAssertions::Recorded();
  ASSERT_EQ(reports.size(), 3u);
  EXPECT_EQ(reports[0].fText, std::string("plugin.lyrsrc: view 2100: /children/1/widgetID: ") + kNotAnID + "\"0xQ\"");
  EXPECT_EQ(reports[1].fText, "plugin.lyrsrc: view 2100: /children/2: expected an object, found 3");
  // JSON Pointer writes "~" as "~0" and "/" as "~1" inside a name, so a/b~c becomes a~1b~0c and is
  // not taken for two steps.
  EXPECT_EQ(reports[2].fText, std::string("plugin.lyrsrc: view 2100: /a~1b~0c: ") + kNotAnID + "\"x\"");
}

}  // namespace

}  // namespace core_services_test
