/*
 * Reads the remote ad settings out of one JSON file, starting from the struct's defaults and
 * overwriting just the fields that hold a usable value. Problems go into the caller's list and
 * never stop the load, so the caller gets a complete struct even when the file is bad.
 */
#include "game/services/RemoteAdsSettings.h"

#include <string>
#include <utility>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"

namespace game {
namespace {

constexpr const char* kFile = "services.json";
constexpr double kLongestTimeoutSeconds = 60.0;

}  // namespace

RemoteAdsSettings RemoteAdsSettings::Load(const std::filesystem::path& dataDir, engine::DataProblems& problems) {
    RemoteAdsSettings settings;
    const engine::JsonValue root = engine::JsonValue::Load(dataDir / kFile, kFile, problems);
    // An absent field is left alone silently, while one of another kind is reported and `into`
    // keeps what it had.
    auto text = [&](const char* field, std::string& into) {
        const engine::JsonValue value = root.Field(field);
        if (value.IsString()) {
            into = *value.AsString();
        } else if (!value.IsMissing()) {
            problems.Add(std::string(kFile) + ": " + field + " should be text, not " + value.KindName());
        }
    };
    text("remoteAdsUrl", settings.url);
    text("packageId", settings.packageId);
    const engine::JsonValue timeout = root.Field("remoteAdsTimeoutSeconds");
    const std::optional<double> seconds = timeout.AsNumber();
    // A timeout of 60 is accepted; 0, a negative number, 60.5 or a text value is reported and the
    // default stays.
    if (seconds && *seconds > 0.0 && *seconds <= kLongestTimeoutSeconds) {
        settings.timeoutSeconds = *seconds;
    } else if (!timeout.IsMissing()) {
        // Built piece by piece: GCC 12 takes the same text chained with + for a write out of bounds.
        std::string problem(kFile);
        problem += ": remoteAdsTimeoutSeconds should be a number of seconds above 0 and up to ";
        problem += std::to_string(static_cast<int>(kLongestTimeoutSeconds));
        problems.Add(std::move(problem));
    }
    return settings;
}

}  // namespace game
