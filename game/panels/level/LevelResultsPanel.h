#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {
class GameObject;
}

namespace game {

class LevelManagerReferences;

// The result of a won level: its badge, the bottle models it opened up
// turning in a showcase window, and how far it is to the next ones. The part
// carries its own LevelManagerReferences, so the complete panel can hold it.
LevelManagerReferences* BuildResultsPart(engine::GameObject& parent, engine::Vector2 position, engine::Vector2 size);
// Where the showcase window of a part of this size lies, measured from the part's centre. The showcase camera
// draws under the interface, so every card behind the window must leave this hole open.
engine::Rect ResultsWindow(engine::Vector2 partSize);
// The same part as a panel of its own.
void BuildLevelResultsPanel(engine::GameObject& root);

}  // namespace game
