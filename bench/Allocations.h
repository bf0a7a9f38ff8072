#pragma once

#include <cstdint>

namespace bench {

/// Every allocation through operator new in this process, from its start.
std::uint64_t allocationCount();

}  // namespace bench
