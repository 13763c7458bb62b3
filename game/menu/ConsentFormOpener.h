#pragma once

#include <functional>
#include <utility>

#include "engine/services/ConsentService.h"
#include "game/menu/ConsentForm.h"

namespace game {

// What the desktop's consent service draws its form with: the game's own ConsentForm.
class ConsentFormOpener final : public engine::ConsentFormView {
public:
    void Open(std::function<void(engine::ConsentAnswer)> answered) override { ConsentForm::Open(std::move(answered)); }
};

}  // namespace game
