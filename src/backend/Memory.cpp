#include "backend/Memory.hpp"

#include <cstdlib> // says whether this is glibc

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace burger {

void returnLargeBuffers() {
#if defined(__GLIBC__)
    // Fixed thresholds: glibc would otherwise raise them to the largest block freed so far.
    mallopt(M_MMAP_THRESHOLD, 128 << 10);
    mallopt(M_TRIM_THRESHOLD, 1 << 20);
#endif
}

void returnFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace burger
