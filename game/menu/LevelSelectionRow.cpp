#include "game/menu/LevelSelectionRow.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameData.h"
#include "game/catalogue/GameTexts.h"
#include "game/menu/MainMenuControlCaller.h"
#include "game/menu/MenuPanelKit.h"

namespace game {

namespace {

constexpr float kButtonSize = 164.0f;
constexpr float kGap = 34.0f;

TextId ModeName(GameMode mode) {
    switch (mode) {
        case GameMode::R:
            return TextId::MenuRush;
        case GameMode::B:
            return TextId::MenuBonus;
        case GameMode::M:
            return TextId::MenuMatch;
        case GameMode::F:
            return TextId::MenuFloating;
        case GameMode::I:
            return TextId::MenuInfinite;
        default:
            return TextId::MenuClassic;
    }
}

int Columns(int count) {
    if (count <= 5) {
        return std::max(count, 1);
    }
    return count <= 10 ? 5 : 8;
}

}  // namespace

LevelSelectionRow::Look LevelSelectionRow::LookOf(int level, int progress, int count) {
    const int finished = std::clamp(progress, 0, count);
    if (level <= finished) {
        return Look::Finished;
    }
    return level == finished + 1 ? Look::Current : Look::Locked;
}

void LevelSelectionRow::Refresh(GameMode mode) {
    if (title != nullptr) {
        panel::SetTitleText(*title, Caption(TextId::MenuLevelsTitle, {Caption(ModeName(mode))}));
    }
    if (grid == nullptr) {
        return;
    }
    std::vector<engine::GameObject*> old;
    for (int i = 0; i < grid->ChildCount(); ++i) {
        old.push_back(grid->GetChild(i));
    }
    for (engine::GameObject* child : old) {
        child->SetActive(false);
        engine::Destroy(child);
    }

    const int count = static_cast<int>(GameData::Current().catalogue.LevelsOf(mode).size());
    const int progress = engine::Preferences::Get().GetInt(PrefabManagerSO::getModeLevelsPrefsKey(mode));
    const int columns = Columns(count);
    const int rows = (count + columns - 1) / std::max(columns, 1);
    const float pitch = kButtonSize + kGap;
    for (int level = 1; level <= count; ++level) {
        const int row = (level - 1) / columns;
        const int column = (level - 1) % columns;
        const int inRow = std::min(columns, count - row * columns);
        const engine::Vector2 position{(static_cast<float>(column) - (static_cast<float>(inRow) - 1.0f) / 2.0f) * pitch,
                                       ((static_cast<float>(rows) - 1.0f) / 2.0f - static_cast<float>(row)) * pitch};
        const Look look = LookOf(level, progress, count);
        const panel::Tone tone = look == Look::Finished  ? panel::Tone::Go
                                 : look == Look::Current ? panel::Tone::Video
                                                         : panel::Tone::Quiet;
        engine::Button* button = menupanel::AddValueButton(*grid, caller, &MainMenuControlCaller::OnClickLevel, level,
                                                           "Level" + std::to_string(level), position,
                                                           {kButtonSize, kButtonSize}, tone, std::to_string(level));
        if (look != Look::Current) {
            const char* badge = look == Look::Finished ? "star" : "lock";
            panel::AddIcon(button->Owner(), "Badge", badge, {kButtonSize * 0.33f, kButtonSize * 0.33f}, 54.0f);
        }
        button->SetInteractable(look != Look::Locked);
    }
}

}  // namespace game
