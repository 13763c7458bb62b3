#include "engine/platform/ThreadPriority.h"

#ifdef __linux__
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

namespace engine {

namespace {

// Enough for the scheduler to favour the window's threads by about ten to one,
// not so much that the work stalls on a machine that is busy anyway.
constexpr int kBackgroundNiceness = 10;

}  // namespace

void LowerThisThreadsPriority() {
#ifdef __linux__
    // On Linux a niceness belongs to a thread: given the thread's own id, it
    // leaves the rest of the process as it was.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, kBackgroundNiceness);
#endif
}

}  // namespace engine
