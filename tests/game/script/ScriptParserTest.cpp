/*
 * Feeds script text to ParseScript and checks the commands or the error that come back, without
 * running anything. A good script gives errorLine 0 and one command per meaningful line, each
 * carrying its source line number and only the fields its kind uses. A bad one gives the number of
 * the offending line and a message. The tables cover the accepted names and the limits of each
 * argument.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/script/ScriptParser.h"

namespace game {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScriptParserTest, ReadsEveryCommandWithItsLineSkippingCommentsAndBlankLines) {
    // Command words match in any case, while a label keeps its own case and inner space and loses
    // the blanks and carriage return around it. The last line has no line break and must still be
    // read.
    const ParsedScript parsed = ParseScript(
        "# into the first level\n"
        "\n"
        "  PRESS   Play Now  \r\n"
        "wait 1.5\n"
        "key Escape\n"
        "drag 100 200.5 1920 0\n"
        "expect level 1\n"
        "buttons\n"
        "shot out/menu.png");
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 7u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, Kind::Press);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].text, "Play Now");
    EXPECT_EQ(c[1].kind, Kind::Wait);
    EXPECT_DOUBLE_EQ(c[1].seconds, 1.5);
    EXPECT_EQ(c[2].kind, Kind::Key);
    EXPECT_EQ(c[2].key, engine::Key::Escape);
    EXPECT_EQ(c[3].kind, Kind::Drag);
    EXPECT_EQ(c[3].from.x, 100.0f);
    EXPECT_EQ(c[3].from.y, 200.5f);
    EXPECT_EQ(c[3].to.x, 1920.0f);
    EXPECT_EQ(c[3].to.y, 0.0f);
    EXPECT_EQ(c[4].kind, Kind::Expect);
    EXPECT_EQ(c[4].text, "level 1");
    EXPECT_EQ(c[5].kind, Kind::Buttons);
    EXPECT_EQ(c[6].kind, Kind::Shot);
    EXPECT_EQ(c[6].text, "out/menu.png");
    EXPECT_EQ(c[6].line, 9);
}

TEST(ScriptParserTest, KeysAreNamedAsTheGameReadsThem) {
    // Names match in any case and need not equal the enumerator's: "enter" gives Return.
    const struct {
        const char* name;
        engine::Key key;
    } cases[] = {{"space", engine::Key::Space},  {"P", engine::Key::P},     {"back", engine::Key::Back},
                 {"enter", engine::Key::Return}, {"F11", engine::Key::F11}, {"q", engine::Key::Q}};
    for (const auto& entry : cases) {
        const ParsedScript parsed = ParseScript(std::string("key ") + entry.name);
        ASSERT_EQ(parsed.errorLine, 0) << entry.name << ": " << parsed.error;
        EXPECT_EQ(parsed.commands.at(0).key, entry.key) << entry.name;
    }
}

TEST(ScriptParserTest, PadLinesNameTheControllersButtonsAndStickLinesHoldAStick) {
    const ParsedScript parsed = ParseScript(
        "pad A\n"
        "pad rt\n"
        "pad down\n"
        "stick right 0.5 -1 1.25\n"
        "stick LEFT 0 1 0\n");
    ASSERT_EQ(parsed.errorLine, 0) << parsed.error;
    ASSERT_EQ(parsed.commands.size(), 5u);
    const auto& c = parsed.commands;
    EXPECT_EQ(c[0].kind, Kind::Pad);
    EXPECT_EQ(c[0].padButton, engine::PadButton::A);
    EXPECT_EQ(c[1].padButton, engine::PadButton::RightTrigger);
    EXPECT_EQ(c[2].padButton, engine::PadButton::DpadDown);
    EXPECT_EQ(c[3].kind, Kind::Stick);
    // Unlike a drag's points, stick values may be negative; -1 and 1 are themselves allowed, and
    // the last number is the time in seconds.
    EXPECT_TRUE(c[3].rightStick);
    EXPECT_EQ(c[3].stick.x, 0.5f);
    EXPECT_EQ(c[3].stick.y, -1.0f);
    EXPECT_DOUBLE_EQ(c[3].seconds, 1.25);
    EXPECT_FALSE(c[4].rightStick);
    EXPECT_EQ(c[4].stick.y, 1.0f);
}

// A bad line stops the whole script before anything runs, naming the line and what is wrong with it.
TEST(ScriptParserTest, ABadLineIsReportedWithItsNumberAndWhy) {
    // Limits are tested just outside what the other tests accept: x 1920 is a valid drag point and
    // 1921 is not. "wait nan" needs its own case because a NaN is not less than zero, so a plain
    // test for negative numbers would let it through.
    const struct {
        const char* line;
        const char* why;
    } cases[] = {
        {"click play", "unknown command \"click\""},
        {"press", "press needs a label"},
        {"expect   ", "expect needs a label"},
        {"shot", "shot needs a file name"},
        {"wait", "wait needs a number of seconds"},
        {"wait soon", "wait needs a number of seconds, not \"soon\""},
        {"wait -1", "wait needs a number of seconds"},
        {"wait 2s", "wait needs a number of seconds"},
        {"wait nan", "wait needs a number of seconds"},
        {"key", "unknown key \"\""},
        {"key ctrl", "unknown key \"ctrl\" (known: escape, back, space"},
        {"drag 1 2 3", "drag needs four numbers X1 Y1 X2 Y2"},
        {"drag 1 2 3 4 5", "drag needs four numbers X1 Y1 X2 Y2"},
        {"drag 1 2 x 4", "\"x\" is not one"},
        {"drag 0 0 1921 10", "drag points must lie on the 1920x1080 canvas"},
        {"drag 0 -1 10 10", "drag points must lie on the 1920x1080 canvas"},
        {"buttons all", "buttons takes nothing after it"},
        {"pad z", "unknown pad button \"z\" (known: a, b, x, y"},
        {"pad", "unknown pad button \"\""},
        {"stick up 0 1 1", "stick needs left or right"},
        {"stick left 0 1", "stick needs X and Y from -1 to 1 and a number of seconds"},
        {"stick left 1.5 0 1", "stick needs X and Y from -1 to 1 and a number of seconds"},
        {"stick left 0 0 -1", "stick needs X and Y from -1 to 1 and a number of seconds"},
        {"stick right 0 x 1", "\"x\" is not one"},
    };
    for (const auto& entry : cases) {
        // The bad line is always the third, after a comment and a valid command and before another
        // valid command. Reporting 3 therefore shows that comments are counted and that the good
        // line after it does not replace the error.
        const ParsedScript parsed = ParseScript(std::string("# first\nwait 1\n") + entry.line + "\npress play\n");
        EXPECT_EQ(parsed.errorLine, 3) << entry.line;
        // Only a part of the message is compared, since some messages go on with a list of the
        // known names.
        EXPECT_NE(parsed.error.find(entry.why), std::string::npos) << entry.line << " -> " << parsed.error;
    }
}

}  // namespace
}  // namespace game
