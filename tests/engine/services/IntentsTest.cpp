/*
 * Checks which addresses the game may open, how the desktop opener refuses others, and how a mail
 * address is put together.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/services/DesktopIntentsService.h"
#include "engine/services/IntentsService.h"

namespace engine {
namespace {

TEST(Intents, OnlyHttpsAndMailAddressesWithoutSpacesLeaveTheGame) {
    struct Case {
        std::string address;
        bool openable;
    };
    // A scheme alone names no place, and it must stand at the very start. A space or newline could
    // split one address into several arguments or lines, so those are refused too.
    for (const Case& c : {Case{"https://example.com/privacy", true}, Case{"mailto:team@example.com", true},
                          Case{"http://example.com", false}, Case{"file:///etc/passwd", false}, Case{"https://", false},
                          Case{"https://a.com --option", false}, Case{"https://a.com\nsecond", false},
                          Case{"javascript:alert(1)", false}, Case{"", false}, Case{"-https://a.com", false}}) {
        EXPECT_EQ(IsOpenableAddress(c.address), c.openable) << c.address;
    }
}

// A link set up wrong (a local file, or none at all) opens nothing and says so once in the log; the player sees
// nothing happen.
TEST(Intents, TheDesktopOpenerRefusesFileAndEmptyAddressesWithOneLogLine) {
    DesktopIntentsService opener;
    for (const std::string address : {"file:///etc/passwd", ""}) {
        // A new capture for each address starts the line count at zero.
        LogCapture log;
        EXPECT_FALSE(opener.Open(address)) << address;
        EXPECT_EQ(log.Lines().size(), 1u) << address;
        EXPECT_TRUE(log.Contains("Refused to open")) << address;
    }
}

TEST(Intents, AMailAddressCarriesItsTextsPercentEncoded) {
    // Writing & as %26 and ? as %3F keeps them part of the body text; a bare & would begin another
    // field.
    const std::string address = MailAddress("team@example.com", "Feedback", "Great game & more?");
    EXPECT_EQ(address, "mailto:team%40example.com?subject=Feedback&body=Great%20game%20%26%20more%3F");
    EXPECT_TRUE(IsOpenableAddress(address));
}

}  // namespace
}  // namespace engine
