/*
 * Logs why a search for tagged children could not run, naming whichever of parent and tag is
 * known.
 */
#include "game/catalogue/TagSearch.h"

#include <string>

#include "engine/core/Log.h"

namespace game::detail {

void ReportBadTagSearch(const engine::GameObject* parent, std::string_view tag) {
    // The null test comes first because the other message reads the parent's name.
    if (parent == nullptr) {
        engine::Log::Error("FindComponentsInChildrenWithTag: no parent given for tag \"" + std::string(tag) + "\"");
    } else {
        engine::Log::Error("FindComponentsInChildrenWithTag: no tag given below " + parent->Name());
    }
}

}  // namespace game::detail
