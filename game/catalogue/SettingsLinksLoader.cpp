#include "engine/data/DataEntry.h"
#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/services/IntentsService.h"
#include "game/catalogue/DataLoaders.h"
#include "game/catalogue/GameData.h"

namespace game {

// Every address is read and checked here, so a page that could never open is reported by the data check rather
// than refused later in front of the player.
void LoadSettingsLinks(const engine::JsonValue& root, engine::DataProblems& problems, GameData& data) {
    engine::DataEntry file(root, "services.json", problems);
    engine::DataEntry links = file.Object("links");
    SettingsLinks read;
    for (std::size_t i = 0; i < kSettingsLinkNames.size(); ++i) {
        const std::string address = links.Text(kSettingsLinkNames[i]);
        if (!address.empty() && !engine::IsOpenableAddress(address)) {
            links.Report(kSettingsLinkNames[i], "expected an https: or mailto: address, found \"" + address + "\"");
            continue;
        }
        read.addresses[i] = address;
    }
    data.settingsLinks = read;
}

}  // namespace game
