#pragma once

#include <optional>
#include <string_view>

#include "engine/data/DataProblems.h"
#include "engine/data/JsonValue.h"
#include "engine/services/SimulatedAdsService.h"

namespace engine {

// "fill", "nofill", "error" or "offline"; nothing for any other name.
std::optional<SimulatedAdLoads> SimulatedAdLoadsNamed(std::string_view name);

// The stand-in's settings from the "ads" section of the services file. A value that is missing keeps its
// default; a wrong one is reported and keeps its default too. Keys the section does not know are left alone,
// so other services can share the file.
SimulatedAdsSettings ReadSimulatedAdsSettings(const JsonValue& section, std::string_view source,
                                              DataProblems& problems);

}  // namespace engine
