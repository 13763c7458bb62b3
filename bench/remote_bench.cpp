// The remote ad switch's cost to a frame. MenuFrame/idle: the CPU time of one headless menu frame with no request;
// MenuFrame/in_flight: the same while the switch's HTTPS request hangs on a local server that takes the connection
// and never answers, so the request stays in flight for the whole measurement.
// Goals: in flight costs no more than 0.1 ms of CPU a frame over idle (compare the two cpu columns), and no frame
// takes 50 ms or more (longest_ms).
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessStatics.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneManager.h"
#include "engine/data/DataProblems.h"
#include "engine/prefs/Preferences.h"
#include "engine/services/CurlHttpClient.h"
#include "engine/services/Services.h"
#include "game/catalogue/GameData.h"
#include "game/scenes/GameScenes.h"
#include "game/services/RemoteServerAds.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kMenuScene = 1;
constexpr int kMaxStartFrames = 60 * 60;

// A listening socket nobody accepts on: the system completes the connection and the TLS hello waits forever.
class SilentServer {
public:
    SilentServer() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), size) == 0 && ::listen(socket_, 4) == 0 &&
            ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size) == 0) {
            port_ = ntohs(address.sin_port);
        }
    }
    ~SilentServer() { ::close(socket_); }
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;

    int Port() const { return port_; }

private:
    int socket_ = -1;
    int port_ = 0;
};

void MenuFrame(benchmark::State& state) {
    const bool inFlight = state.range(0) != 0;
    engine::Log::SetEcho(false);
    engine::ProcessStatics::ResetAll();
    engine::Preferences::Reset();
    engine::DataProblems problems;
    game::GameData::Current() = game::GameData::Load(SHARPSHOT_DATA_DIR, problems);
    engine::Audio::Install(engine::CreateAudioDevice(true));
    SilentServer server;
    {
        engine::Runtime runtime;
        game::SetUpGame(runtime.Scenes());
        engine::Services::UseHttp(std::make_shared<engine::CurlHttpClient>());
        if (inFlight) {
            game::RemoteServerAds::baseUrl = "https://127.0.0.1:" + std::to_string(server.Port()) + "/api/get_app/";
        }
        runtime.Boot(0);
        for (int i = 0; i < kMaxStartFrames && runtime.Scenes().ActiveSceneIndex() != kMenuScene; ++i) {
            runtime.Tick(kFrame);
        }
        if (runtime.Scenes().ActiveSceneIndex() != kMenuScene || (inFlight && server.Port() == 0)) {
            state.SkipWithError("the menu or the silent server did not come");
        } else {
            double longest = 0.0;
            for (auto _ : state) {
                const auto start = std::chrono::steady_clock::now();
                runtime.Tick(kFrame);
                longest = std::max(
                    longest,
                    std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            // No frame may wait on the network: the longest one stays far below 50 ms.
            state.counters["longest_ms"] = longest;
        }
        // The client waits for its worker; cancelling it keeps the end quick.
        engine::Services::UseHttp(nullptr);
    }
    engine::Audio::Uninstall();
}

}  // namespace

BENCHMARK(MenuFrame)->ArgName("in_flight")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
