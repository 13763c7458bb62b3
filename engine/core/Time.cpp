/*
 * Reads and writes the TimeState of the current runtime, or a single fallback state while there is
 * none. The state is looked up again on each call, so the accessors follow a change of runtime.
 */
#include "engine/core/Time.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

TimeState& SharedTimeState() {
    static TimeState idle;
    Runtime* runtime = Runtime::Current();
    return runtime != nullptr ? runtime->Timing() : idle;
}

}  // namespace

double Time::GameTime() { return SharedTimeState().gameTime; }
float Time::DeltaTime() { return SharedTimeState().deltaTime; }
float Time::UnscaledDeltaTime() { return SharedTimeState().unscaledDeltaTime; }
double Time::RealtimeSinceStartup() { return SharedTimeState().realtime; }
float Time::TimeScale() { return SharedTimeState().timeScale; }
// A negative scale is clamped to 0, so -1 is stored as 0.
void Time::SetTimeScale(float scale) { SharedTimeState().timeScale = std::max(0.0f, scale); }
long long Time::FrameCount() { return SharedTimeState().frameCount; }
int Time::TargetFrameRate() { return SharedTimeState().targetFrameRate; }
void Time::SetTargetFrameRate(int framesPerSecond) { SharedTimeState().targetFrameRate = framesPerSecond; }

}  // namespace engine
