#pragma once

#include <functional>
#include <string>

#include "../ShippedTuning.h"
#include "SceneHarness.h"
#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "game/catalogue/GameData.h"
#include "game/core/GameMode.h"
#include "game/core/InstanceOf.h"
#include "game/core/TopCanvas.h"
#include "game/level/LevelManager.h"
#include "game/shooting/LevelControl.h"

namespace game::testing {

// A level scene in a fresh process with the shipped tuning: the selection points at level 1 of
// `mode`, whose template is a LevelControl that `fill` sets up (and may add
// targets to) before the tree wakes. `prepare` runs first, in the fresh
// process, for saved state and catalogue entries the level reads.
class LevelScene {
public:
    explicit LevelScene(GameMode mode, std::function<void(LevelControl&, engine::GameObject&)> fill = {},
                        const std::function<void()>& prepare = {}) {
        UseShippedTuning();
        if (prepare) {
            prepare();
        }
        TopCanvas::hasGameStarted = true;
        TopCanvas::gameMode = mode;
        TopCanvas::LevelIndex = 1;
        ModeDictionary level;
        level.modeLevelName = "test_level";
        level.modeLevel = engine::Template("test_level", [fill](engine::GameObject& root) {
            auto* control = root.AddComponent<LevelControl>();
            if (fill) {
                fill(*control, root);
            }
        });
        auto& catalogue = GameData::Current().catalogue;
        for (auto* list :
             {&catalogue.modeDictionaries, &catalogue.bonusDictionaries, &catalogue.multiPlayerDictionaries,
              &catalogue.FloatingDictionaries, &catalogue.infiniteDictionaries}) {
            list->assign(1, level);
        }
        manager = engine::GameObject::Create("LevelManager")->AddComponent<LevelManager>();
        control = InstanceOf<LevelControl>();
        harness.Frame();
    }

    // Play as if the instruction panel had been closed.
    void Play() {
        manager->CloseInstructions();
        harness.Frame();
    }

    // A counted target goes down as the targets report it.
    void Down(const std::string& tag, int ringScore = 0) {
        LevelControl::currentTargetsCount.Get() += 1;
        manager->tempScore = ringScore;
        manager->TargetIsHit(tag, false);
    }

    testsupport::SceneHarness harness;
    LevelManager* manager = nullptr;
    LevelControl* control = nullptr;
};

}  // namespace game::testing
