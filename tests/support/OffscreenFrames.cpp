/*
 * Renders frames into a window of its own and reads them back as bitmaps for tests to compare or
 * save. Open has to return true before Frame is called, since Frame uses the window and renderer
 * without checking them.
 */
#include "OffscreenFrames.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Log.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Screenshot.h"

namespace testsupport {

bool OffscreenDisplay::Open(const std::string& title, int width, int height) {
    // A machine without GL says so in a line the test need not show.
    engine::LogCapture log;
    window_ = engine::Window::Create({.title = title, .width = width, .height = height, .vsync = false});
    if (window_) {
        renderer_ = engine::CreateGlRenderer();
    }
    return renderer_ != nullptr;
}

engine::Bitmap OffscreenDisplay::Frame(engine::Runtime& runtime, const engine::UiDrawList* ui) {
    renderer_->Render(runtime, ui);
    // Read before the swap, because the back buffer's contents are undefined afterwards. A failed
    // read fails the test and yields an empty bitmap.
    std::optional<engine::Bitmap> frame = engine::ReadFramebuffer();
    window_->Swap();
    EXPECT_TRUE(frame.has_value());
    return frame.value_or(engine::Bitmap{});
}

double MeanDifference(const engine::Bitmap& a, const engine::Bitmap& b, float x0, float y0, float x1, float y1) {
    double sum = 0.0;
    long samples = 0;
    // The corners are fractions of the size of a, with the far edge left out: 0.25 to 0.75 of 100
    // columns is 25 to 74. Bitmap b must be at least as large there. An area without pixels gives
    // 0.
    for (int y = static_cast<int>(y0 * a.height); y < static_cast<int>(y1 * a.height); ++y) {
        for (int x = static_cast<int>(x0 * a.width); x < static_cast<int>(x1 * a.width); ++x) {
            for (int c = 0; c < 3; ++c) {
                sum += std::abs(a.Pixel(x, y)[c] - b.Pixel(x, y)[c]);
                ++samples;
            }
        }
    }
    return samples > 0 ? sum / static_cast<double>(samples) : 0.0;
}

void SaveForLooking(const engine::Bitmap& frame, const std::string& name) {
    if (const char* folder = std::getenv("SHARPSHOT_SAVE_FRAMES")) {
        std::filesystem::create_directories(folder);
        engine::ImageFile::SavePng(frame, std::filesystem::path(folder) / (name + ".png"));
    }
}

}  // namespace testsupport
