#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "TempDir.h"

namespace engine {
namespace {

TEST(Log, LinesReachCapturesAndTheFileUndecoratedExceptForSeverity) {
    testsupport::TempDir dir;
    const auto path = dir / "logs" / "game.log";
    Log::SetEcho(false);
    Log::SetFile(path);
    LogCapture capture;

    Log::Info("Scene 0 (Splash) loaded at 0.00s");
    Log::Warning("progress will not be saved");

    ASSERT_EQ(capture.Lines().size(), 2u);
    EXPECT_EQ(capture.Lines()[0], "Scene 0 (Splash) loaded at 0.00s");
    EXPECT_EQ(capture.Lines()[1], "warning: progress will not be saved");
    std::ifstream file(path);
    std::string first;
    std::getline(file, first);
    EXPECT_EQ(first, "Scene 0 (Splash) loaded at 0.00s");
    Log::SetEcho(true);
}

}  // namespace
}  // namespace engine
