/*
 * Hands literal and generated JSON text to parseJson and checks both outcomes: a document whose
 * tree is walked from root(), or no document and an error message. The limits on bytes and nesting
 * depth are passed with the call, so a test can place its input exactly on a limit and then one
 * step past it. Members are looked up by name, by position and through memberNames(), which ties
 * down document order as well as values. Error checks match fragments, leaving the rest of the
 * wording free to change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/json/JsonReader.h"

namespace platform {
namespace {

using testing::HasSubstr;

// Builds only brackets, so the nesting depth is known exactly: depth 3 gives "[[[]]]". The depth
// must not be negative, because it is converted to an unsigned string length.
std::string nestedArrays(int depth) {
  return std::string(depth, '[') + std::string(depth, ']');
}

TEST(JsonReader, RejectsInvalidTextWithAnError) {
  // The less obvious entries: a lone byte 0xff cannot occur in UTF-8, and 1e400 is valid JSON
  // grammar but lies beyond the range of a double (about 1.8e308). Trailing commas, single quotes
  // and comments are extensions that strict JSON does not have.
  for (const char* text : {"", "   ", "{", "not json", "{} x", "[1,]", R"({"a":1,})", "{'a':1}",
                           "[1] // note", "\"\xff\"", "[1e400]"}) {
    const JsonParseResult parsed = parseJson(text);
    EXPECT_FALSE(parsed.document) << text;
    EXPECT_THAT(parsed.error, HasSubstr("invalid JSON")) << text;
  }
}

TEST(JsonReader, AcceptsTextUpToTheSizeLimit) {
  // The text is 9 bytes long. A limit of 9 accepts it and a limit of 8 refuses it, so the limit
  // itself is an allowed size.
  const std::string text = R"(["12345"])";
  EXPECT_TRUE(parseJson(text, {.maxBytes = text.size()}).document);

  const JsonParseResult tooLarge = parseJson(text, {.maxBytes = text.size() - 1});
  EXPECT_FALSE(tooLarge.document);
  EXPECT_THAT(tooLarge.error, HasSubstr("exceeds the limit"));
}

TEST(JsonReader, RejectsNestingBeyondTheDepthLimit) {
  struct Case {
    std::string text;
    int maxDepth;
    bool accepted;
  };
  const std::string nestedObjects = R"({"a":{"b":[1]}})";
  // Arrays and objects count one level each and a scalar counts none: nestedObjects is object,
  // object, array, hence 3, while "7" passes with a limit of 0. The 100000-deep text has to come
  // back as an ordinary error rather than exhaust the stack.
  for (const Case& c :
       {Case{nestedArrays(64), 64, true}, Case{nestedArrays(65), 64, false}, Case{nestedObjects, 3, true},
        Case{nestedObjects, 2, false}, Case{"7", 0, true}, Case{nestedArrays(100000), 64, false}}) {
    const JsonParseResult parsed = parseJson(c.text, {.maxDepth = c.maxDepth});
    // Only the first 40 characters are printed, since one of the texts is 200000 characters long.
    EXPECT_EQ(parsed.document.has_value(), c.accepted) << c.text.substr(0, 40);
    if (!c.accepted) {
      EXPECT_THAT(parsed.error, HasSubstr("nested deeper than " + std::to_string(c.maxDepth)));
    }
  }
}

TEST(JsonReader, ARepeatedMemberNameKeepsItsFirstValue) {
  const JsonParseResult parsed = parseJson(
      R"({"p": {"Network": ["Vexa"]}, "q": 1, "p": {"Network": ["Admob"]}, "inner": [{"x": 1, "x": 2}, {"x": 3}]})");
  ASSERT_TRUE(parsed.document) << parsed.error;
  const JsonNode root = parsed.document->root();
  // The repeated "p" adds no second entry, and the name stays at the place of its first
  // appearance, ahead of "q".
  EXPECT_EQ(root.memberNames(), (std::vector<std::string>{"p", "q", "inner"}));
  EXPECT_EQ(root.member("p").member("Network").at(0).text(), "Vexa");
  EXPECT_EQ(root.member("inner").at(0).member("x").text(), "1");
  EXPECT_EQ(root.member("inner").at(1).member("x").text(), "3") << "names are counted per object";
}

TEST(JsonReader, ARepeatedNameInALargeObjectKeepsItsFirstValueToo) {
  std::string text = "{";
  // Writes 40 members under 20 names: k3 comes first with 3 and again with 23, and 3 must win.
  for (int i = 0; i < 40; ++i) text += "\"k" + std::to_string(i % 20) + "\":" + std::to_string(i) + ",";
  // Overwrites the comma left after the last member with the closing brace, which works because
  // the loop has written at least one member.
  text.back() = '}';
  const JsonParseResult parsed = parseJson(text);
  ASSERT_TRUE(parsed.document) << parsed.error;
  const JsonNode root = parsed.document->root();
  ASSERT_EQ(root.size(), 20u);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(root.nameAt(static_cast<std::size_t>(i)), "k" + std::to_string(i));
    EXPECT_EQ(root.member("k" + std::to_string(i)).text(), std::to_string(i));
  }
}

TEST(JsonReader, FindsEveryMemberOfAnObjectWithManyKeys) {
  constexpr int kKeys = 20000;
  std::string text = "{";
  // The keys count down from key19999 to key0, so document order is the reverse of numeric order
  // and nameAt(0) shows whether the reader reordered them.
  for (int i = kKeys; i-- > 0;) text += "\"key" + std::to_string(i) + "\":" + std::to_string(i) + ",";
  text.back() = '}';
  const JsonParseResult parsed = parseJson(text);
  ASSERT_TRUE(parsed.document) << parsed.error;
  const JsonNode root = parsed.document->root();
  EXPECT_EQ(root.nameAt(0), "key" + std::to_string(kKeys - 1)) << "document order";
  // A stride of 997 samples 21 keys spread over the object, from key0 to key19940.
  for (int i = 0; i < kKeys; i += 997) EXPECT_EQ(root.member("key" + std::to_string(i)).int64Value(), i);
  // "key" is a prefix of the names present and key20000 is one past the highest, so a lookup that
  // matched loosely would show here.
  EXPECT_FALSE(root.member("key").exists());
  EXPECT_FALSE(root.member("key" + std::to_string(kKeys)).exists());
}

TEST(JsonReader, SyntaxAndEncodingFaultsGiveTheirLineAndColumn) {
  struct Case {
    const char* text;
    const char* expected;
  };
  for (const Case& c :
       {Case{"{\n  \"a\": 1,\n  \"b\": nope\n}", "line 3, column"},
        Case{"[\"ok\",\n\"\xff\"]", "line 2, column"}, Case{"{\"a\":1}\n\n x", "line 3, column"}}) {
    const JsonParseResult parsed = parseJson(c.text);
    EXPECT_FALSE(parsed.document) << c.text;
    EXPECT_THAT(parsed.error, HasSubstr(c.expected)) << c.text;
  }
}

}  // namespace
}  // namespace platform
