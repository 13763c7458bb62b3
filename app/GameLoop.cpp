#include "app/GameLoop.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "engine/audio/Audio.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/FrameDemand.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/draw/UiDrawList.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Input.h"
#include "engine/platform/Window.h"
#include "engine/render/FramePacer.h"
#include "engine/render/FramePicture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/autoplay/LevelReport.h"
#include "game/core/EnumNames.h"
#include "game/core/GameMode.h"
#include "game/core/GunNames.h"
#include "game/core/TopCanvas.h"
#include "game/scenes/GameScenes.h"
#include "game/script/ScriptParser.h"
#include "game/script/ScriptRunner.h"
#include "game/services/AdsController.h"

namespace app {
namespace {

constexpr double kFixedFrame = 1.0 / 60.0;
// Taken while the program initialises, before main: the start of the wait for the first picture.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();
// A script is a few lines of text; anything far bigger is not one.
constexpr std::uintmax_t kMaxScriptBytes = 1024 * 1024;
std::atomic<bool> quitRequested{false};

void RequestQuit(int) { quitRequested = true; }

bool ShouldStop(const Options& options) {
    return engine::Application::QuitRequested() ||
           (options.seconds.has_value() && engine::Time::RealtimeSinceStartup() + 1e-9 >= *options.seconds) ||
           ((options.autoplay || options.levelReport) && game::AutoplayBot::Finished);
}

// A bot run that lost or gave up a level fails, so scripts and tests see it without reading the RESULT lines, and
// so does a UI script that failed or could not finish.
game::MatchDifficulty DifficultyOf(const std::string& name) {
    if (name == "easy") {
        return game::MatchDifficulty::Easy;
    }
    if (name == "hard") {
        return game::MatchDifficulty::Hard;
    }
    return name == "expert" ? game::MatchDifficulty::Expert : game::MatchDifficulty::Medium;
}

int ExitStatus(const Options& options, int status, game::ScriptRunner* script) {
    if (script != nullptr) {
        script->Stopped();
        if (status == 0) {
            status = script->ExitCode();
        }
    }
    if (status == 0 && engine::Application::QuitRequested()) {
        status = engine::Application::ExitStatus();
    }
    const bool botPlays = options.autoplay || options.levelReport;
    if (status == 0 && botPlays && game::AutoplayBot::Refused) {
        return 3;
    }
    return status == 0 && botPlays && game::AutoplayBot::AnyLost ? 1 : status;
}

// Reads and checks the whole script before the game starts; the reason it cannot be run, or empty.
std::string LoadScript(const std::filesystem::path& path, game::ParsedScript& parsed) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) || std::filesystem::file_size(path, error) > kMaxScriptBytes) {
        return "cannot read the script " + path.string() + " (not a file of at most 1 MiB)";
    }
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    if (!file) {
        return "cannot read the script " + path.string();
    }
    parsed = game::ParseScript(text.str());
    return {};
}

// Headless: a fixed 1/60 s frame clock, as fast as the machine allows, so
// runs are repeatable and a minute of play takes a fraction of a second.
int RunHeadless(engine::Runtime& runtime, const Options& options, game::ScriptRunner* script) {
    // The wall clock and the real-time clock follow the frame clock too, so a run can live through days of the
    // daily features in seconds, at the pace of the game it plays.
    const engine::Clock::TimePoint start = options.now.value_or(engine::Clock::Current().UtcNow());
    auto clock = std::make_shared<engine::FakeClock>(start, engine::Clock::Current().UtcOffset(start));
    engine::Clock::Use(clock);
    runtime.Boot(game::GetBuildIndex(game::GameMap::Splash));
    engine::Audio::Install(engine::CreateAudioDevice(true));
    while (!quitRequested && !ShouldStop(options)) {
        // No platform feeds input here, but a script does, and its keys and clicks age frame by frame as a
        // window's would.
        engine::Input::BeginFrame();
        if (script != nullptr) {
            script->BeforeFrame();
            if (script->Finished()) {
                break;
            }
        }
        game::AutoplayBot::BeforeFrame();
        clock->Advance(std::chrono::duration<double>(kFixedFrame));
        runtime.Tick(kFixedFrame);
        engine::Audio::Update();
    }
    engine::Audio::Uninstall();
    return ExitStatus(options, 0, script);
}

int RunLevelReport(engine::Runtime& runtime, const Options& options) {
    const game::AutoplayBot* bot = game::LevelReport::Launch();
    if (bot == nullptr) {
        engine::Log::Error("no mode lists a level, so the report has nothing to play");
        game::LevelReport::Write({}, std::cout);
        return 1;
    }
    runtime.Boot(game::GetBuildIndex(game::GameMap::Splash));
    const int status = RunHeadless(runtime, options, nullptr);
    game::LevelReport::Write(bot->runs, std::cout);
    return status;
}

class WindowedLoop {
public:
    WindowedLoop(engine::Runtime& runtime, const Options& options, engine::Window& window, game::ScriptRunner* script)
        : runtime_(runtime),
          options_(options),
          window_(window),
          script_(script),
          renderer_(engine::CreateGlRenderer()) {
        if (!renderer_) {
            renderer_ = engine::CreateNullRenderer();
        }
        runtime_.SetRenderHook([this] { RenderFrame(); });
    }
    ~WindowedLoop() { runtime_.SetRenderHook(nullptr); }

    int Run() {
        engine::Audio::Install(engine::CreateAudioDevice(false));
        using Clock = std::chrono::steady_clock;
        auto previous = Clock::now();
        while (!quitRequested && !finished_ && !ShouldStop(options_) && window_.PollEvents()) {
            const auto frameStart = Clock::now();
            FollowMinimised(window_.IsMinimised());
            if (window_.IsMinimised()) {
                // Nothing to see or hear: hold the game and the sound until the window is back.
                SetSoundPaused(true);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                previous = Clock::now();
                continue;
            }
            SetSoundPaused(false);
            if (script_ != nullptr) {
                script_->BeforeFrame();
                if (script_->Finished()) {
                    break;
                }
            }
            game::AutoplayBot::BeforeFrame();
            // A screenshot or script run steps a fixed clock so it shows and does the same every time.
            const double step = options_.screenshot || script_ != nullptr
                                    ? kFixedFrame
                                    : std::chrono::duration<double>(frameStart - previous).count();
            previous = frameStart;
            lostPicture_ = window_.TakeLostPicture();
            drawn_ = false;
            runtime_.Tick(step);
            engine::Audio::Update();
            if (drawn_) {
                window_.Swap();
            }
            if (!options_.screenshot) {
                int rate = engine::Time::TargetFrameRate() > 0 ? engine::Time::TargetFrameRate() : 60;
                if (pacer_.Quiet()) {
                    rate = std::min(rate, engine::FramePacer::kQuietTicksPerSecond);
                }
                std::this_thread::sleep_until(frameStart + std::chrono::duration<double>(1.0 / rate));
            }
        }
        engine::Audio::Uninstall();
        return ExitStatus(options_, exitCode_, script_);
    }

private:
    void RenderFrame() {
        ui_.Clear();
        engine::CanvasRenderer::BuildDrawList(ui_);
        const bool fullRate = engine::FrameDemand::TakeFullRate();
        // A screenshot or a script wants exactly the frames it steps through.
        drawn_ = options_.screenshot || script_ != nullptr ||
                 pacer_.ShouldDraw(std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count(),
                                   engine::FramePicture(runtime_, ui_),
                                   engine::Input::HadActivity() || engine::Gamepad::InUse(), fullRate, lostPicture_);
        if (!drawn_) {
            return;
        }
        renderer_->Render(runtime_, &ui_);
        if (!firstFrameLogged_) {
            firstFrameLogged_ = true;
            const auto waited = std::chrono::steady_clock::now() - kProgramStart;
            engine::Log::Info("First frame drawn " +
                              std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(waited).count()) +
                              " ms after the program started");
        }
        if (script_ != nullptr && script_->ShotWanted()) {
            script_->ShotTaken(engine::SaveScreenshot(*script_->ShotWanted()));
        }
        if (options_.screenshot && engine::Time::GameTime() + 1e-9 >= options_.screenshotAt) {
            exitCode_ = engine::SaveScreenshot(*options_.screenshot) ? 0 : 1;
            finished_ = true;
        }
    }

    void SetSoundPaused(bool paused) {
        if (engine::AudioDevice* device = engine::Audio::Device()) {
            device->SetPaused(paused);
        }
    }

    // The ads follow the window to the background and back, as a phone's follow the app.
    void FollowMinimised(bool minimised) {
        if (minimised == minimised_) {
            return;
        }
        minimised_ = minimised;
        if (game::AdsController* ads = game::AdsController::Instance->Get()) {
            ads->OnApplicationStateChanged(!minimised);
        }
    }

    engine::Runtime& runtime_;
    const Options& options_;
    engine::Window& window_;
    game::ScriptRunner* script_;
    std::unique_ptr<engine::Renderer> renderer_;
    engine::UiDrawList ui_;
    engine::FramePacer pacer_;
    const std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool lostPicture_ = true;
    bool drawn_ = false;
    bool firstFrameLogged_ = false;
    bool finished_ = false;
    bool minimised_ = false;
    int exitCode_ = 0;
};

}  // namespace

int RunGame(const Options& options) {
    std::signal(SIGINT, RequestQuit);
    std::signal(SIGTERM, RequestQuit);

    engine::Runtime runtime;
    game::SetUpGame(runtime.Scenes());
    game::TopCanvas::offerTutorialOnce = options.tutorial;
    if (options.levelReport) {
        return RunLevelReport(runtime, options);
    }
    if (options.autoplay) {
        const std::optional<game::GameMode> mode = game::Parse<game::GameMode>(options.autoplayMode);
        if (!mode) {
            engine::Log::Error("--mode must be one of C, R, B, M, F or I, not " + options.autoplayMode);
            return 2;
        }
        game::AutoplayBot* bot = game::AutoplayBot::Launch(
            *mode, options.autoplayLevel, options.autoplayCount,
            options.autoplayDirect ? game::AutoplayBot::Route::Direct : game::AutoplayBot::Route::Menu);
        bot->difficulty = DifficultyOf(options.autoplayDifficulty);
        if (!options.autoplayGun.empty()) {
            bot->gun = game::Parse<game::GunNames>(options.autoplayGun);
            if (!bot->gun) {
                engine::Log::Error("--gun must name one of the guns (Pistol, Revolver, ... PDR), not " +
                                   options.autoplayGun);
                return 2;
            }
        }
    }
    game::ParsedScript script;
    if (options.script) {
        if (const std::string why = LoadScript(*options.script, script); !why.empty()) {
            engine::Log::Error(why);
            return 1;
        }
        if (script.errorLine != 0) {
            std::cout << "SCRIPT " << script.errorLine << ": FAILED " << script.error << std::endl;
            return 1;
        }
    }
    // Shots need a picture, which only a window draws.
    const auto scriptRunner = [&](bool canTakeShots) {
        return options.script ? std::make_unique<game::ScriptRunner>(script.commands, canTakeShots, std::cout)
                              : nullptr;
    };
    if (options.headless) {
        return RunHeadless(runtime, options, scriptRunner(false).get());
    }
    std::unique_ptr<engine::Window> window =
        engine::Window::Create({.width = options.windowWidth, .height = options.windowHeight});
    if (!window) {
        if (options.screenshot) {
            return 1;
        }
        engine::Log::Warning("No window could be opened; the game runs headless");
        return RunHeadless(runtime, options, scriptRunner(false).get());
    }
    if (options.now) {
        engine::Clock::Use(std::make_shared<engine::ShiftedClock>(*options.now));
    }
    runtime.Boot(game::GetBuildIndex(game::GameMap::Splash));
    const std::unique_ptr<game::ScriptRunner> runner = scriptRunner(true);
    WindowedLoop loop(runtime, options, *window, runner.get());
    return loop.Run();
}

}  // namespace app
