/*
 * Checks the seeded random numbers, the replaceable clock and the queue that carries work to the
 * main thread. The first two are driven through static calls alone, while the queue test builds a
 * scene harness, because posted work waits until a frame is stepped. Seed and clock are shared by
 * the whole process, so a test sets what it depends on.
 */
#include <gtest/gtest.h>

#include <set>
#include <thread>

#include "SceneHarness.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"

namespace {

TEST(Random, IntegerRangesExcludeTheTopRealRangesStayInside) {
    engine::Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        seen.insert(engine::Random::Range(3, 7));
        const float real = engine::Random::Range(-1.0f, 1.0f);
        ASSERT_GE(real, -1.0f);
        ASSERT_LE(real, 1.0f);
    }
    // 2000 draws over four values reach each of them, so equality shows both that 3 can come up
    // and that 7 cannot.
    EXPECT_EQ(seen, (std::set<int>{3, 4, 5, 6}));
    EXPECT_EQ(engine::Random::Range(5, 5), 5);
    EXPECT_EQ(engine::Random::Range(2.5f, 2.5f), 2.5f);

    engine::Random::InitState(7);
    const int first = engine::Random::Range(0, 1000000);
    engine::Random::InitState(7);
    EXPECT_EQ(engine::Random::Range(0, 1000000), first) << "a seed replays the same numbers";
}

TEST(Clock, FakeClockJumpsTheDateButNeverRunsTimeBackwards) {
    using namespace std::chrono;
    const auto start = engine::Clock::FromDateTime({2026, 12, 31, 23, 30, 0});
    auto fake = std::make_shared<engine::FakeClock>(start, hours{1});
    engine::Clock::Use(fake);
    EXPECT_EQ(engine::Clock::Current().LocalNow(), (engine::DateTime{2027, 1, 1, 0, 30, 0}));
    EXPECT_EQ(engine::Clock::Current().UtcDateTimeNow(), (engine::DateTime{2026, 12, 31, 23, 30, 0}));

    fake->Advance(seconds{90});
    fake->Jump(-hours{48});
    // 23:30:00 plus 90 s is 23:31:30, and 48 hours back turns the 31st into the 29th; the
    // monotonic reading keeps only the 90 s.
    EXPECT_EQ(fake->UtcDateTimeNow(), (engine::DateTime{2026, 12, 29, 23, 31, 30}));
    EXPECT_DOUBLE_EQ(fake->MonotonicSeconds(), 90.0);
    engine::Clock::Use(nullptr);
    EXPECT_GT(engine::Clock::Current().UtcDateTimeNow().year, 2000);
}

TEST(MainThreadQueue, WorkPostedFromAnotherThreadRunsInTheNextFrame) {
    testsupport::SceneHarness harness;
    const auto mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    std::thread worker([&] { harness.Runtime().MainThread().Post([&] { ranOn = std::this_thread::get_id(); }); });
    worker.join();
    // A default thread id matches no running thread, so the work is still queued although the
    // worker has finished.
    EXPECT_EQ(ranOn, std::thread::id{});
    harness.Frame();
    EXPECT_EQ(ranOn, mainThread);
}

}  // namespace
