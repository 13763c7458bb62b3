#pragma once

namespace engine {

// The machine's physical memory in megabytes; 0 when the system does not say.
long long SystemMemoryMegabytes();

}  // namespace engine
