/*
 * Shows for each mode whether it is open, by its veil and its note, from the lock flags that
 * MainMenuAutonomous holds. Refresh rewrites all entries at once, while Update only keeps the
 * bonus countdown going. Both write to the bonus note, and the seconds last shown decide when the
 * countdown has to write again.
 */
#include "game/menu/ModeSelectionView.h"

#include <chrono>

#include "engine/core/GameObject.h"
#include "engine/core/StoredTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/catalogue/GameTexts.h"
#include "game/core/InstanceOf.h"
#include "game/menu/MainMenuAutonomous.h"
#include "game/timed/PlatformDailyTasks.h"

namespace game {

namespace {

TextId AboutText(GameMode mode) {
    switch (mode) {
        case GameMode::C:
            return TextId::MenuClassicAbout;
        case GameMode::R:
            return TextId::MenuRushAbout;
        case GameMode::B:
            return TextId::MenuBonusAbout;
        case GameMode::M:
            return TextId::MenuMatchAbout;
        case GameMode::F:
            return TextId::MenuFloatingAbout;
        case GameMode::I:
            return TextId::MenuInfiniteAbout;
    }
    // Reached only by a value outside the enumerators; with no default in the switch, a compiler
    // can warn when a new mode has no case.
    return TextId::MenuClassicAbout;
}

TextId LockedText(GameMode mode) {
    switch (mode) {
        case GameMode::R:
            return TextId::MenuRushLocked;
        case GameMode::F:
            return TextId::MenuFloatingLocked;
        // In practice this is I, since IsOpen reports C, B and M as open and they do not ask for a
        // locked text.
        default:
            return TextId::MenuInfiniteLocked;
    }
}

}  // namespace

bool ModeSelectionView::IsOpen(GameMode mode) const {
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    if (keeper == nullptr) {
        // Without the object that holds the flags, every mode counts as open.
        return true;
    }
    switch (mode) {
        case GameMode::R:
            return !keeper->RushModeLockActive;
        case GameMode::F:
            return !keeper->FloatModeLockActive;
        case GameMode::I:
            return !keeper->InfiniteModeLockActive;
        default:
            return true;
    }
}

void ModeSelectionView::Refresh() {
    for (int index = 0; index < static_cast<int>(entries.size()); ++index) {
        const Entry& entry = entries[static_cast<std::size_t>(index)];
        const auto mode = static_cast<GameMode>(index);
        const bool open = IsOpen(mode);
        if (entry.button != nullptr) {
            entry.button->SetInteractable(true);
        }
        if (entry.lock != nullptr) {
            entry.lock->SetActive(!open);
        }
        if (entry.note != nullptr) {
            entry.note->SetText(Caption(open ? AboutText(mode) : LockedText(mode)));
        }
    }
    // The loop has just put the ordinary text on the bonus note. Forgetting the last value makes
    // the call below write the countdown at once; otherwise an unchanged second would leave the
    // ordinary text standing.
    bonusSecondsShown_ = -1;
    ShowBonusNote();
}

void ModeSelectionView::Update() { ShowBonusNote(); }

void ModeSelectionView::ShowBonusNote() {
    const MainMenuAutonomous* keeper = InstanceOf<MainMenuAutonomous>();
    engine::Text* note = entries[static_cast<std::size_t>(GameMode::B)].note;
    if (keeper == nullptr || !keeper->BonusModeLockActive || note == nullptr) {
        // While the bonus lock is off the note is left alone, so the text set by Refresh stands.
        return;
    }
    const long long left = PlatformDailyTasks::Get().TimeToGo().count();
    // Runs every frame but writes only when the second changes: at 60 frames a second, about one
    // write in 60.
    if (left == bonusSecondsShown_) {
        return;
    }
    bonusSecondsShown_ = left;
    note->SetText(Caption(TextId::MenuBonusNext, {engine::FormatSpan(std::chrono::seconds{left})}));
}

}  // namespace game
