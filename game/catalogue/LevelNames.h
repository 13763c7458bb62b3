#pragma once

#include <string>

#include "engine/core/Component.h"

namespace game {

// Numbers the direct children of its object ("Object (1)", "Object (2)" …) whenever it is enabled, so that
// level trees built in any order read in sequence.
class LevelNames : public engine::Component {
public:
    std::string _preName = "Object (";
    int startIndex = 1;
    std::string _postName = ")";

protected:
    void OnEnable() override;
};

}  // namespace game
