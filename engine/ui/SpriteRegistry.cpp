#include "engine/ui/SpriteRegistry.h"

#include <vector>

#include "engine/core/ProcessStatics.h"

namespace engine {
namespace {

using Sheets = std::vector<std::shared_ptr<const SpriteSheet>>;
ProcessStatic<Sheets, StaticScope::Program> sheets{};

}  // namespace

void SpriteRegistry::Register(std::shared_ptr<const SpriteSheet> sheet) {
    if (sheet != nullptr) {
        sheets->push_back(std::move(sheet));
    }
}

const Sprite* SpriteRegistry::Find(std::string_view name) {
    for (auto it = sheets->rbegin(); it != sheets->rend(); ++it) {
        if (const Sprite* sprite = (*it)->Find(name)) {
            return sprite;
        }
    }
    return nullptr;
}

const Sprite* SpriteRegistry::At(int index) {
    for (const auto& sheet : sheets.Get()) {
        if (index < sheet->Count()) {
            return sheet->At(index);
        }
        index -= sheet->Count();
    }
    return nullptr;
}

}  // namespace engine
