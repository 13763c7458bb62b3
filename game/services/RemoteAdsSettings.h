#pragma once

#include <filesystem>
#include <string>

namespace engine {
class DataProblems;
}  // namespace engine

namespace game {

// Where the remote ad switch asks, from services.json.
struct RemoteAdsSettings {
    // Empty: the switch asks nothing and stays off.
    std::string url;
    std::string packageId;
    double timeoutSeconds = 10.0;

    // A missing field keeps its default; a missing file or a field of the wrong kind is reported and the default
    // kept.
    static RemoteAdsSettings Load(const std::filesystem::path& dataDir, engine::DataProblems& problems);
};

}  // namespace game
