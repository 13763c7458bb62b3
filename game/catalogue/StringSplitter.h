#pragma once

#include "engine/core/Component.h"

namespace game {

// Fills its text with one line per glyph of the icon sheet ("n]<sprite=n>["), a reference sheet for whoever
// writes rich text with inline icons.
class StringSplitter : public engine::Component {
public:
    int glyphCount = 147;

protected:
    void OnEnable() override;
};

}  // namespace game
