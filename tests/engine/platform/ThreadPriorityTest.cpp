/*
 * Lowers the priority of a short-lived worker thread and compares Linux nice values, so the
 * calling thread can be seen to keep its own.
 */
#include "engine/platform/ThreadPriority.h"

#include <gtest/gtest.h>

#include <thread>

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

// Linux keeps a nice value per thread, so the thread id reads the caller's alone.
int NicenessOfThisThread() { return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid))); }

TEST(ThreadPriority, LowersOnlyTheCallingThread) {
    const int mainBefore = NicenessOfThisThread();
    int worker = mainBefore;
    std::thread([&] {
        engine::LowerThisThreadsPriority();
        worker = NicenessOfThisThread();
    }).join();
    EXPECT_GE(worker, 10);
    EXPECT_EQ(NicenessOfThisThread(), mainBefore);
}

}  // namespace
#endif
