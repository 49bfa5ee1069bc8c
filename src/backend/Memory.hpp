#pragma once

namespace burger {

// Pictures come and go a screenful at a time: their pixel buffers are to go straight back
// to the system when freed, rather than stay with the allocator (which, left to itself,
// keeps ever larger blocks for reuse, on every thread that rasterises).
void returnLargeBuffers();

// Hands what the allocator keeps of freed memory back to the system, on every thread's
// heap: a scene's art parsed and rasterised leaves pages behind that the next scene
// need not find in use.
void returnFreedMemory();

} // namespace burger
