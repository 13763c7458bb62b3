/*
 * Keeps one program-wide list of finished sheets and another of sheets still being painted.
 * Lookups, and registering a finished sheet, first move the pending ones across and wait for each;
 * registering a pending one does not wait.
 */
#include "engine/ui/SpriteRegistry.h"

#include <algorithm>
#include <vector>

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

using Sheets = std::vector<std::shared_ptr<const SpriteSheet>>;
using Paintings = std::vector<std::shared_future<std::shared_ptr<const SpriteSheet>>>;
ProcessStatic<Sheets, StaticScope::Program> sheets{};
ProcessStatic<Paintings, StaticScope::Program> paintings{};

// Waits for the sheets still being painted, in the order they were registered.
void TakePaintedSheets() {
    for (const auto& painting : paintings.Get()) {
        const std::shared_ptr<const SpriteSheet>& sheet = painting.get();
        // A painting that yielded null is dropped, and a sheet already listed is not added twice.
        if (sheet != nullptr && std::find(sheets->begin(), sheets->end(), sheet) == sheets->end()) {
            sheets->push_back(sheet);
        }
    }
    paintings->clear();
}

}  // namespace

void SpriteRegistry::Register(std::shared_ptr<const SpriteSheet> sheet) {
    // Pending sheets go in first so the list keeps registration order, on which both name
    // precedence and indices depend.
    TakePaintedSheets();
    if (sheet != nullptr) {
        sheets->push_back(std::move(sheet));
    }
}

void SpriteRegistry::Register(std::shared_future<std::shared_ptr<const SpriteSheet>> painting) {
    if (painting.valid()) {
        paintings->push_back(std::move(painting));
    }
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
    TakePaintedSheets();
    for (auto it = sheets->rbegin(); it != sheets->rend(); ++it) {
        if (const Sprite* sprite = (*it)->Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

const Sprite* SpriteRegistry::At(int index) {
    TakePaintedSheets();
    for (const auto& sheet : sheets.Get()) {
        if (index < sheet->Count()) {
            return sheet->At(index);
        }
        // With sheets of 10 and 5 sprites, index 12 becomes 2 in the second.
        index -= sheet->Count();
    }
    return nullptr;
}

}  // namespace engine
