/*
 * Reads the simulated ads' settings from a JSON section, starting from the defaults and
 * overwriting what is present and valid. Fields are judged one by one: a bad one adds a problem
 * naming the source and the key and keeps its default, while the others still apply. The reward
 * amount is not read here and keeps its default.
 */
#include "engine/services/SimulatedAdsSettingsFile.h"

#include <string>

namespace engine {
namespace {

// Beyond a minute a stand-in load would only look like a hang.
constexpr double kLongestLoadSeconds = 60.0;

// Returns nothing both for a missing key and for a bad value, but only the bad value adds a
// problem. Both ends are allowed: 0 and 60 pass, -1 and 60.5 do not.
std::optional<double> ReadSeconds(const JsonValue& section, std::string_view key, std::string_view source,
                                  DataProblems& problems) {
    const JsonValue value = section.Field(key);
    if (value.IsMissing()) {
        return std::nullopt;
    }
    const std::optional<double> seconds = value.AsNumber();
    if (!seconds.has_value() || *seconds < 0.0 || *seconds > kLongestLoadSeconds) {
        problems.Add(std::string(source) + ": ads." + std::string(key) + " must be a number of seconds from 0 to 60");
        return std::nullopt;
    }
    return seconds;
}

}  // namespace

// The match is exact and case-sensitive: "nofill" is known, "NoFill" gives nothing.
std::optional<SimulatedAdLoads> SimulatedAdLoadsNamed(std::string_view name) {
    if (name == "fill") {
        return SimulatedAdLoads::Fill;
    }
    if (name == "nofill") {
        return SimulatedAdLoads::NoFill;
    }
    if (name == "error") {
        return SimulatedAdLoads::Error;
    }
    if (name == "offline") {
        return SimulatedAdLoads::Offline;
    }
    return std::nullopt;
}

SimulatedAdsSettings ReadSimulatedAdsSettings(const JsonValue& section, std::string_view source,
                                              DataProblems& problems) {
    SimulatedAdsSettings settings;
    if (section.IsMissing()) {
        return settings;
    }
    if (!section.IsObject()) {
        problems.Add(std::string(source) + ": ads must be an object");
        return settings;
    }
    if (const std::optional<double> seconds = ReadSeconds(section, "loadSeconds", source, problems)) {
        settings.loadSeconds = *seconds;
    }
    if (const std::optional<double> seconds = ReadSeconds(section, "rewardedSeconds", source, problems)) {
        // The 60-second ceiling named for loads holds for the video's length too.
        settings.rewardedSeconds = static_cast<float>(*seconds);
    }
    const JsonValue loads = section.Field("loads");
    if (!loads.IsMissing()) {
        const std::optional<std::string> name = loads.AsString();
        // A value that yields no string ends in the same problem as an unknown name.
        const std::optional<SimulatedAdLoads> named = name.has_value() ? SimulatedAdLoadsNamed(*name) : std::nullopt;
        if (named.has_value()) {
            settings.loads = *named;
        } else {
            problems.Add(std::string(source) + ": ads.loads must be fill, nofill, error or offline");
        }
    }
    return settings;
}

}  // namespace engine
