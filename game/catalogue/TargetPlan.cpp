/*
 * Fixed lookups from a target kind to its name, its prop tag and its default colour. They keep no
 * state, and a value outside the enumeration still gets an answer: "Target", an empty tag or
 * white. The strings are literals, so a returned pointer stays valid for the whole run.
 */
#include "game/catalogue/TargetPlan.h"

namespace game {

const char* TargetKindName(TargetKind kind) {
    // A negative value turns into a huge unsigned index, so one comparison rejects both ends:
    // Hostage is 9 and passes, 10 does not.
    const auto index = static_cast<std::size_t>(kind);
    // The names are literals, so each view ends in the literal's terminator.
    return index < kTargetKindNames.size() ? kTargetKindNames[index].data() : "Target";
}

const char* PropTag(TargetKind kind) {
    switch (kind) {
        case TargetKind::Coin:
            return "Coin";
        case TargetKind::Star:
            return "Star";
        case TargetKind::PiggyBank:
            return "PiggyBank";
        case TargetKind::GiftBox:
            return "GiftBox";
        case TargetKind::CoinPouch:
            return "CoinPouch";
        case TargetKind::Fruit:
            return "fruits";
        default:
            return "";
    }
}

engine::Color DefaultColor(TargetKind kind) {
    switch (kind) {
        case TargetKind::Bottle:
            return {0.35f, 0.75f, 0.45f, 0.55f};
        case TargetKind::Coin:
        case TargetKind::Star:
            return {1.0f, 0.8f, 0.15f, 1.0f};
        case TargetKind::PiggyBank:
            return {1.0f, 0.6f, 0.7f, 1.0f};
        case TargetKind::GiftBox:
            return {0.85f, 0.15f, 0.25f, 1.0f};
        case TargetKind::CoinPouch:
            return {0.55f, 0.38f, 0.2f, 1.0f};
        case TargetKind::Fruit:
            return {1.0f, 0.5f, 0.1f, 1.0f};
        case TargetKind::Explosive:
            return {0.8f, 0.12f, 0.08f, 1.0f};
        case TargetKind::Hostage:
            return {0.3f, 0.55f, 0.85f, 1.0f};
        case TargetKind::PaperTarget:
            return engine::Color::White();
    }
    // Reached only by a value the enumeration does not name.
    return engine::Color::White();
}

}  // namespace game
