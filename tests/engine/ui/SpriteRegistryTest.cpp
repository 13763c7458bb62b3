/*
 * Registers a sheet through a future whose promise is still unfulfilled, looks a sprite up while
 * another thread paints it, then registers a second sheet with the same sprite name to see which
 * one answers.
 */
#include "engine/ui/SpriteRegistry.h"

#include <gtest/gtest.h>

#include <future>
#include <memory>
#include <thread>

#include "engine/core/ProcessStatics.h"
#include "engine/ui/SpriteSheet.h"

namespace {

using engine::SpriteRegistry;
using engine::SpriteSheet;

std::shared_ptr<const SpriteSheet> SheetWith(const char* name) {
    auto sheet = std::make_shared<SpriteSheet>(std::make_shared<engine::Bitmap>());
    sheet->Add(name, {0, 0, 4, 4});
    return sheet;
}

TEST(SpriteRegistryTest, ASheetStillBeingPaintedIsWaitedForByTheFirstLookupAndKeepsItsPlaceInTheOrder) {
    engine::ProcessStatics::ResetAll();
    std::promise<std::shared_ptr<const SpriteSheet>> painter;
    SpriteRegistry::Register(painter.get_future().share());
    const std::shared_ptr<const SpriteSheet> later = SheetWith("coin");

    // The painting runs on its own thread because the lookup below blocks until the promise is
    // set; on one thread it would never return.
    std::thread paint([&] { painter.set_value(SheetWith("coin")); });
    const engine::Sprite* coin = SpriteRegistry::Find("coin");
    paint.join();
    ASSERT_NE(coin, nullptr) << "the lookup waited for the painting";
    EXPECT_EQ(SpriteRegistry::At(0), coin);

    // Both sheets name their sprite "coin", so only the pointer tells which sheet answered.
    SpriteRegistry::Register(later);
    EXPECT_EQ(SpriteRegistry::Find("coin"), later->Find("coin")) << "a sheet registered later wins a name";
    engine::ProcessStatics::ResetAll();
}

}  // namespace
