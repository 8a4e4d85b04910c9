/*
 * Parses short JSON texts and checks the two ways a node can be read: text and asBool convert
 * values by loose rules, while the typed reads give nothing for a value of the wrong kind. A node
 * that is absent can be asked like any other, so chains of member and at need no checks in
 * between. Nodes also stay readable after the parse result they came from is gone.
 */
#include <gtest/gtest.h>

#include "platform/json/JsonNode.h"
#include "platform/json/JsonReader.h"

namespace platform {
namespace {

// A parse error is reported as a test failure, and an empty node is returned so that the caller
// can carry on without a document. The parse result is local, so the root returned has to stay
// readable without it.
JsonNode parsedRoot(std::string_view text) {
  JsonParseResult parsed = parseJson(text);
  EXPECT_TRUE(parsed.document) << parsed.error;
  return parsed.document ? parsed.document->root() : JsonNode();
}

struct ReadingCase {
  const char* valueJson;  // nullptr: the member is absent
  // Empty for both null and an absent member; an empty JSON string gives an empty text instead.
  std::optional<std::string> text;
  bool asBool;
};

// GoogleTest finds this through the argument's namespace and prints failing cases with it. The
// null check is needed because streaming a null char pointer is undefined.
void PrintTo(const ReadingCase& c, std::ostream* out) {
  *out << (c.valueJson ? c.valueJson : "<absent>");
}

class JsonNodeReading : public testing::TestWithParam<ReadingCase> {};

TEST_P(JsonNodeReading, TextAndBoolFollowTheConfigurationRules) {
  const ReadingCase& c = GetParam();
  // The value becomes the only member of an object, so the absent case is the empty object and
  // takes the same path as the others.
  const std::string document = c.valueJson ? std::string(R"({"value":)") + c.valueJson + "}" : "{}";
  const JsonNode value = parsedRoot(document).member("value");
  EXPECT_EQ(value.text(), c.text);
  EXPECT_EQ(value.asBool(), c.asBool);
}

// Strings here are false when empty or when they spell false in any letter case; a leading space
// or the word no makes them true. Numbers are true even at 0, and so are empty objects and arrays.
// Number text is made from the value, not copied from the source: 3.0 gives 3 and 1e2 gives 100.
INSTANTIATE_TEST_SUITE_P(AllValueKinds, JsonNodeReading,
                         testing::Values(ReadingCase{nullptr, std::nullopt, false},  //
                                         ReadingCase{"null", std::nullopt, false},   //
                                         ReadingCase{"true", "true", true},          //
                                         ReadingCase{"false", "false", false},       //
                                         ReadingCase{R"("hello")", "hello", true},   //
                                         ReadingCase{R"("")", "", false},            //
                                         ReadingCase{R"("TrUe")", "TrUe", true},     //
                                         ReadingCase{R"("FALSE")", "FALSE", false},  //
                                         ReadingCase{R"("no")", "no", true},         //
                                         ReadingCase{R"(" false")", " false", true},
                                         ReadingCase{"0", "0", true},      //
                                         ReadingCase{"-42", "-42", true},  //
                                         ReadingCase{"18446744073709551615", "18446744073709551615", true},
                                         ReadingCase{"2.5", "2.5", true},        //
                                         ReadingCase{"-0.125", "-0.125", true},  //
                                         ReadingCase{"3.0", "3", true},          //
                                         ReadingCase{"1e2", "100", true},        //
                                         ReadingCase{"1e100", "1e+100", true},   //
                                         ReadingCase{"{}", "{}", true},          //
                                         ReadingCase{"[]", "[]", true},          //
                                         ReadingCase{R"({ "z" : [1, "a", null], "y" : {} })",
                                                     R"({"z":[1,"a",null],"y":{}})", true}));

TEST(JsonNode, MemberNamesKeepDocumentOrder) {
  EXPECT_EQ(parsedRoot(R"({"b":1,"a":2,"c":3})").memberNames(), (std::vector<std::string>{"b", "a", "c"}));
}

TEST(JsonNode, NavigatesObjectsAndArraysAndAnswersNothingForAbsentValues) {
  const JsonNode root = parsedRoot(R"({"list":[10,"x",null],"flag":true,"inner":{"k":"v"}})");
  ASSERT_TRUE(root.isObject());
  EXPECT_EQ(root.size(), 3u);
  EXPECT_TRUE(root.has("list"));
  EXPECT_FALSE(root.has("missing"));

  const JsonNode list = root.member("list");
  EXPECT_TRUE(list.isArray());
  EXPECT_EQ(list.size(), 3u);
  EXPECT_TRUE(list.at(0).isNumber());
  EXPECT_TRUE(list.at(1).isString());
  EXPECT_TRUE(list.at(2).isNull());
  EXPECT_TRUE(root.member("flag").isBool());
  EXPECT_EQ(root.member("inner").member("k").text(), "v");

  // The ways to miss are a member of a missing member, an index one past the end, an index into an
  // object, a name on an array and a name on a bool.
  for (const JsonNode& absent : {root.member("missing").member("deeper"), list.at(3), root.at(0),
                                 list.member("0"), root.member("flag").member("x")}) {
    EXPECT_FALSE(absent.exists());
    // Absent is not the same as null: list.at(2) answers true here, and these must not.
    EXPECT_FALSE(absent.isNull());
    EXPECT_EQ(absent.size(), 0u);
    EXPECT_TRUE(absent.memberNames().empty());
  }
}

TEST(JsonNode, TypedReadsTakeNoConversions) {
  const JsonNode root = parsedRoot(
      R"({"i": -7, "u": 18446744073709551615, "f": 2.5, "e": 1e3, "s": "x", "b": false, "n": null})");
  EXPECT_EQ(root.member("i").int64Value(), -7);
  EXPECT_TRUE(root.member("u").isInteger());
  // The value is 2^64 - 1, above the int64 maximum of 2^63 - 1. It still counts as an integer, but
  // the read gives nothing rather than a wrapped -1.
  EXPECT_EQ(root.member("u").int64Value(), std::nullopt) << "beyond int64";
  EXPECT_FALSE(root.member("f").isInteger());
  // 1e3 is a whole number, yet the way it is written decides its kind.
  EXPECT_FALSE(root.member("e").isInteger()) << "an exponent makes a float";
  EXPECT_EQ(root.member("e").numberValue(), 1000.0);
  EXPECT_EQ(root.member("f").numberValue(), 2.5);
  EXPECT_EQ(root.member("s").stringValue(), "x");
  EXPECT_EQ(root.member("s").numberValue(), std::nullopt);
  EXPECT_EQ(root.member("b").boolValue(), false);
  EXPECT_EQ(root.member("n").boolValue(), std::nullopt);
  // Positions count from 0 in document order: i, u, f, e, s, b, n. So 3 is e, 4 is s, and 7 is one
  // past the last.
  EXPECT_EQ(root.nameAt(3), "e");
  EXPECT_EQ(root.valueAt(4).stringValue(), "x");
  EXPECT_FALSE(root.valueAt(7).exists());
}

TEST(JsonNode, CompactTextEscapesStrings) {
  // In raw literals the backslashes belong to the JSON text. Parsing turns the escapes into a
  // quote, a line feed and a control character, and text() has to escape them again while leaving
  // out the spaces.
  EXPECT_EQ(parsedRoot(R"({"a\"b": ["line\nbreak", "\u0001", -1.5, true]})").text(),
            R"({"a\"b":["line\nbreak","\u0001",-1.5,true]})");
}

TEST(JsonNode, OutlivesItsDocument) {
  JsonNode name;
  {
    const JsonParseResult parsed = parseJson(R"({"squad":{"name":"Bravo"}})");
    ASSERT_TRUE(parsed.document);
    // The parse result ends with this block and name is read after it, so a node cannot merely
    // point into that result.
    name = parsed.document->root().member("squad").member("name");
  }
  EXPECT_EQ(name.text(), "Bravo");
}

}  // namespace
}  // namespace platform
