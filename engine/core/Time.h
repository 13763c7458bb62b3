#pragma once

namespace engine {

// The frame clock of the running runtime. Game time is scaled by the time
// scale; real time is not, so waits that must go on while time is slowed
// (or before a scene change) use RealtimeSinceStartup.
struct TimeState {
    double gameTime = 0.0;
    double realtime = 0.0;
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float timeScale = 1.0f;
    // A frame that took longer than this (a stall, a debugger stop) advances
    // game time by this much only, so gameplay never jumps ahead in one step.
    float maximumDeltaTime = 1.0f / 3.0f;
    long long frameCount = 0;
    int targetFrameRate = -1;
};

class Time {
public:
    static double GameTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static double RealtimeSinceStartup();
    static float TimeScale();
    static void SetTimeScale(float scale);
    static long long FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);
};

}  // namespace engine
