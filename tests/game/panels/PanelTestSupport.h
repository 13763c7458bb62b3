#pragma once

#include <functional>
#include <string_view>

#include "../level/LevelTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "game/art/IconPainter.h"
#include "game/core/UiKit.h"
#include "game/panels/level/LevelManagerReferences.h"
#include "game/panels/level/LevelPanels.h"

namespace game::testing {

// A level scene of `mode` with the level's panel templates at hand, placed
// on a canvas of their own as the panel slots would place them.
class PanelScene : public LevelScene {
public:
    explicit PanelScene(GameMode mode, const std::function<void()>& prepare = {})
        : LevelScene(mode, {}, [prepare] {
              IconPainter::RegisterIconSheet();
              if (prepare) {
                  prepare();
              }
          }) {
        RegisterLevelPanels(library);
        canvas = engine::GameObject::Create("PanelCanvas");
        ui::AddCanvas(*canvas, 0);
    }

    // The panel placed now, awake and subscribed, as a slot places it.
    engine::GameObject* Place(std::string_view name) {
        engine::GameObject* slot = ui::AddStretched(*canvas, std::string(name) + "Slot");
        return engine::Instantiate(library.Find(name), slot);
    }

    static LevelManagerReferences* References(engine::GameObject* panel) {
        return panel->GetComponentInChildren<LevelManagerReferences>(true);
    }

    engine::TemplateLibrary library;
    engine::GameObject* canvas = nullptr;
};

}  // namespace game::testing
