/*
 * Checks which addresses the menu agrees to open, how a referrer is joined to a store address, and
 * what the link and share buttons hand to the system. The first two tests feed strings to plain
 * functions. The others add a MainMenuAutonomous to an object in a fresh scene, and a recording
 * service keeps the opened addresses and shared texts for comparison. That service is installed
 * before the keeper is used, so its calls land in the recorder.
 */
#include "game/menu/MenuLinks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../ShippedTuning.h"
#include "RecordingIntentsService.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/services/Services.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/menu/MenuNotice.h"

namespace game {
namespace {

TEST(MenuLinksTest, OnlyFullHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opens;
    };
    // The refused addresses are an empty one, a scheme with nothing behind it, other schemes, a
    // space inside the address, and text in front of the scheme.
    for (const Case& c : {Case{"", false}, Case{"https://", false}, Case{"http://example.org", false},
                          Case{"file:///etc/passwd", false}, Case{"mailto:a@example.org", false},
                          Case{"https://example.org/a b", false}, Case{"--help https://example.org", false},
                          Case{"https://example.org/privacy", true}}) {
        EXPECT_EQ(IsMenuLinkOpenable(c.address), c.opens) << '"' << c.address << '"';
    }
}

TEST(MenuLinksTest, TheReferrerIsAppendedAsOneEncodedValue) {
    // "=" becomes %3D and "&" becomes %26, so x=1 stays inside the referrer's value; left plain,
    // it would read as a second parameter of the address.
    EXPECT_EQ(SharedGameAddress("https://example.org/game", "utm_source=menu&x=1"),
              "https://example.org/game?referrer=utm_source%3Dmenu%26x%3D1");
    // An address that already has a query is continued with "&", since a second "?" would not
    // start a new parameter.
    EXPECT_EQ(SharedGameAddress("https://example.org/?id=7", "a"), "https://example.org/?id=7&referrer=a");
    // With no referrer the address comes back unchanged, without an empty "referrer=" at its end.
    EXPECT_EQ(SharedGameAddress("https://example.org/game", ""), "https://example.org/game");
}

TEST(MenuLinksTest, TheKeeperOpensSetLinksAndLeavesEmptyOnesAlone) {
    testsupport::SceneHarness harness;
    auto intents = std::make_shared<engine::RecordingIntentsService>();
    engine::Services::UseIntents(intents);
    TopCanvas::hasGameStarted = true;
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<MainMenuAutonomous>();
    // The privacy address is the one link set here; the four calls that follow work with the
    // values a new keeper starts with.
    keeper->privacyURL = "https://example.org/privacy";
    keeper->OpenLinkedIn();
    keeper->OpenYoutube();
    keeper->OpenFacebook();
    keeper->KestrelmoorPlayStore();
    EXPECT_TRUE(intents->opened.empty());
    keeper->PrivacyPolicy();
    EXPECT_EQ(intents->opened, std::vector<std::string>{"https://example.org/privacy"});
}

// Sharing hands over the subject and the store address with its referrer, as one line of plain text, and says on
// screen whether it went; it needs no network, and without a store address there is nothing to share.
TEST(MenuLinksTest, SharingHandsOverTheSubjectAndTheStoreAddressAndSaysSo) {
    // A notice of nullopt means that nothing may appear on screen; a null logged means that the
    // log is not checked for that case.
    struct Case {
        const char* gameURL;
        bool online;
        bool canShare;
        std::vector<std::string> shared;
        std::optional<TextId> notice;
        const char* logged;
    };
    // The referrer a=1&b is encoded as a%3D1%26b and joined with "&", because the address already
    // carries ?id=7. The first two cases differ only in being online, and must share the same
    // text.
    const Case cases[] = {
        {"https://example.org/game?id=7",
         true,
         true,
         {"Play this! https://example.org/game?id=7&referrer=a%3D1%26b"},
         TextId::ShareCopied,
         "Shared: Play this! https://example.org/game?id=7&referrer=a%3D1%26b"},
        {"https://example.org/game?id=7",
         false,
         true,
         {"Play this! https://example.org/game?id=7&referrer=a%3D1%26b"},
         TextId::ShareCopied,
         nullptr},
        {"https://example.org/game?id=7",
         true,
         false,
         {},
         TextId::ShareFailed,
         "Nothing shared: the system would not take the text"},
        {"", true, true, {}, std::nullopt, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gameURL);
        testsupport::SceneHarness harness;
        testing::UseShippedTuning();
        engine::LogCapture log;
        auto intents = std::make_shared<engine::RecordingIntentsService>();
        intents->online = c.online;
        intents->canShare = c.canShare;
        engine::Services::UseIntents(intents);
        TopCanvas::hasGameStarted = true;
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<MainMenuAutonomous>();
        // The notice is built and handed over before the click, as the checks below read it in
        // each case, even where it has to stay hidden.
        keeper->notice = MenuNotice::Build(*canvas);
        keeper->shareSubject = "Play this!";
        keeper->gameURL = c.gameURL;
        keeper->referrer = "a=1&b";
        keeper->OnAndroidTextSharingClick();
        EXPECT_EQ(intents->shared, c.shared);
        EXPECT_TRUE(intents->opened.empty());
        EXPECT_EQ(keeper->notice->Owner().ActiveSelf(), c.notice.has_value());
        // The caption is compared only when one is expected, because reading an empty optional is
        // undefined.
        if (c.notice) {
            EXPECT_EQ(keeper->notice->message->GetText(), Caption(*c.notice));
        }
        if (c.logged != nullptr) {
            EXPECT_TRUE(log.Contains(c.logged)) << c.logged;
        }
        // Runs a tenth of a second past the notice's time, so the check does not fall on the very
        // moment it goes.
        harness.RunFor(MenuNotice::kSeconds + 0.1);
        EXPECT_FALSE(keeper->notice->Owner().ActiveSelf()) << "the notice goes away by itself";
    }
}

}  // namespace
}  // namespace game
