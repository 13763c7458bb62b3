#include "game/menu/MenuLinks.h"

#include <gtest/gtest.h>

#include <memory>

#include "RecordingIntentsService.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/services/Services.h"
#include "game/core/TopCanvas.h"
#include "game/menu/MainMenuAutonomous.h"

namespace game {
namespace {

TEST(MenuLinksTest, OnlyFullHttpsAddressesAreOpened) {
    struct Case {
        const char* address;
        bool opens;
    };
    for (const Case& c : {Case{"", false}, Case{"https://", false}, Case{"http://example.org", false},
                          Case{"file:///etc/passwd", false}, Case{"mailto:a@example.org", false},
                          Case{"https://example.org/a b", false}, Case{"--help https://example.org", false},
                          Case{"https://example.org/privacy", true}}) {
        EXPECT_EQ(IsMenuLinkOpenable(c.address), c.opens) << '"' << c.address << '"';
    }
}

TEST(MenuLinksTest, TheReferrerIsAppendedAsOneEncodedValue) {
    EXPECT_EQ(SharedGameAddress("https://example.org/game", "utm_source=menu&x=1"),
              "https://example.org/game?referrer=utm_source%3Dmenu%26x%3D1");
    EXPECT_EQ(SharedGameAddress("https://example.org/?id=7", "a"), "https://example.org/?id=7&referrer=a");
    EXPECT_EQ(SharedGameAddress("https://example.org/game", ""), "https://example.org/game");
}

TEST(MenuLinksTest, TheKeeperOpensSetLinksAndLeavesEmptyOnesAlone) {
    testsupport::SceneHarness harness;
    auto intents = std::make_shared<engine::RecordingIntentsService>();
    engine::Services::UseIntents(intents);
    TopCanvas::hasGameStarted = true;
    auto* keeper = engine::GameObject::Create("Keeper")->AddComponent<MainMenuAutonomous>();
    keeper->privacyURL = "https://example.org/privacy";
    keeper->gameURL = "https://example.org/game";
    keeper->referrer = "menu";
    keeper->OpenLinkedIn();
    keeper->OpenYoutube();
    keeper->OpenFacebook();
    keeper->KestrelmoorPlayStore();
    EXPECT_TRUE(intents->opened.empty());
    keeper->PrivacyPolicy();
    keeper->OnAndroidTextSharingClick();
    EXPECT_EQ(intents->opened,
              (std::vector<std::string>{"https://example.org/privacy", "https://example.org/game?referrer=menu"}));
    intents->online = false;
    keeper->OnAndroidTextSharingClick();
    EXPECT_EQ(intents->opened.size(), 2u) << "nothing is shared offline";
}

}  // namespace
}  // namespace game
