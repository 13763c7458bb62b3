#pragma once

#include <future>
#include <memory>
#include <string_view>

#include "engine/ui/SpriteSheet.h"

namespace engine {

// The sprites the game makes known by name, for images (`SetSpriteName`) and
// for `<sprite name=…>` in text. The game registers its sheets at start; a
// later sheet's sprite of the same name wins. Indices (`<sprite=N>`) count
// through the sheets in the order they were registered.
class SpriteRegistry {
public:
    static void Register(std::shared_ptr<const SpriteSheet> sheet);
    // A sheet still being painted on another thread: the first lookup waits
    // for it, so a screen that shows none of its sprites need not.
    static void Register(std::shared_future<std::shared_ptr<const SpriteSheet>> painting);
    static const Sprite* Find(std::string_view name);
    static const Sprite* At(int index);
};

}  // namespace engine
