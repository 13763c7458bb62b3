/*
 * Checks how JSON data files are read and how their mistakes are reported. Text or a file becomes
 * a JsonValue, and a DataEntry then reads typed fields from it, while both write their complaints
 * to a DataProblems list handed in by the caller. Nothing here expects an exception: a failed
 * parse or lookup gives a missing value that can still be queried. Many tests count the lines as
 * well as compare them, because one mistake must not set off a string of follow-up messages.
 */
#include <sys/stat.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"

namespace {

using engine::DataEntry;
using engine::DataProblems;
using engine::JsonValue;

// Order matters, since Choice returns the position in this list: "TC" reads as 2.
constexpr std::array<std::string_view, 4> kMaps{"SY", "SR", "TC", "TB"};

TEST(JsonValueTest, BrokenTextIsReportedByItsSourceNameAndGivesAMissingValue) {
    // Cut-off text, empty text, a misspelt literal and a trailing comma each have to give exactly
    // one line.
    for (const std::string_view text : {"{\"a\": [1, 2", "", "{\"a\": tru}", "[1,]"}) {
        DataProblems problems;
        const JsonValue value = JsonValue::Parse(text, "levels.json", problems);
        EXPECT_TRUE(value.IsMissing()) << text;
        ASSERT_EQ(problems.Lines().size(), 1u) << text;
        EXPECT_TRUE(problems.Lines()[0].starts_with("levels.json: not valid JSON: ")) << problems.Lines()[0];
        // The JSON library's own exception label must not leak into the message.
        EXPECT_EQ(problems.Lines()[0].find("json.exception"), std::string::npos);
    }
}

TEST(JsonValueTest, WalkingPastTheDocumentGivesMissingValuesNotErrors) {
    DataProblems problems;
    const JsonValue root = JsonValue::Parse(R"({"b": 1, "a": [true, "x"]})", "t.json", problems);
    EXPECT_TRUE(problems.Empty());
    // Keys come back in document order, not sorted, so "b" stays ahead of "a".
    EXPECT_EQ(root.Keys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(root.Field("a").At(1).AsString(), "x");
    EXPECT_TRUE(root.Field("a").At(2).IsMissing());
    // "b" is a number, so the first step already fails, and the rest of the chain passes the
    // missing value along.
    EXPECT_TRUE(root.Field("b").Field("c").At(0).IsMissing());
    EXPECT_EQ(root.Field("b").Size(), 0u);
    EXPECT_EQ(root.Field("b").AsString(), std::nullopt);
}

TEST(JsonValueTest, OnlyWholeNumbersThatFitAreInts) {
    DataProblems problems;
    const JsonValue root =
        JsonValue::Parse(R"([3, -4, 2.5, 3000000000, 18446744073709551615, "7"])", "t.json", problems);
    ASSERT_EQ(root.Size(), 6u);
    EXPECT_EQ(root.At(0).AsInt(), 3);
    EXPECT_EQ(root.At(1).AsInt(), -4);
    // From index 2 on nothing is an int: 2.5 has a fraction, 3000000000 is past the 32-bit limit
    // of 2147483647, the next is the largest unsigned 64-bit value, and "7" is text.
    for (std::size_t i = 2; i < root.Size(); ++i) {
        EXPECT_EQ(root.At(i).AsInt(), std::nullopt) << i;
    }
}

TEST(JsonValueTest, AFileThatCannotBeOpenedIsReported) {
    DataProblems problems;
    EXPECT_TRUE(JsonValue::Load("/nonexistent/dir/guns.json", "guns.json", problems).IsMissing());
    ASSERT_EQ(problems.Lines().size(), 1u);
    EXPECT_TRUE(problems.Lines()[0].starts_with("guns.json: cannot read")) << problems.Lines()[0];
}

// Files no data folder should hold, each refused with one line instead of blocking, eating memory or
// overflowing the stack.
TEST(JsonValueTest, DeepPipesDevicesAndHugeFilesAreRefusedWithOneLine) {
    testsupport::TempDir folder;
    // The brackets balance, so the text is valid JSON and depth is the only reason to refuse it.
    const std::string deep = std::string(80'000, '[') + std::string(80'000, ']');
    std::ofstream(folder / "deep.json") << "{\"a\": " << deep << "}";
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so a loader that simply opened it would hang the test.
    ASSERT_EQ(mkfifo((folder / "pipe.json").c_str(), 0600), 0);
    // Reading this device never reaches an end. The link also shows that the file type is judged
    // by the target.
    std::filesystem::create_symlink("/dev/zero", folder / "zero.json");
    {
        // The inner block closes the stream, so all bytes are on disk before the file is loaded.
        // Its size is one byte over the limit.
        std::ofstream huge(folder / "huge.json");
        huge << std::string(JsonValue::kMaxFileBytes + 1, ' ');
    }
    const struct {
        const char* file;
        const char* problem;
    } cases[] = {
        {"deep.json", "deep.json: nested deeper than 64 levels of objects and lists; not read"},
        {"pipe.json", "pipe.json: not a regular file: "},
        {"zero.json", "zero.json: not a regular file: "},
        {"huge.json", "huge.json: larger than 8 MiB; not read"},
    };
    for (const auto& c : cases) {
        DataProblems problems;
        EXPECT_TRUE(JsonValue::Load(folder / c.file, c.file, problems).IsMissing()) << c.file;
        ASSERT_EQ(problems.Lines().size(), 1u) << c.file;
        EXPECT_TRUE(problems.Lines()[0].starts_with(c.problem)) << problems.Lines()[0];
    }
}

TEST(JsonValueTest, NestingUpToTheLimitParsesAndBracketsInTextDoNotCount) {
    DataProblems problems;
    // Exactly the allowed number of open lists around one string. That string holds brackets and
    // an escaped quote, so a depth counter that missed the escape would leave the string too early
    // and miscount.
    const std::string deepest =
        std::string(JsonValue::kMaxDepth, '[') + "\"[[{\\\"\"" + std::string(JsonValue::kMaxDepth, ']');
    EXPECT_FALSE(JsonValue::Parse(deepest, "t.json", problems).IsMissing());
    EXPECT_TRUE(problems.Empty()) << problems.Lines()[0];
    // One more pair of brackets takes the same text over the limit.
    const std::string tooDeep = "[" + deepest + "]";
    EXPECT_TRUE(JsonValue::Parse(tooDeep, "t.json", problems).IsMissing());
    EXPECT_EQ(problems.Lines().size(), 1u);
}

struct BadField {
    const char* json;
    const char* expected;
};

TEST(DataEntryTest, EachBadFieldGivesOneLineNamingFileEntryAndField) {
    const BadField cases[] = {
        {R"({"mapIndex": "XX", "n": 1, "t": "a"})",
         "levels.json: entry 3: field \"mapIndex\": expected one of SY, SR, TC, TB, found \"XX\""},
        {R"({"mapIndex": 2, "n": 1, "t": "a"})",
         "levels.json: entry 3: field \"mapIndex\": expected one of SY, SR, TC, TB, found number"},
        {R"({"mapIndex": "SY", "t": "a"})", "levels.json: entry 3: field \"n\": missing"},
        {R"({"mapIndex": "SY", "n": "1", "t": "a"})",
         "levels.json: entry 3: field \"n\": expected a whole number, found text"},
        {R"({"mapIndex": "SY", "n": 11, "t": "a"})", "levels.json: entry 3: field \"n\": expected 0 to 10, found 11"},
        {R"({"mapIndex": "SY", "n": 1.5, "t": "a"})",
         "levels.json: entry 3: field \"n\": expected a whole number, found number"},
        {R"({"mapIndex": "SY", "n": 1, "t": false})",
         "levels.json: entry 3: field \"t\": expected text, found true/false"},
    };
    for (const BadField& c : cases) {
        DataProblems problems;
        // The third argument's list is shared with the parse, so a parse failure would show up in
        // the line count below.
        DataEntry entry(JsonValue::Parse(c.json, "levels.json", problems), "levels.json: entry 3", problems);
        // All three fields are read in every case, so the two good ones must add no line of their
        // own. The upper bound of 10 is what turns 11 into a problem.
        entry.Choice("mapIndex", kMaps);
        entry.Int("n", 0, 10);
        entry.Text("t");
        EXPECT_FALSE(entry.Ok()) << c.json;
        ASSERT_EQ(problems.Lines().size(), 1u) << c.json;
        EXPECT_EQ(problems.Lines()[0], c.expected);
    }
}

TEST(DataEntryTest, GoodFieldsAreReadAndLeaveTheEntryOk) {
    DataProblems problems;
    DataEntry entry(
        JsonValue::Parse(R"({"m": "TC", "f": 2.5, "b": true, "l": [1, 2, 3], "o": {"x": 4}})", "t.json", problems),
        "t.json: entry 1", problems);
    EXPECT_EQ(entry.Choice("m", kMaps), 2);
    EXPECT_FLOAT_EQ(entry.Float("f", 0.0f, 3.0f), 2.5f);
    EXPECT_TRUE(entry.Bool("b"));
    // The second argument is the length the list must have; the last two bound each item.
    EXPECT_EQ(entry.IntList("l", 3, 0, 9), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(entry.Object("o").Int("x", 0, 9), 4);
    EXPECT_TRUE(entry.Ok());
    EXPECT_TRUE(problems.Empty());
}

TEST(DataEntryTest, NestedProblemsNameTheFullFieldPathAndABadObjectIsReportedOnce) {
    DataProblems problems;
    DataEntry entry(JsonValue::Parse(R"({"damage": {"levels": [1, 2, "x"]}, "range": 5})", "g.json", problems),
                    "guns.json: entry 2", problems);
    // Items are counted from 1 in messages, so the text "x" at index 2 is reported as item 3, and
    // the field name is joined to its parent's with a dot.
    entry.Object("damage").FloatList("levels", 3, 0.0f, 9.0f);
    // "range" is a number, so Object reports it once, and reading "level" from the result stays
    // silent.
    entry.Object("range").Int("level", 0, 4);
    EXPECT_FALSE(entry.Ok());
    EXPECT_EQ(problems.Lines(),
              (std::vector<std::string>{
                  "guns.json: entry 2: field \"damage.levels\": item 3: expected a number from 0 to 9",
                  "guns.json: entry 2: field \"range\": expected an object, found number",
              }));
}

TEST(DataEntryTest, AnEntryThatIsNoObjectIsOneProblemNotOnePerField) {
    DataProblems problems;
    // Element 0 is the plain number 7, which has no fields at all.
    DataEntry entry(JsonValue::Parse("[7]", "t.json", problems).At(0), "t.json: entry 1", problems);
    entry.Text("name");
    // Neither read adds a line; the wrong type of the entry itself is the single problem.
    entry.Int("count", 0, 9);
    EXPECT_FALSE(entry.Ok());
    EXPECT_EQ(problems.Lines(), std::vector<std::string>{"t.json: entry 1: expected an object, found number"});
}

}  // namespace
