/*
 * Writes a numbered listing of inline sprites into the owner's Text whenever the component is
 * enabled, and does nothing if there is no Text.
 */
#include "game/catalogue/StringSplitter.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void StringSplitter::OnEnable() {
    engine::Text* text = Owner().GetComponent<engine::Text>();
    if (text == nullptr) {
        return;
    }
    std::string listing;
    // The bound is inclusive: a glyphCount of 147 gives 148 lines, 0 to 147.
    for (int n = 0; n <= glyphCount; ++n) {
        const std::string number = std::to_string(n);
        listing += number + "]<sprite=" + number + ">[\n";
    }
    text->SetText(std::move(listing));
}

}  // namespace game
