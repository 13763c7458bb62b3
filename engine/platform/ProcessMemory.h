#pragma once

namespace engine {

// Call first thing in main, before any thread starts. Big blocks (decoded
// pictures, synthesised sounds, upload copies) get pages of their own that
// go back to the system the moment they are freed, instead of the allocator
// raising its threshold after the first ones and keeping them in a heap that
// the small blocks made meanwhile pin in place; and threads share one heap,
// since each heap of its own holds its freed room apart from the others'.
void KeepHeapLean();

// Lets go of the pages of machine code (the program's and every shared
// library's) that this process has mapped: loading a library maps far more
// of its code than start-up runs, most of all LLVM under Mesa's software
// rasteriser. The pages stay in the system's file cache, so whatever runs
// again is mapped back at the cost of a minor fault; only read-only code is
// dropped, never data the loader relocated. Answers the kilobytes of address
// range let go (0 where the system cannot do it).
long long ReleaseLoadedCode();

}  // namespace engine
